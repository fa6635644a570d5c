#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

// Notes the game time and step length every physics step.
class StepProbe : public Component
{
public:
    std::vector<double> StepTimes;
    std::vector<float> StepLengths;

protected:
    void FixedUpdate() override
    {
        StepTimes.push_back(Time::GameTime());
        StepLengths.push_back(Time::DeltaTime());
    }
};

TEST(TimeTest, FrameTimesScaledAndRealAndLongFramesAreCut)
{
    Engine engine;
    Time::SetTimeScale(0.25f);
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.025f);
    engine.Frame(5.0f); // a debugger stop
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
    EXPECT_NEAR(Time::UnscaledTime(), 0.1 + 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::GameTime(), 0.25 * (0.1 + 1.0 / 3.0), 1e-6);
    EXPECT_EQ(Time::FrameCount(), 2);
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST(TimeTest, FixedStepsFollowScaledTimeAndAStepLengthChangedAtRunTime)
{
    Engine engine;
    auto& probe = engine.GetScene().CreateGameObject("Probe").AddComponent<StepProbe>();
    Time::SetFixedDeltaTime(0.02f);
    engine.RunFrames(30, 1.0f / 60.0f); // 0.5 s at full speed: 25 steps
    EXPECT_EQ(probe.StepTimes.size(), 25u);

    // Slow motion: a tenth of the time scale and of the step length keeps the steps per real second.
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.002f);
    probe.StepTimes.clear();
    probe.StepLengths.clear();
    engine.RunFrames(30, 1.0f / 60.0f);
    EXPECT_NEAR(static_cast<double>(probe.StepTimes.size()), 25.0, 1.0);
    for (const float length : probe.StepLengths)
        EXPECT_FLOAT_EQ(length, 0.002f);
    for (std::size_t i = 1; i < probe.StepTimes.size(); ++i)
        EXPECT_NEAR(probe.StepTimes[i] - probe.StepTimes[i - 1], 0.002, 1e-6);

    // Paused: no steps at all.
    Time::SetTimeScale(0.0f);
    probe.StepTimes.clear();
    engine.RunFrames(30);
    EXPECT_TRUE(probe.StepTimes.empty());
}

TEST(TimeTest, DeltaTimeInsideAStepIsTheStepLength)
{
    Engine engine;
    auto& probe = engine.GetScene().CreateGameObject("Probe").AddComponent<StepProbe>();
    Time::SetFixedDeltaTime(0.01f);
    engine.Frame(0.005f); // starts the probe: physics-step calls begin after Start
    probe.StepLengths.clear();
    engine.Frame(0.05f);
    ASSERT_EQ(probe.StepLengths.size(), 5u);
    EXPECT_FLOAT_EQ(probe.StepLengths.front(), 0.01f);
    EXPECT_FALSE(Time::InPhysicsStep());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
}

} // namespace
} // namespace Lumo::Engine::Tests
