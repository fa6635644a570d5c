#pragma once
// The frame clock as game code reads it. The frame loop (Engine) is its only writer. Inside a
// physics step DeltaTime() answers the step length, as per-step code expects.

#include <cstdint>

namespace Lumo::Engine
{

class Time
{
public:
    // Scaled seconds of the current frame (the physics step length inside a physics step).
    static float DeltaTime();
    // Real seconds of the current frame, unaffected by the time scale.
    static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    // Scaled seconds since start (the physics time inside a physics step).
    static double GameTime();
    static double UnscaledTime() { return s_UnscaledTime; }
    static double FixedTime() { return s_FixedTime; }
    static std::int64_t FrameCount() { return s_FrameCount; }
    static bool InPhysicsStep() { return s_InPhysicsStep; }

    static float TimeScale() { return s_TimeScale; }
    // 0 pauses game time; negative values are treated as 0.
    static void SetTimeScale(float i_Scale);
    static float FixedDeltaTime() { return s_FixedDeltaTime; }
    // The physics step length in game seconds; slow motion shortens it. Clamped to at least 0.0001.
    static void SetFixedDeltaTime(float i_Seconds);
    // Longest real frame the loop accepts; a longer one (a hitch, a debugger stop) is cut to this.
    static float MaximumDeltaTime() { return s_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(float i_Seconds);

private:
    friend class Engine;
    static void Reset();

    static inline float s_DeltaTime = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline double s_Time = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline double s_FixedTime = 0.0;
    static inline std::int64_t s_FrameCount = 0;
    static inline bool s_InPhysicsStep = false;
    static inline float s_TimeScale = 1.0f;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline float s_MaximumDeltaTime = 1.0f / 3.0f;
};

} // namespace Lumo::Engine
