#pragma once
// The rules that turn the drag input into the player's hand angle (the yaw the pistols turn out
// from straight ahead) and the animator's AimDir blend: a drag that adds to the angle, or the
// pointer's place across the screen, depending on the drag type; and where the hands' aim targets
// go for an angle. Kept apart from the player so that each rule can be checked on its own.

#include "game/data/InputData.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Lumo::Engine
{
class Transform;
}

namespace Lumo::Game::Characters
{

class DragHandAim
{
public:
    // How far ahead of the player and how high above its feet the hands aim.
    static constexpr float k_AimDistance = 10.0f;
    static constexpr float k_AimPositionY = 0.9f;
    // The two hands' extra spread, in degrees, when both turn together.
    static constexpr float k_BothHandsSpread = 1.4f;

    struct Result
    {
        float Angle = 0.0f;  // degrees
        float AimDir = 0.5f; // animator blend: 1 straight, 0 at a limit
    };

    // The drag type aims from the pointer's place instead of from drags.
    static bool InputByMousePosition(const Data::InputData& i_Input);
    // One drag (in screen widths) added to the angle.
    static Result ByDrag(const Data::ButtonInputDragData& i_Data, float i_Angle, glm::vec2 i_Drag);
    // The pointer's x as a fraction of the screen width; none for the types that do not use it.
    static std::optional<Result> ByPointer(const Data::ButtonInputDragData& i_Data, float i_PointerX);

    // (right, left) hand yaw in degrees for the angle; positive turns toward the character's right.
    static glm::vec2 HandYaws(Data::eDragType i_DragType, float i_Angle);
    // The aim point ahead of the player, turned by the yaw about the vertical through the player.
    static glm::vec3 HandTarget(const Engine::Transform& i_Player, float i_Yaw);
};

} // namespace Lumo::Game::Characters
