#pragma once
// Menu settings of the root configuration: how long screens take to fade in and out, and the
// global switches and timing of the extended buttons' press feedback. The menu and revive settings
// join it with the menu screens.

#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/tween/Ease.h"
#include "framework/ui/buttons/ButtonEnums.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

struct MenuVariablesEditor
{
    float ScreenFadeInDuration = 0.3f;  // seconds
    float ScreenFadeOutDuration = 0.3f; // seconds

    // Press animations may play at all (each button also has its own switch).
    bool ExtendedButtonCanDoScaleAnim = false;
    // Press pulses may play at all (each button also has its own switch).
    bool ExtendedButtonCanDoHaptics = false;
    // Which press animation plays.
    eButtonScaleAnim ExtendedButtonScaleAnimType = eButtonScaleAnim::Punch;
    // Punch strength, or the growth of a scale-in-out press (1 + this on each axis).
    float ExtendedButtonPunchScale = 0.2f;
    // Seconds a press animation (each half of a scale-in-out) takes.
    float ExtendedButtonPunchScaleDuration = 0.25f;
    // Swings of a punch.
    std::int32_t ExtendedButtonPunchScaleVibrato = 7;
    // How far a punch swings back past the rest scale (0..1).
    float ExtendedButtonPunchScaleElasticity = 0.66f;
    // Curve of a scale-in-out press going in, and coming back out on release.
    Lumo::Engine::Ease ExtendedButtonPunchScaleEaseIn = Lumo::Engine::Ease::OutBack;
    Lumo::Engine::Ease ExtendedButtonPunchScaleEaseOut = Lumo::Engine::Ease::OutCubic;
    // Seconds of one swing of the claim button's multiplier arrow, and its curve.
    float RV_NeedleRotationDuration = 1.0f;
    Lumo::Engine::Ease RV_NeedleRotationEase = Lumo::Engine::Ease::InOutSine;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("ScreenFadeInDuration", ScreenFadeInDuration);
        io_Reflector.Field("ScreenFadeOutDuration", ScreenFadeOutDuration);
        io_Reflector.Field("ExtendedButtonCanDoScaleAnim", ExtendedButtonCanDoScaleAnim);
        io_Reflector.Field("ExtendedButtonCanDoHaptics", ExtendedButtonCanDoHaptics);
        io_Reflector.Field("ExtendedButtonScaleAnimType", ExtendedButtonScaleAnimType);
        io_Reflector.Field("ExtendedButtonPunchScale", ExtendedButtonPunchScale);
        io_Reflector.Field("ExtendedButtonPunchScaleDuration", ExtendedButtonPunchScaleDuration);
        io_Reflector.Field("ExtendedButtonPunchScaleVibrato", ExtendedButtonPunchScaleVibrato);
        io_Reflector.Field("ExtendedButtonPunchScaleElasticity", ExtendedButtonPunchScaleElasticity);
        io_Reflector.Field("ExtendedButtonPunchScaleEaseIn", ExtendedButtonPunchScaleEaseIn);
        io_Reflector.Field("ExtendedButtonPunchScaleEaseOut", ExtendedButtonPunchScaleEaseOut);
        io_Reflector.Field("RV_NeedleRotationDuration", RV_NeedleRotationDuration);
        io_Reflector.Field("RV_NeedleRotationEase", RV_NeedleRotationEase);
    }
};

} // namespace OrvaneSDKSlim
