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
    m_PhysicsAccumulator += i_ScaledDelta;
    // The step length is read every step: a component may change it (slow motion) mid-frame.
    while (m_PhysicsAccumulator >= static_cast<double>(Time::FixedDeltaTime()))
    {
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

void Engine::Frame(float i_RealDeltaSeconds)
{
    const float real = std::clamp(i_RealDeltaSeconds, 0.0f, Time::MaximumDeltaTime());
    const float scaled = real * Time::TimeScale();
    Time::s_UnscaledDeltaTime = real;
    Time::s_DeltaTime = scaled;
    Time::s_UnscaledTime += real;
    Time::s_Time += scaled;
    ++Time::s_FrameCount;
    m_Scene.Routines().SetClock(Time::s_FrameCount, Time::s_Time, Time::s_UnscaledTime);

    RunPhase(FramePhase::Input);
    RunPhysicsSteps(scaled);
    RunPhase(FramePhase::PointerEvents);
    m_Scene.RunStarts();
    m_Scene.RunUpdates();
    m_Scene.Routines().ResumeAfterUpdate();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    m_Scene.RunLateUpdates();
    RunPhase(FramePhase::Render);
    m_Scene.Routines().ResumeAtEndOfFrame();
    m_Scene.FlushDestroyed();
}

void Engine::RunFrames(std::int64_t i_Count, float i_FrameTime)
{
    for (std::int64_t i = 0; i < i_Count; ++i)
        Frame(i_FrameTime);
}

} // namespace Lumo::Engine
