/*
 * Advances the global clocks, then runs the scene's passes and the registered handlers in a fixed
 * sequence. Frame turns real time into scaled time and hands it to RunPhysicsSteps, which spends
 * it in fixed steps and carries the remainder into the next frame. MarkBoundary closes each
 * section, so the calls in Frame must stay in the order of FrameSection.
 */
#include "engine/core/Engine.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Lumo::Engine
{

Engine::Engine()
{
    Time::Reset();
}

Engine::~Engine() = default;

void Engine::AddPhaseHandler(FramePhase i_Phase, PhaseHandler i_Handler)
{
    m_Handlers[static_cast<std::size_t>(i_Phase)].push_back(std::move(i_Handler));
}

void Engine::RunPhase(FramePhase i_Phase)
{
    for (const PhaseHandler& handler : m_Handlers[static_cast<std::size_t>(i_Phase)])
        handler();
}

void Engine::RunPhysicsSteps(double i_ScaledDelta)
{
    // With a step of 0.02 s and nothing carried over, a delta of 0.05 s runs two steps and leaves
    // about 0.01 s.
    m_PhysicsAccumulator += i_ScaledDelta;
    // The step length is read every step: a component may change it (slow motion) mid-frame.
    while (m_PhysicsAccumulator >= static_cast<double>(Time::FixedDeltaTime()))
    {
        // One copy serves both the subtraction and the clock, so they agree even if a component
        // changes the step length during this step.
        const double step = Time::FixedDeltaTime();
        m_PhysicsAccumulator -= step;
        Time::s_FixedTime += step;
        Time::s_InPhysicsStep = true;
        m_Scene.RunFixedUpdates();
        RunPhase(FramePhase::PhysicsStep);
        ++m_PhysicsSteps;
        m_Scene.Routines().ResumeAfterPhysicsStep();
        Time::s_InPhysicsStep = false;
    }
}

void Engine::MarkBoundary(const FrameSection i_EndedSection)
{
    // The end of one section is the start of the next: Input (0) fills Boundaries[1], where
    // Physics begins.
    if (m_ProfilingThisFrame)
        m_LastProfile.Boundaries[static_cast<std::size_t>(i_EndedSection) + 1] = FrameProfile::Clock::now();
}

void Engine::Frame(float i_RealDeltaSeconds)
{
    m_ProfilingThisFrame = m_Profiling;
    if (m_ProfilingThisFrame)
        m_LastProfile.Boundaries.front() = FrameProfile::Clock::now();
    // A negative length counts as zero, and the upper cut also limits how many physics steps
    // follow a long stall.
    const float real = std::clamp(i_RealDeltaSeconds, 0.0f, Time::MaximumDeltaTime());
    const float scaled = real * Time::TimeScale();
    Time::s_UnscaledDeltaTime = real;
    Time::s_DeltaTime = scaled;
    Time::s_UnscaledTime += real;
    Time::s_Time += scaled;
    ++Time::s_FrameCount;
    // Must come before the physics steps, which already resume routines.
    m_Scene.Routines().SetClock(Time::s_FrameCount, Time::s_Time, Time::s_UnscaledTime);

    RunPhase(FramePhase::Input);
    MarkBoundary(FrameSection::Input);
    const std::uint64_t stepsBefore = m_PhysicsSteps;
    RunPhysicsSteps(scaled);
    MarkBoundary(FrameSection::Physics);
    RunPhase(FramePhase::PointerEvents);
    MarkBoundary(FrameSection::PointerEvents);
    m_Scene.RunStarts();
    MarkBoundary(FrameSection::Starts);
    m_Scene.RunUpdates();
    MarkBoundary(FrameSection::Updates);
    m_Scene.Routines().ResumeAfterUpdate();
    MarkBoundary(FrameSection::Routines);
    RunPhase(FramePhase::Tweens);
    MarkBoundary(FrameSection::Tweens);
    RunPhase(FramePhase::Animation);
    MarkBoundary(FrameSection::Animation);
    m_Scene.RunLateUpdates();
    MarkBoundary(FrameSection::LateUpdates);
    RunPhase(FramePhase::Render);
    MarkBoundary(FrameSection::Render);
    m_Scene.Routines().ResumeAtEndOfFrame();
    // Runs after the end-of-frame routines, so objects they destroy are flushed in this frame too.
    m_Scene.FlushDestroyed();
    MarkBoundary(FrameSection::EndOfFrame);
    if (m_ProfilingThisFrame)
        m_LastProfile.PhysicsSteps = static_cast<std::uint32_t>(m_PhysicsSteps - stepsBefore);
}

void Engine::RunFrames(std::int64_t i_Count, float i_FrameTime)
{
    for (std::int64_t i = 0; i < i_Count; ++i)
        Frame(i_FrameTime);
}

} // namespace Lumo::Engine
