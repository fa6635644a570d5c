#pragma once
// Owns every change of the engine's global time scale (slow motion): set at once, ramped linearly
// in real time at a rate, or run as a two-stage sequence, optionally after a delay. While ramping it
// keeps the physics step in proportion to the scale so physics stays smooth in slow motion. Only
// one change runs at a time: every request except the delayed sequence cancels the running one.
// The player's firing ramps toward slow motion and back; the game manager ramps back to 1 when a
// level ends and sets 1 at once on a restart.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/core/Singleton.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Managers
{

class TimeScaleManager : public OrvaneSDKSlim::Singleton<TimeScaleManager>
{
public:
    // A target scale and the rate toward it, in scale units per real second.
    struct TimeScaleData
    {
        float Value = 1.0f;
        float Velocity = 1.0f;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // Ramp to a first value, hold it for a time of game seconds, then ramp to a second value.
    struct TimeScaleArrayData
    {
        float Value01 = 1.0f;
        float Velocity01 = 1.0f;     // not positive: jump to Value01 at once
        float DelayToValue02 = 0.0f; // game seconds
        float Value02 = 1.0f;
        float Velocity02 = 1.0f;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // (target scale, rate in scale units per real second, 0 for at once) as each change begins.
    static inline Engine::Event<float, float> ChangeStartedListeners;
    // (scale, physics step) as each change arrives at its value.
    static inline Engine::Event<float, float> ChangeReachedListeners;

    // Cancels everything and sets the scale now; the physics step keeps what the last ramp gave it.
    void SetTimeScale(float i_Value);
    // Cancels everything and ramps; the first step is applied in this frame.
    void SetTimeScale(float i_Value, float i_Velocity);
    void SetTimeScaleData(const TimeScaleData& i_TimeScaleData);
    void SetTimeArrayScale(const TimeScaleArrayData& i_TimeScaleArrayData);
    // Starts the sequence after i_Delay game seconds; replaces only an earlier delayed start.
    void SetTimeArrayScale(const TimeScaleArrayData& i_TimeScaleArrayData, float i_Delay);

    // The physics step at normal speed, measured when the manager starts (or at its first request,
    // when that comes earlier).
    float FixedTimeDeltaDefault() const { return m_FixedTimeDeltaDefault; }
    bool IsChanging() const;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

private:
    void recordFixedTimeDeltaDefault();
    void clearRoutine();
    void applyScale(float i_Scale) const;
    // Applies the scale and its physics step now, announced as a change.
    void applyScaleNow(float i_Scale) const;
    Engine::Routine setTimeScaleRoutine(float i_Value, float i_Velocity);
    Engine::Routine setTimeScaleArrayRoutine(TimeScaleArrayData i_Data);
    Engine::Routine setTimeScaleArrayDelayRoutine(TimeScaleArrayData i_Data, float i_Delay);

    Engine::RoutineHandle m_SetTimeScale;
    Engine::RoutineHandle m_setTimeScaleArrayRoutine;
    Engine::RoutineHandle m_setTimeScaleArrayDelayRoutine;
    float m_FixedTimeDeltaDefault = 0.02f;
    bool m_IsFixedTimeDeltaDefaultRecorded = false;
};

} // namespace Lumo::Game::Managers
