#pragma once
// Menu settings of the root configuration: how long screens take to fade in and out. The menu,
// revive and button settings join it with the menu screens.

#include "engine/assets/Reflector.h"

namespace OrvaneSDKSlim
{

struct MenuVariablesEditor
{
    float ScreenFadeInDuration = 0.3f;  // seconds
    float ScreenFadeOutDuration = 0.3f; // seconds

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("ScreenFadeInDuration", ScreenFadeInDuration);
        io_Reflector.Field("ScreenFadeOutDuration", ScreenFadeOutDuration);
    }
};

} // namespace OrvaneSDKSlim
