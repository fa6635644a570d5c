/*
 * Poses a three-joint arm in a scene, runs the two-bone solver on it and measures the resulting
 * world positions. The goals cover what the arm can reach, what is too far and what is too near,
 * then the choice of bend direction and the blend weights. The solver changes the transforms in
 * place, so successive solves within a test start from the previous result.
 */
#include "engine/anim/TwoBoneIK.h"

#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

bool IsFinite(const glm::vec3& i_V)
{
    return std::isfinite(i_V.x) && std::isfinite(i_V.y) && std::isfinite(i_V.z);
}

// An arm hanging from a shoulder at (0, 1.5, 0): upper arm 0.3 down, forearm 0.25 down, slightly
// bent forward at the elbow so the pose itself says which way it bends.
class TwoBoneIKTest : public ::testing::Test
{
protected:
    TwoBoneIKTest()
    {
        m_Upper.SetPosition({0.0f, 1.5f, 0.0f});
        m_Lower.SetLocalPosition({0.0f, -0.3f, 0.0f});
        m_End.SetLocalPosition({0.0f, -0.25f, 0.0f});
        m_Lower.SetLocalRotation(Math::Euler(-10.0f, 0.0f, 0.0f));
    }
    // Measured between world positions, so a solve that moved a joint instead of turning it would
    // show up as a changed length.
    float UpperLength() const { return glm::length(m_Lower.Position() - m_Upper.Position()); }
    float LowerLength() const { return glm::length(m_End.Position() - m_Lower.Position()); }

    // Must stay above the transforms: members are initialised in order of declaration, and the
    // references below are made from this scene.
    Scene m_Scene;
    Transform& m_Upper = m_Scene.CreateGameObject("UpperArm").GetTransform();
    Transform& m_Lower = m_Scene.CreateGameObject("LowerArm", &m_Upper).GetTransform();
    Transform& m_End = m_Scene.CreateGameObject("Hand", &m_Lower).GetTransform();
};

TEST_F(TwoBoneIKTest, ReachesReachableGoalsKeepingBoneLengths)
{
    // With bones of 0.3 and 0.25 the hand can be from 0.05 to 0.55 away from the shoulder. These
    // goals lie between about 0.07 and 0.541 away, close to both limits.
    const glm::vec3 goals[] = {{0.3f, 1.2f, 0.2f},  {0.0f, 1.05f, 0.3f},  {-0.4f, 1.6f, 0.1f},
                               {0.0f, 1.5f, 0.54f}, {0.05f, 1.45f, 0.0f}, {0.0f, 1.0f, -0.2f}};
    for (const glm::vec3& goal : goals)
    {
        TwoBoneIK::Solve(m_Upper, m_Lower, m_End, {goal, 1.0f});
        EXPECT_LT(glm::length(m_End.Position() - goal), 1e-3f) << goal.x << " " << goal.y << " " << goal.z;
        EXPECT_NEAR(UpperLength(), 0.3f, 1e-4f);
        EXPECT_NEAR(LowerLength(), 0.25f, 1e-4f);
    }
}

TEST_F(TwoBoneIKTest, StretchesTowardGoalsOutOfReachWithoutNaN)
{
    const glm::vec3 root = m_Upper.Position();
    for (const glm::vec3& goal :
         {glm::vec3{3.0f, 1.5f, 0.0f}, glm::vec3{0.0f, -5.0f, 0.0f}, glm::vec3{0.0f, 1.5f, -9.0f}})
    {
        TwoBoneIK::Solve(m_Upper, m_Lower, m_End, {goal, 1.0f});
        const glm::vec3 end = m_End.Position();
        ASSERT_TRUE(IsFinite(end) && IsFinite(m_Lower.Position()));
        EXPECT_NEAR(glm::length(end - root), 0.55f, 1e-3f);    // straight
        EXPECT_LT(Math::Angle(end - root, goal - root), 0.1f); // and pointing at the goal
    }
}

TEST_F(TwoBoneIKTest, GoalAtTheRootOrTooCloseLeavesNoNaN)
{
    // Distances 0 and 0.01 are below the nearest reach of 0.05, so the hand is not expected to
    // arrive. At distance 0 there is not even a direction to aim along.
    for (const glm::vec3& goal : {m_Upper.Position(), m_Upper.Position() + glm::vec3(0.0f, -0.01f, 0.0f)})
    {
        TwoBoneIK::Solve(m_Upper, m_Lower, m_End, {goal, 1.0f});
        EXPECT_TRUE(IsFinite(m_End.Position()));
        EXPECT_NEAR(UpperLength(), 0.3f, 1e-4f);
        EXPECT_NEAR(LowerLength(), 0.25f, 1e-4f);
    }
}

TEST_F(TwoBoneIKTest, BendsTowardTheHint)
{
    const glm::vec3 goal{0.0f, 1.1f, 0.0f}; // straight below: the bend plane is open
    // The second pass starts with the elbow already bent to +x, so the hint has to win over the
    // current pose.
    for (const float side : {1.0f, -1.0f})
    {
        TwoBoneIKGoal ik{goal, 1.0f};
        ik.Hint = {side, 1.3f, 0.0f};
        ik.HintWeight = 1.0f;
        TwoBoneIK::Solve(m_Upper, m_Lower, m_End, ik);
        EXPECT_LT(glm::length(m_End.Position() - goal), 1e-3f);
        // Multiplying by the side lets one check serve both passes. For a goal 0.4 away the elbow
        // stands about 0.19 off the shoulder-hand line, well beyond 0.1.
        EXPECT_GT(m_Lower.Position().x * side, 0.1f);
        EXPECT_NEAR(m_Lower.Position().z, 0.0f, 1e-3f);
    }
}

TEST_F(TwoBoneIKTest, WithoutHintKeepsTheBendOfThePose)
{
    TwoBoneIK::Solve(m_Upper, m_Lower, m_End, {{0.0f, 1.1f, 0.0f}, 1.0f});
    // The posed hand is ahead of the elbow, so the elbow sits behind the shoulder-hand line; it stays there.
    EXPECT_LT(m_Lower.Position().z, -0.05f);
}

TEST_F(TwoBoneIKTest, StraightLimbBendsTheFallbackWay)
{
    // Puts the three joints in one line, so the pose no longer says which way to bend and
    // FallbackBend decides.
    m_Lower.SetLocalRotation(Math::Identity());
    TwoBoneIKGoal ik{{0.0f, 1.1f, 0.0f}, 1.0f};
    ik.FallbackBend = {-1.0f, 0.0f, 0.0f};
    TwoBoneIK::Solve(m_Upper, m_Lower, m_End, ik);
    EXPECT_LT(m_Lower.Position().x, -0.05f);
}

TEST_F(TwoBoneIKTest, WeightsBlendPositionAndRotation)
{
    const glm::vec3 start = m_End.Position();
    const glm::vec3 goal{0.2f, 1.2f, 0.2f};
    // The position weight of 0.5 should stop the hand halfway between start and goal, while the
    // rotation, with its own weight of 1, arrives fully.
    TwoBoneIKGoal ik{goal, 0.5f};
    ik.Rotation = Math::Euler(0.0f, 90.0f, 0.0f);
    ik.RotationWeight = 1.0f;
    TwoBoneIK::Solve(m_Upper, m_Lower, m_End, ik);
    EXPECT_LT(glm::length(m_End.Position() - (start + goal) * 0.5f), 1e-3f);
    EXPECT_LT(Math::Angle(m_End.Rotation(), ik.Rotation), 0.01f);

    const glm::vec3 before = m_End.Position();
    TwoBoneIK::Solve(m_Upper, m_Lower, m_End, {goal, 0.0f});
    EXPECT_LT(glm::length(m_End.Position() - before), 1e-6f); // weight 0 changes nothing
}

} // namespace
} // namespace Lumo::Engine::Tests
