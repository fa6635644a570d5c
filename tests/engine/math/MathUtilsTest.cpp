/*
 * Checks the scalar helpers for blending, wrapping, stepping and rounding, and the vector form of
 * MoveTowards. The scalar cases sit in one table whose entries are computed while it is built and
 * then compared in a single loop with a small tolerance. Rounding to an integer and arriving at a
 * target are compared exactly, as no error is allowed there.
 */
#include "engine/math/MathUtils.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Math::Tests
{
namespace
{

struct ScalarCase
{
    // Printed when a case fails, since the loop's line number is the same for all of them.
    const char* Name;
    float Actual;
    float Expected;
};

TEST(MathUtilsTest, ScalarHelpers)
{
    // Some worked values: PingPong(3, 2) has gone 1 past the top at 2 and is back at 1; Repeat(-1,
    // 3) wraps up to 2; an angle of 725 is two full turns and 5 degrees; an empty InverseLerp
    // range gives 0 where a plain division would be by zero.
    const ScalarCase cases[] = {
        {"Lerp inside", Lerp(2.0f, 4.0f, 0.25f), 2.5f},
        {"Lerp clamps above", Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"Lerp clamps below", Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"LerpUnclamped extrapolates", LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp inside", InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
        {"InverseLerp clamps", InverseLerp(10.0f, 20.0f, 30.0f), 1.0f},
        {"InverseLerp reversed", InverseLerp(20.0f, 10.0f, 12.5f), 0.75f},
        {"InverseLerp empty range", InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"MoveTowards short", MoveTowards(1.0f, 2.0f, 0.25f), 1.25f},
        {"MoveTowards no overshoot", MoveTowards(1.0f, 2.0f, 5.0f), 2.0f},
        {"MoveTowards down", MoveTowards(1.0f, -2.0f, 0.5f), 0.5f},
        {"MoveTowardsAngle wraps", MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"Repeat", Repeat(7.5f, 3.0f), 1.5f},
        {"Repeat negative", Repeat(-1.0f, 3.0f), 2.0f},
        {"PingPong rising", PingPong(1.0f, 2.0f), 1.0f},
        {"PingPong falling", PingPong(3.0f, 2.0f), 1.0f},
        {"DeltaAngle short way", DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle negative", DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle many turns", DeltaAngle(0.0f, 725.0f), 5.0f},
        {"DeltaAngle half turn", DeltaAngle(0.0f, 180.0f), 180.0f},
        {"RoundHalfToEven 2.5", RoundHalfToEven(2.5f), 2.0f},
        {"RoundHalfToEven 3.5", RoundHalfToEven(3.5f), 4.0f},
        {"RoundHalfToEven -2.5", RoundHalfToEven(-2.5f), -2.0f},
        {"RoundHalfToEven 2.6", RoundHalfToEven(2.6f), 3.0f},
        {"Clamp01", Clamp01(1.2f), 1.0f},
    };
    for (const ScalarCase& c : cases)
        EXPECT_NEAR(c.Actual, c.Expected, 1e-5f) << c.Name;
    // Ties go to the even neighbour, so 0.5 falls to 0 while 1.5 rises to 2.
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-1.5f), -2);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

TEST(MathUtilsTest, VectorMoveTowardsStopsAtTheTarget)
{
    // The target is 5 away (a 3-4-5 triangle), so a step of 2.5 goes exactly half way.
    const glm::vec3 moved = MoveTowards(glm::vec3(0.0f), glm::vec3(3.0f, 4.0f, 0.0f), 2.5f);
    EXPECT_NEAR(moved.x, 1.5f, 1e-5f);
    EXPECT_NEAR(moved.y, 2.0f, 1e-5f);
    const glm::vec3 arrived = MoveTowards(glm::vec3(0.0f), glm::vec3(3.0f, 4.0f, 0.0f), 10.0f);
    // Compared exactly: a step longer than the distance must land on the target itself.
    EXPECT_EQ(arrived, glm::vec3(3.0f, 4.0f, 0.0f));
}

} // namespace
} // namespace Lumo::Engine::Math::Tests
