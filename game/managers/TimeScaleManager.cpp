/*
 * Drives the global time scale through three routine handles: one for a plain ramp, one for a
 * two-stage sequence and one for a sequence waiting to start. Requests record the normal physics
 * step first, then stop what they replace, then change the scale. Ramps apply scale and physics
 * step together each frame, and listeners hear when a change begins and when it arrives.
 */
#include "game/managers/TimeScaleManager.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Lumo::Game::Managers
{

void TimeScaleManager::TimeScaleData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Value", Value);
    io_Reflector.Field("Velocity", Velocity);
}

void TimeScaleManager::TimeScaleArrayData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Value01", Value01);
    io_Reflector.Field("Velocity01", Velocity01);
    io_Reflector.Field("DelayToValue02", DelayToValue02);
    io_Reflector.Field("Value02", Value02);
    io_Reflector.Field("Velocity02", Velocity02);
}

void TimeScaleManager::Reflect(Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
}

void TimeScaleManager::Start()
{
    Singleton::Start();
    recordFixedTimeDeltaDefault();
}

// Only the first call measures. Later the step may already be scaled by a ramp, and measuring it
// again would make that slowed step the new default.
void TimeScaleManager::recordFixedTimeDeltaDefault()
{
    if (m_IsFixedTimeDeltaDefaultRecorded)
        return;
    m_FixedTimeDeltaDefault = Engine::Time::FixedDeltaTime();
    m_IsFixedTimeDeltaDefaultRecorded = true;
}

// Also true while a delayed sequence is still waiting, before the scale has moved.
bool TimeScaleManager::IsChanging() const
{
    return IsRoutineRunning(m_SetTimeScale) || IsRoutineRunning(m_setTimeScaleArrayRoutine) ||
           IsRoutineRunning(m_setTimeScaleArrayDelayRoutine);
}

void TimeScaleManager::clearRoutine()
{
    // Each handle is reset even when its routine has already ended, so no stale handle remains.
    for (Engine::RoutineHandle* routine :
         {&m_SetTimeScale, &m_setTimeScaleArrayRoutine, &m_setTimeScaleArrayDelayRoutine})
    {
        if (IsRoutineRunning(*routine))
            StopRoutine(*routine);
        *routine = {};
    }
}

void TimeScaleManager::applyScale(const float i_Scale) const
{
    Engine::Time::SetTimeScale(i_Scale);
    // The step is always derived from the recorded default, not from the current step, so repeated
    // calls do not compound: with a default of 0.02, scale 0.5 gives 0.01.
    Engine::Time::SetFixedDeltaTime(i_Scale * m_FixedTimeDeltaDefault);
}

void TimeScaleManager::applyScaleNow(const float i_Scale) const
{
    ChangeStartedListeners.Invoke(i_Scale, 0.0f);
    applyScale(i_Scale);
    ChangeReachedListeners.Invoke(i_Scale, Engine::Time::FixedDeltaTime());
}

void TimeScaleManager::SetTimeScale(const float i_Value)
{
    recordFixedTimeDeltaDefault();
    clearRoutine();
    ChangeStartedListeners.Invoke(i_Value, 0.0f);
    Engine::Time::SetTimeScale(i_Value);
    ChangeReachedListeners.Invoke(i_Value, Engine::Time::FixedDeltaTime());
}

void TimeScaleManager::SetTimeScale(const float i_Value, const float i_Velocity)
{
    recordFixedTimeDeltaDefault();
    clearRoutine();
    m_SetTimeScale = StartRoutine(setTimeScaleRoutine(i_Value, i_Velocity));
}

void TimeScaleManager::SetTimeScaleData(const TimeScaleData& i_TimeScaleData)
{
    SetTimeScale(i_TimeScaleData.Value, i_TimeScaleData.Velocity);
}

void TimeScaleManager::SetTimeArrayScale(const TimeScaleArrayData& i_TimeScaleArrayData)
{
    recordFixedTimeDeltaDefault();
    clearRoutine();
    m_setTimeScaleArrayRoutine = StartRoutine(setTimeScaleArrayRoutine(i_TimeScaleArrayData));
}

void TimeScaleManager::SetTimeArrayScale(const TimeScaleArrayData& i_TimeScaleArrayData, const float i_Delay)
{
    recordFixedTimeDeltaDefault();
    // A ramp or sequence already in progress keeps running during the delay; it is cancelled only
    // when the delayed sequence really starts.
    if (IsRoutineRunning(m_setTimeScaleArrayDelayRoutine))
        StopRoutine(m_setTimeScaleArrayDelayRoutine);
    m_setTimeScaleArrayDelayRoutine =
        StartRoutine(setTimeScaleArrayDelayRoutine(i_TimeScaleArrayData, i_Delay));
}

// The ramp runs on real time, so its length does not depend on the slow motion it creates. A rate
// of 0 toward another value never ends (elapsed / infinity keeps the start value); a negative
// rate gives a negative duration and the target at once.
Engine::Routine TimeScaleManager::setTimeScaleRoutine(const float i_Value, const float i_Velocity)
{
    ChangeStartedListeners.Invoke(i_Value, i_Velocity);
    const float start = Engine::Time::TimeScale();
    // From 1 to 0.25 at rate 3 this is 0.75 / 3 = 0.25 seconds. When start and target are equal
    // and the rate is 0, the result is NaN, the loop condition is false and the target is applied
    // at once.
    const float duration = std::abs(start - i_Value) / i_Velocity;
    // Starting with the current frame's time makes the first step move already. In the example
    // above, 0.1 seconds gives 1 - 0.75 * 0.1 / 0.25 = 0.7.
    float elapsed = Engine::Time::UnscaledDeltaTime();
    while (elapsed < duration)
    {
        applyScale(start + (i_Value - start) * elapsed / duration);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::UnscaledDeltaTime();
    }
    // The loop ends at or past the duration without applying the end point, so the exact target is
    // set here.
    applyScale(i_Value);
    ChangeReachedListeners.Invoke(i_Value, Engine::Time::FixedDeltaTime());
    m_SetTimeScale = {};
}

// The ramps of a sequence run inside it, so cancelling the sequence cancels them too.
Engine::Routine TimeScaleManager::setTimeScaleArrayRoutine(const TimeScaleArrayData i_Data)
{
    // A rate of 0 would leave the first ramp unfinished and block the second stage, so such a rate
    // jumps instead.
    if (i_Data.Velocity01 > 0.0f)
        co_await setTimeScaleRoutine(i_Data.Value01, i_Data.Velocity01);
    else
        applyScaleNow(i_Data.Value01);
    // This wait is slowed by the scale just reached: at 0.5, a delay of 1 lasts two real seconds.
    if (i_Data.DelayToValue02 > 0.0f)
        co_await Engine::WaitForSeconds(i_Data.DelayToValue02);
    co_await setTimeScaleRoutine(i_Data.Value02, i_Data.Velocity02);
    m_SetTimeScale = {};
    m_setTimeScaleArrayRoutine = {};
}

// The data is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Engine::Routine TimeScaleManager::setTimeScaleArrayDelayRoutine(const TimeScaleArrayData i_Data,
                                                                const float i_Delay)
{
    if (i_Delay > 0.0f)
        co_await Engine::WaitForSeconds(i_Delay);
    // The handle must be emptied before the call below, which stops every running routine it finds
    // in the handles and would otherwise stop this one.
    m_setTimeScaleArrayDelayRoutine = {};
    SetTimeArrayScale(i_Data);
}

} // namespace Lumo::Game::Managers
