#pragma once
// The timing of one framework animation (a button's fade): wait, length, curve and loop count.

#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/tween/Ease.h"

#include <cstdint>

namespace OrvaneSDKSlim::Animation
{

struct TweenData
{
    float Delay = 0.0f;                                   // seconds before it starts
    float Duration = 0.0f;                                // seconds it runs
    Lumo::Engine::Ease Ease = Lumo::Engine::Ease::Linear; // curve
    std::int32_t LoopCount = 0;                           // extra plays (-1: forever)

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Delay", Delay);
        io_Reflector.Field("Duration", Duration);
        io_Reflector.Field("Ease", Ease);
        io_Reflector.Field("LoopCount", LoopCount);
    }
};

} // namespace OrvaneSDKSlim::Animation
