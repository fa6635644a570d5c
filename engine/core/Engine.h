#pragma once
// The frame loop. One frame:
//   input -> physics steps (fixed-step accumulator on scaled time: physics-step calls, the
//   physics world, physics-step routines) -> pointer events -> start hooks -> per-frame calls ->
//   routines -> tweens -> animation -> late per-frame calls -> render -> end of frame
//   (end-of-frame routines, deferred destruction).
// Subsystems above the core (physics, input, tweens, animation, rendering) plug into their phase
// through handlers, so the core depends on none of them.
//
// There is one Engine at a time: constructing one resets the global Time.

#include "engine/core/FrameProfile.h"
#include "engine/core/Scene.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Lumo::Engine
{

enum class FramePhase
{
    Input,
    PhysicsStep, // runs once per physics step, after the components' physics-step calls
    PointerEvents,
    Tweens,
    Animation,
    Render,
    Count
};

class Engine
{
public:
    using PhaseHandler = std::function<void()>;
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Scene& GetScene() { return m_Scene; }

    // Handlers of a phase run in the order they were added.
    void AddPhaseHandler(FramePhase i_Phase, PhaseHandler i_Handler);

    // Runs one frame that took this many real seconds (cut to Time::MaximumDeltaTime()).
    void Frame(float i_RealDeltaSeconds);
    // The headless driver: frames of a fixed real length, as fast as the machine allows.
    void RunFrames(std::int64_t i_Count, float i_FrameTime = DefaultFrameTime);

    // Physics steps run so far.
    std::uint64_t PhysicsStepCount() const { return m_PhysicsSteps; }

    // While profiling is on, every frame reads the steady clock once per section boundary into
    // LastFrameProfile(); off (the default), a frame reads no clock at all. A change made during a
    // frame takes effect with the next one, so a profile always holds one whole frame.
    void SetProfiling(bool i_On) { m_Profiling = i_On; }
    // The last frame run while profiling was on.
    const FrameProfile& LastFrameProfile() const { return m_LastProfile; }

private:
    void RunPhase(FramePhase i_Phase);
    void RunPhysicsSteps(double i_ScaledDelta);
    void MarkBoundary(FrameSection i_EndedSection);

    Scene m_Scene;
    std::array<std::vector<PhaseHandler>, static_cast<std::size_t>(FramePhase::Count)> m_Handlers;
    double m_PhysicsAccumulator = 0.0;
    std::uint64_t m_PhysicsSteps = 0;
    bool m_Profiling = false;
    bool m_ProfilingThisFrame = false;
    FrameProfile m_LastProfile;
};

} // namespace Lumo::Engine
