#pragma once
// Generic touch settings of the root configuration, used by the input manager and the HUD.

#include "engine/assets/Reflector.h"

#include <glm/vec2.hpp>

namespace OrvaneSDKSlim
{

struct JoystickData
{
    bool IsShowVisuals = false;
    bool IsStatic = false;
    bool IsResetDirection = false;
    float Radius = 100.0f; // screen pixels

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsShowVisuals", IsShowVisuals);
        io_Reflector.Field("IsStatic", IsStatic);
        io_Reflector.Field("IsResetDirection", IsResetDirection);
        io_Reflector.Field("Radius", Radius);
    }
};

struct InputVariablesEditor
{
    glm::vec2 DragSensitivity{1.0f, 1.0f};
    bool IsUseJoystick = false;
    JoystickData Joystick;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("DragSensitivity", DragSensitivity);
        io_Reflector.Field("IsUseJoystick", IsUseJoystick);
        io_Reflector.Field("Joystick", Joystick);
    }
};

} // namespace OrvaneSDKSlim
