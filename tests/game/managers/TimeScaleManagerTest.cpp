#include "game/managers/TimeScaleManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/core/Application.h"

#include <gtest/gtest.h>

namespace Lumo::Game::Managers::Tests
{
namespace
{
using Engine::Time;

// Frames of 1/64 s and a physics step of 1/64 s keep every sum below exact in binary.
constexpr float k_Frame = 1.0f / 64.0f;

class TimeScaleManagerTest : public ::testing::Test
{
protected:
    TimeScaleManagerTest()
    {
        Time::SetFixedDeltaTime(k_Frame);
        m_Manager = &m_Engine.GetScene().CreateGameObject("TimeScale").AddComponent<TimeScaleManager>();
        Run(1); // the manager starts and measures the physics step at normal speed
    }

    void Run(int i_Frames) { m_Engine.RunFrames(i_Frames, k_Frame); }

    Engine::Engine m_Engine;
    OrvaneSDKSlim::Application::Session m_Session{m_Engine.GetScene(), nullptr};
    TimeScaleManager* m_Manager = nullptr;
};

TEST_F(TimeScaleManagerTest, RampToSlowMotionTakesHalfARealSecondAndKeepsThePhysicsStepInProportion)
{
    ASSERT_FLOAT_EQ(m_Manager->FixedTimeDeltaDefault(), k_Frame);
    // From 1 to 0.25 at 1.5 per real second: 0.5 s. The first step counts the frame that asked.
    m_Manager->SetTimeScale(0.25f, 1.5f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f - 0.75f / 32.0f);
    Run(15); // 16 frames of 1/64 s: halfway
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.625f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.625f * k_Frame);
    Run(15);
    EXPECT_GT(Time::TimeScale(), 0.25f);
    EXPECT_TRUE(m_Manager->IsChanging());
    Run(1); // 32 frames: 0.5 real seconds
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.25f * k_Frame);
    EXPECT_FALSE(m_Manager->IsChanging());

    // A quarter of the game time per frame and a quarter of the step: still one step per frame.
    const std::uint64_t steps = m_Engine.PhysicsStepCount();
    Run(64);
    EXPECT_EQ(m_Engine.PhysicsStepCount() - steps, 64u);
    EXPECT_NEAR(Time::DeltaTime(), 0.25f * k_Frame, 1e-7f);
}

TEST_F(TimeScaleManagerTest, ANewRampStartsFromTheScaleTheCancelledOneReached)
{
    m_Manager->SetTimeScale(0.25f, 1.5f);
    Run(7); // elapsed 8/64 s
    const float reached = Time::TimeScale();
    EXPECT_FLOAT_EQ(reached, 1.0f - 0.75f * 0.25f);
    m_Manager->SetTimeScale(1.0f, 3.0f); // finger up in the middle of the ramp
    const float duration = (1.0f - reached) / 3.0f;
    EXPECT_FLOAT_EQ(Time::TimeScale(), reached + (1.0f - reached) * k_Frame / duration);
    Run(5);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), k_Frame);
}

TEST_F(TimeScaleManagerTest, SettingAtOnceCancelsTheRampAndLeavesThePhysicsStepWhereTheRampPutIt)
{
    m_Manager->SetTimeScale(0.25f, 1.5f);
    Run(15);
    m_Manager->SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(m_Manager->IsChanging());
    Run(40);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.625f * k_Frame);
    m_Manager->SetTimeScale(0.5f, 100.0f); // the next ramp that completes sets it again
    Run(1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.5f * k_Frame);
}

TEST_F(TimeScaleManagerTest, RatesThatCannotFinishOrHaveNothingToDo)
{
    struct Case
    {
        const char* Name;
        float Target;
        float Rate;
        float ScaleAfter; // after 100 frames
        bool StillChanging;
    };
    const Case cases[] = {
        {"a rate of 0 toward another value keeps the current scale for ever", 0.5f, 0.0f, 1.0f, true},
        {"a negative rate applies the target at once", 0.5f, -2.0f, 0.5f, false},
        {"a target equal to the scale finishes at once", 1.0f, 2.0f, 1.0f, false},
        {"a target equal to the scale at a rate of 0 finishes at once", 1.0f, 0.0f, 1.0f, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        m_Manager->SetTimeScale(1.0f);
        m_Manager->SetTimeScale(test.Target, test.Rate);
        if (!test.StillChanging)
        {
            EXPECT_FLOAT_EQ(Time::TimeScale(), test.ScaleAfter);
        }
        Run(100);
        EXPECT_FLOAT_EQ(Time::TimeScale(), test.ScaleAfter);
        EXPECT_EQ(m_Manager->IsChanging(), test.StillChanging);
    }
}

TEST_F(TimeScaleManagerTest, TwoStageSequenceJumpsHoldsInGameTimeThenRamps)
{
    TimeScaleManager::TimeScaleArrayData data;
    data.Value01 = 0.25f;
    data.Velocity01 = 0.0f; // not positive: at once
    data.DelayToValue02 = 0.5f;
    data.Value02 = 1.0f;
    data.Velocity02 = 0.75f;
    m_Manager->SetTimeArrayScale(data);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.25f * k_Frame);
    // 0.5 s of game time at a quarter speed is 2 real seconds: 128 frames.
    Run(127);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    Run(1);
    // The second ramp starts in the frame the hold ends: 0.75 at 0.75 per second takes 1 s.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f + 0.75f * k_Frame);
    Run(63);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(m_Manager->IsChanging());
}

TEST_F(TimeScaleManagerTest, TwoStageSequenceRampsToItsFirstValueFirst)
{
    TimeScaleManager::TimeScaleArrayData data;
    data.Value01 = 0.5f;
    data.Velocity01 = 2.0f; // 0.25 s
    data.Value02 = 0.75f;
    data.Velocity02 = 1.0f; // 0.25 s, straight after
    m_Manager->SetTimeArrayScale(data);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f - 0.5f / 16.0f);
    Run(14);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f + 0.5f / 16.0f);
    // The first ramp ends and the second takes its first step in the same frame.
    Run(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f + 0.25f / 16.0f);
    Run(14);
    EXPECT_LT(Time::TimeScale(), 0.75f);
    Run(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.75f);
    EXPECT_FALSE(m_Manager->IsChanging());
}

TEST_F(TimeScaleManagerTest, DelayedSequenceLeavesTheRunningRampAloneAndAnImmediateRequestCancelsIt)
{
    TimeScaleManager::TimeScaleArrayData data;
    data.Value01 = 0.1f;
    data.Velocity01 = 0.0f;
    data.Value02 = 0.1f;
    data.Velocity02 = 0.0f;

    m_Manager->SetTimeScale(0.5f, 1.0f); // 0.5 s
    m_Manager->SetTimeArrayScale(data, 1.0f);
    Run(40);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f); // the ramp ran to its end
    // The delay is game time: 1 s at the half speed the ramp reached is still running.
    m_Manager->SetTimeScale(1.0f);
    Run(200);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f); // the delayed sequence never ran

    m_Manager->SetTimeArrayScale(data, 0.25f);
    Run(15);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    Run(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
