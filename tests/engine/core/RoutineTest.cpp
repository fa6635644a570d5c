/*
 * Checks when routines resume, and what stops them. Runner's coroutines each wait in one way and
 * note the step with the frame number, so a single list shows both the frame and the order
 * relative to LateUpdate. StartRoutine runs a routine up to its first wait; after that, frames
 * carry it on, or physics steps in the last test. A routine belongs to its component and ends when
 * that is disabled or destroyed.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;

// Runs routines for the tests and notes in which frame each step happened.
class Runner : public Component
{
public:
    std::vector<std::string> Steps;

    void Note(const std::string& i_Step)
    {
        // The count is 0 until the first frame has run, so a routine started right after set-up
        // notes "@0".
        Steps.push_back(i_Step + "@" + std::to_string(Time::FrameCount()));
    }

    Routine WaitFrames()
    {
        Note("begin");
        co_await NextFrame();
        Note("next");
        co_await NextFrame();
        Note("after");
    }
    Routine WaitGame(float i_Seconds)
    {
        co_await WaitForSeconds(i_Seconds);
        Note("game");
    }
    Routine WaitReal(float i_Seconds)
    {
        co_await WaitForSecondsRealtime(i_Seconds);
        Note("real");
    }
    Routine Child()
    {
        Note("child");
        co_await NextFrame();
        Note("child done");
    }
    Routine Parent()
    {
        co_await Child();
        Note("parent");
    }
    // The routine keeps a reference, not a copy, so the caller's flag must outlive the wait.
    Routine WaitFlag(const bool& i_Flag)
    {
        co_await WaitUntil([&i_Flag] { return i_Flag; });
        Note("flag");
    }
    Routine EndOfFrame()
    {
        co_await WaitForEndOfFrame();
        Note("end");
    }
    Routine Forever()
    {
        for (;;)
        {
            co_await NextFrame();
            Note("tick");
        }
    }
    Routine Failing()
    {
        // Waiting first makes the exception appear while a frame is resuming routines, not inside
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

protected:
    // A marker in every frame: notes before it come from routines resumed ahead of LateUpdate,
    // notes after it from the end of the frame.
    void LateUpdate() override { Note("late"); }
};

class RoutineTest : public ::testing::Test
{
protected:
    // Logging is a global switch, so the destructor turns it back on for the tests that follow.
    RoutineTest() { Log::SetEnabled(false); }
    ~RoutineTest() override { Log::SetEnabled(true); }

    Engine m_Engine;
    Runner& m_Runner = m_Engine.GetScene().CreateGameObject("Runner").AddComponent<Runner>();
    void Frame() { m_Engine.Frame(1.0f / 60.0f); }
};

TEST_F(RoutineTest, StartRunsToFirstWaitAndNextFrameResumesOneFrameLater)
{
    Frame();
    m_Runner.Steps.clear();
    m_Runner.StartRoutine(m_Runner.WaitFrames());
    EXPECT_THAT(m_Runner.Steps, ElementsAre("begin@1"));
    Frame();
    Frame();
    // Each NextFrame wait costs exactly one frame, and the routine resumes before that frame's
    // LateUpdate.
    EXPECT_THAT(m_Runner.Steps, ElementsAre("begin@1", "next@2", "late@2", "after@3", "late@3"));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleRealSecondsDoNot)
{
    Time::SetTimeScale(0.0f);
    m_Runner.StartRoutine(m_Runner.WaitGame(0.1f));
    m_Runner.StartRoutine(m_Runner.WaitReal(0.1f));
    m_Engine.RunFrames(12);
    EXPECT_THAT(m_Runner.Steps, ::testing::Contains("real@6")); // 6/60 s >= 0.1 s
    EXPECT_THAT(m_Runner.Steps, ::testing::Not(::testing::Contains(::testing::StartsWith("game"))));

    // Each frame now adds 1/120 s of game time. The paused frames added none, so the wait needs
    // its full 12 frames from frame 12 on and ends in frame 24.
    Time::SetTimeScale(0.5f); // 0.1 game seconds now take 12 frames
    m_Runner.Steps.clear();
    m_Engine.RunFrames(13);
    EXPECT_THAT(m_Runner.Steps, ::testing::Contains("game@24"));
}

TEST_F(RoutineTest, AwaitingAChildRunsItToItsEnd)
{
    m_Runner.StartRoutine(m_Runner.Parent());
    Frame();
    // The child finishes in frame 1 and the parent goes on in that same frame; awaiting a child
    // adds no extra frame.
    EXPECT_THAT(m_Runner.Steps, ElementsAre("child@0", "child done@1", "parent@1", "late@1"));
}

TEST_F(RoutineTest, ConditionIsCheckedFromTheNextFrameOn)
{
    bool flag = true;
    Frame();
    m_Runner.Steps.clear();
    // The flag is already true, yet the routine must still give up the current frame.
    m_Runner.StartRoutine(m_Runner.WaitFlag(flag));
    EXPECT_TRUE(m_Runner.Steps.empty()) << "a wait never completes in the frame it started";
    Frame();
    EXPECT_THAT(m_Runner.Steps, ElementsAre("flag@2", "late@2"));
}

TEST_F(RoutineTest, EndOfFrameComesAfterTheLateCalls)
{
    Frame();
    m_Runner.Steps.clear();
    m_Runner.StartRoutine(m_Runner.EndOfFrame());
    Frame();
    EXPECT_THAT(m_Runner.Steps, ElementsAre("late@2", "end@2")); // started between frames: the next end
}

TEST_F(RoutineTest, StopByHandleAndByDisable)
{
    const RoutineHandle forever = m_Runner.StartRoutine(m_Runner.Forever());
    Frame();
    EXPECT_TRUE(m_Runner.IsRoutineRunning(forever));
    m_Runner.StopRoutine(forever);
    EXPECT_FALSE(m_Runner.IsRoutineRunning(forever));

    const RoutineHandle again = m_Runner.StartRoutine(m_Runner.Forever());
    m_Runner.SetEnabled(false);
    EXPECT_FALSE(m_Runner.IsRoutineRunning(again)) << "disabling stops the component's routines";
    m_Runner.Steps.clear();
    // The list stays empty because a disabled component gets no LateUpdate either.
    Frame();
    EXPECT_TRUE(m_Runner.Steps.empty());
    EXPECT_FALSE(m_Runner.StartRoutine(m_Runner.Forever())) << "an inactive component cannot start one";
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines)
{
    m_Runner.StartRoutine(m_Runner.Forever());
    // The runner reference is dead from here on, so the test asks the scene for the number of
    // running routines instead.
    m_Engine.GetScene().DestroyImmediate(m_Runner.GetGameObject());
    EXPECT_EQ(m_Engine.GetScene().Routines().RunningCount(), 0u);
    m_Engine.RunFrames(2);
}

TEST_F(RoutineTest, AFailingRoutineStopsAlone)
{
    const RoutineHandle failing = m_Runner.StartRoutine(m_Runner.Failing());
    // Started after the failing one and still running two frames later: the exception neither
    // leaves the frame nor stops the other routines.
    const RoutineHandle forever = m_Runner.StartRoutine(m_Runner.Forever());
    m_Engine.RunFrames(2);
    EXPECT_FALSE(m_Runner.IsRoutineRunning(failing));
    EXPECT_TRUE(m_Runner.IsRoutineRunning(forever));
}

// A routine stepped by the physics loop, as a ragdoll settling is.
class StepCounter : public Component
{
public:
    int Steps = 0;
    Routine CountSteps()
    {
        for (;;)
        {
            // One frame can hold several steps, so the wait has to be renewed between steps of the
            // same frame for none to be missed.
            co_await WaitForPhysicsStep();
            ++Steps;
        }
    }
};

TEST(RoutinePhysicsTest, PhysicsStepWaitResumesOncePerStep)
{
    Engine engine;
    auto& counter = engine.GetScene().CreateGameObject("A").AddComponent<StepCounter>();
    counter.StartRoutine(counter.CountSteps());
    Time::SetFixedDeltaTime(0.01f);
    // Half a step is left over at the end. Comparing with the engine's own count shows that the
    // routine neither skipped a step nor resumed twice in one.
    engine.RunFrames(5, 0.025f); // 0.125 s: 12 steps
    EXPECT_EQ(counter.Steps, 12);
    EXPECT_EQ(engine.PhysicsStepCount(), 12u);
}

} // namespace
} // namespace Lumo::Engine::Tests
