/*
 * Builds small clips in memory and checks what they return for a time or a range of time. Curves
 * go in through the constructor and are read back through Curves(), because the sampling calls
 * take the clip's own copy with its keys in time order. Rotations are reduced to a yaw angle for
 * comparison. Event tests feed consecutive time ranges to CollectEvents, which appends to one
 * list, so a missed or doubled event shows up in the sequence.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/math/Rotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Keys are stored in the order given, without sorting, so a test can hand the clip keys that are
// out of order.
AnimationClip::Curve YawCurve(std::vector<std::pair<float, float>> i_Keys)
{
    AnimationClip::Curve curve{"Spine", {}, {}};
    for (const auto& [time, yaw] : i_Keys)
        curve.Rotations.push_back({time, Math::Euler(0.0f, yaw, 0.0f)});
    return curve;
}

// Turns the forward vector and measures its signed angle about the up axis, in degrees. This
// recovers the angle given to YawCurve because those keys turn about that axis alone.
float YawOf(const glm::quat& i_Rotation)
{
    return Math::SignedAngle(Math::Forward, i_Rotation * Math::Forward, Math::Up);
}

TEST(AnimationClipTest, SamplesBetweenKeysAndHoldsOutsideThemWhenPlayedOnce)
{
    const AnimationClip clip(0.0f, false, {YawCurve({{0.2f, 0.0f}, {0.6f, 80.0f}})}, {});
    const AnimationClip::Curve& curve = clip.Curves().front();
    EXPECT_FLOAT_EQ(clip.Length(), 0.6f); // grows to the last key
    EXPECT_NEAR(YawOf(clip.SampleRotation(curve, 0.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(YawOf(clip.SampleRotation(curve, 0.4f)), 40.0f,
                1e-3f); // slerp: half the time, half the angle
    // 0.5 is three quarters of the way from 0.2 to 0.6, so the yaw is three quarters of 80.
    EXPECT_NEAR(YawOf(clip.SampleRotation(curve, 0.5f)), 60.0f, 1e-3f);
    EXPECT_NEAR(YawOf(clip.SampleRotation(curve, 0.6f)), 80.0f, 1e-3f);
    EXPECT_FLOAT_EQ(clip.TimeAt(3.0), 0.6f); // held at the end past one pass
}

TEST(AnimationClipTest, LoopingClipBlendsAcrossTheSeam)
{
    // Keys at 0.25 (yaw 0) and 0.75 (yaw 60) in a 1 s loop: from 0.75 round to 1.25 it goes back.
    const AnimationClip clip(1.0f, true, {YawCurve({{0.25f, 0.0f}, {0.75f, 60.0f}})}, {});
    const AnimationClip::Curve& curve = clip.Curves().front();
    EXPECT_NEAR(YawOf(clip.SampleRotation(curve, 1.0f - 1e-6f)), 30.0f, 1e-2f);
    EXPECT_NEAR(YawOf(clip.SampleRotation(curve, 0.0f)), 30.0f, 1e-3f);
    // The way back from 60 to 0 takes 0.5 s, starting at 0.75. Time 0.125 counts as 1.125, which
    // is 0.375 s into it, so a quarter of the 60 degrees is left.
    EXPECT_NEAR(YawOf(clip.SampleRotation(curve, 0.125f)), 15.0f, 1e-3f);
    EXPECT_FLOAT_EQ(clip.TimeAt(2.5), 0.5f);
}

TEST(AnimationClipTest, PositionsInterpolateLinearly)
{
    AnimationClip::Curve curve{"Hips", {}, {{0.0f, {0.0f, 1.0f, 0.0f}}, {1.0f, {2.0f, 1.0f, -4.0f}}}};
    const AnimationClip clip(1.0f, false, {curve}, {});
    const glm::vec3 halfway = clip.SamplePosition(clip.Curves().front(), 0.5f);
    EXPECT_FLOAT_EQ(halfway.x, 1.0f);
    EXPECT_FLOAT_EQ(halfway.y, 1.0f);
    EXPECT_FLOAT_EQ(halfway.z, -2.0f);
}

TEST(AnimationClipTest, KeysAndEventsAreOrderedByTime)
{
    const AnimationClip clip(1.0f, false, {YawCurve({{0.5f, 50.0f}, {0.0f, 0.0f}})},
                             {{0.7f, "B"}, {0.2f, "A"}});
    EXPECT_FLOAT_EQ(clip.Curves().front().Rotations.front().Time, 0.0f);
    std::vector<std::string_view> names;
    clip.CollectEvents(0.0, 1.0, true, names);
    EXPECT_THAT(names, ElementsAre("A", "B"));
}

struct EventCase
{
    const char* Name;
    bool Loop;
    std::vector<double> Steps; // normalized time of each step
    std::vector<std::string> Expected;
};

class AnimationClipEventsTest : public ::testing::TestWithParam<EventCase>
{
};

TEST_P(AnimationClipEventsTest, EachEventOncePerPass)
{
    const EventCase& test = GetParam();
    // Events at the start, a quarter, and the very end of a 1 s clip.
    const AnimationClip clip(1.0f, test.Loop, {}, {{0.0f, "Start"}, {0.25f, "Quarter"}, {1.0f, "End"}});
    std::vector<std::string_view> names;
    double time = 0.0;
    // Only the first range includes its own start. Later ranges leave it out, since the range
    // before already ended there; otherwise an event on a step boundary, such as Quarter after the
    // steps 0 and 0.25, would be reported twice.
    bool first = true;
    for (const double step : test.Steps)
    {
        clip.CollectEvents(time, time + step, first, names);
        time += step;
        first = false;
    }
    EXPECT_THAT(std::vector<std::string>(names.begin(), names.end()), ElementsAreArray(test.Expected));
}

// The 32 steps of 0.0625 add up to exactly 2.0 in binary floating point. A loop therefore ends
// right on the seam and meets a third Start, while a clip played once has nothing left after End.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnimationClipEventsTest,
    ::testing::Values(
        EventCase{"OnceSmallSteps", false, std::vector<double>(32, 0.0625), {"Start", "Quarter", "End"}},
        EventCase{"OnceOneHugeStep", false, {5.0}, {"Start", "Quarter", "End"}},
        EventCase{"OnceStepsLandingOnEvents", false, {0.0, 0.25, 0.25, 0.5}, {"Start", "Quarter", "End"}},
        EventCase{"LoopTwoPassesSmallSteps",
                  true,
                  std::vector<double>(32, 0.0625),
                  {"Start", "Quarter", "End", "Start", "Quarter", "End", "Start"}},
        // 0.9 then 0.2: the second step crosses the seam and meets End and Start there, once each.
        EventCase{"LoopStepAcrossTheSeam", true, {0.9, 0.2}, {"Start", "Quarter", "End", "Start"}},
        EventCase{"LoopOneStepOverSeveralPasses",
                  true,
                  {2.3},
                  {"Start", "Quarter", "End", "Start", "Quarter", "End", "Start", "Quarter"}},
        EventCase{"LoopZeroStepAtEntryMeetsTheStartOnce", true, {0.0, 0.0, 0.1}, {"Start"}}),
    [](const ::testing::TestParamInfo<EventCase>& i_Info) { return std::string(i_Info.param.Name); });

TEST(AnimationClipTest, NoEventsWithoutTimePassing)
{
    const AnimationClip clip(1.0f, true, {}, {{0.5f, "Mid"}});
    std::vector<std::string_view> names;
    // The event lies exactly on both ends of the range, but an empty range that is not the first
    // one holds nothing.
    clip.CollectEvents(0.5, 0.5, false, names);
    EXPECT_THAT(names, IsEmpty());
}

} // namespace
} // namespace Lumo::Engine::Tests
