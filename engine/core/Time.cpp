/*
 * Answers clock reads, which switch to the fixed step's values inside a physics step, and clamps
 * the settings that game code may change.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Lumo::Engine
{

float Time::DeltaTime()
{
    return s_InPhysicsStep ? s_FixedDeltaTime : s_DeltaTime;
}

double Time::GameTime()
{
    return s_InPhysicsStep ? s_FixedTime : s_Time;
}

void Time::SetTimeScale(float i_Scale)
{
    // In this argument order a NaN scale compares false and becomes 0 too.
    s_TimeScale = std::max(0.0f, i_Scale);
}

void Time::SetFixedDeltaTime(float i_Seconds)
{
    s_FixedDeltaTime = std::max(0.0001f, i_Seconds);
}

void Time::SetMaximumDeltaTime(float i_Seconds)
{
    s_MaximumDeltaTime = std::max(0.001f, i_Seconds);
}

void Time::Reset()
{
    s_DeltaTime = 0.0f;
    s_UnscaledDeltaTime = 0.0f;
    s_Time = 0.0;
    s_UnscaledTime = 0.0;
    s_FixedTime = 0.0;
    s_FrameCount = 0;
    s_InPhysicsStep = false;
    s_TimeScale = 1.0f;
    s_FixedDeltaTime = 0.02f;
    s_MaximumDeltaTime = 1.0f / 3.0f;
}

} // namespace Lumo::Engine
