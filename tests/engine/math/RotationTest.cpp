/*
 * Pins down the rotation conventions: which way positive angles turn, the order in which Euler
 * angles combine, and how look, angle and blend helpers behave at their edges. Most checks turn a
 * known axis and compare where it ends up, or measure the angle between two rotations. Neither
 * depends on the sign of a quaternion, where q and -q are the same rotation.
 */
#include "engine/math/Rotation.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace Lumo::Engine::Math::Tests
{
namespace
{

void ExpectNear(glm::vec3 i_Actual, glm::vec3 i_Expected, const char* i_What)
{
    EXPECT_NEAR(i_Actual.x, i_Expected.x, 1e-4f) << i_What;
    EXPECT_NEAR(i_Actual.y, i_Expected.y, 1e-4f) << i_What;
    EXPECT_NEAR(i_Actual.z, i_Expected.z, 1e-4f) << i_What;
}

TEST(RotationTest, PositiveYawTurnsForwardTowardRight)
{
    // Forward, Right and Up fix the sign of each angle: a positive yaw goes from forward to right,
    // a positive pitch looks down.
    ExpectNear(Euler(0, 90, 0) * Forward, Right, "yaw 90");
    ExpectNear(Euler(0, 180, 0) * Forward, -Forward, "yaw 180");
    ExpectNear(Euler(90, 0, 0) * Forward, -Up, "pitch 90 looks down");
    ExpectNear(Euler(0, 0, 90) * Right, Up, "roll 90");
    EXPECT_NEAR(Yaw({1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Yaw({0, 0, -1}), 180.0f, 1e-4f);
}

TEST(RotationTest, EulerRoundTripsInTheConventionOrder)
{
    const glm::vec3 angles[] = {{10, 20, 30}, {0, 270, 0}, {45, 135, 350}, {300, 10, 5}};
    for (const glm::vec3& a : angles)
    {
        const glm::quat q = Euler(a);
        // Roll first, then pitch, then yaw.
        const glm::quat composed = AngleAxis(a.y, Up) * AngleAxis(a.x, Right) * AngleAxis(a.z, Forward);
        EXPECT_NEAR(Angle(q, composed), 0.0f, 1e-2f);
        // Compares rotations and not the angles themselves, because different triples can describe
        // the same rotation.
        EXPECT_NEAR(Angle(Euler(EulerAngles(q)), q), 0.0f, 1e-2f);
    }
}

TEST(RotationTest, LookRotationAndAngles)
{
    ExpectNear(LookRotation({1, 0, 0}) * Forward, Right, "look right");
    ExpectNear(LookRotation({1, 0, 0}) * Up, Up, "keeps up");
    // Here the view direction is parallel to up, so the two have no cross product to build a
    // sideways axis from.
    ExpectNear(LookRotation({0, 1, 0}) * Forward, Up, "looking straight up is stable");
    // A zero direction has nothing to look at and gives the identity.
    EXPECT_NEAR(Angle(Identity(), LookRotation({0, 0, 0})), 0.0f, 1e-4f);
    EXPECT_NEAR(Angle(Identity(), Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 90.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle(Forward, Right, Up), 90.0f, 1e-3f);
    // Opposite vectors do not determine a turning axis, so only the end result is checked.
    ExpectNear(FromToRotation(Forward, -Forward) * Forward, -Forward, "opposite directions");
    ExpectNear(FromToRotation(Forward, Right) * Forward, Right, "quarter turn");
}

TEST(RotationTest, BlendsTakeTheShortWayAndClamp)
{
    const glm::quat a = Euler(0, 350, 0);
    const glm::quat b = Euler(0, 10, 0);
    // From 350 to 10 the short way is 20 degrees through 0, so the middle is 0. The long way round
    // would give 180.
    EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), Identity()), 0.0f, 1e-2f);
    EXPECT_NEAR(Angle(NLerp(a, b, 0.5f), Identity()), 0.0f, 1e-2f);
    EXPECT_NEAR(Angle(Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    EXPECT_NEAR(Angle(RotateTowards(Identity(), Euler(0, 90, 0), 30.0f), Identity()), 30.0f, 1e-2f);
    // Only 20 degrees are left, so a step of 30 stops at the target.
    EXPECT_NEAR(Angle(RotateTowards(Identity(), Euler(0, 20, 0), 30.0f), Euler(0, 20, 0)), 0.0f, 1e-2f);
}

} // namespace
} // namespace Lumo::Engine::Math::Tests
