#include "engine/anim/AimIK.h"

#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

// An upper body: spine, chest and a right arm holding a gun whose muzzle is the aimed transform,
// offset from every bone of the chain (so aiming is more than turning one joint).
class AimIKTest : public ::testing::Test
{
protected:
    AimIKTest()
    {
        m_Spine.SetLocalPosition({0.0f, 1.0f, 0.0f});
        m_Chest.SetLocalPosition({0.0f, 0.4f, 0.0f});
        m_Arm.SetLocalPosition({0.25f, 0.2f, 0.1f});
        m_Muzzle.SetLocalPosition({0.0f, -0.05f, 0.5f});
        m_Aim.SetBones({{&m_Spine, 0.3f}, {&m_Chest, 0.5f}, {&m_Arm, 1.0f}});
        m_Aim.SetAimTransform(&m_Muzzle);
    }
    // What the animation does every frame: the chain back in its pose.
    void RestorePose()
    {
        for (Transform* bone : {&m_Spine, &m_Chest, &m_Arm})
            bone->SetLocalRotation(Math::Identity());
    }
    glm::vec3 Aimed() const { return m_Muzzle.Forward(); }

    Scene m_Scene;
    GameObject& m_Character = m_Scene.CreateGameObject("Character");
    Transform& m_Spine = m_Scene.CreateGameObject("Spine", &m_Character.GetTransform()).GetTransform();
    Transform& m_Chest = m_Scene.CreateGameObject("Chest", &m_Spine).GetTransform();
    Transform& m_Arm = m_Scene.CreateGameObject("Arm", &m_Chest).GetTransform();
    Transform& m_Muzzle = m_Scene.CreateGameObject("Muzzle", &m_Arm).GetTransform();
    AimIK& m_Aim = m_Character.AddComponent<AimIK>();
};

TEST_F(AimIKTest, PointsAtReachableTargetsWithinOneDegree)
{
    const glm::vec3 targets[] = {{0.0f, 1.5f, 10.0f}, {3.0f, 2.5f, 4.0f}, {-4.0f, 0.0f, 3.0f},
                                 {0.3f, 1.6f, 1.5f},  {5.0f, 1.5f, 3.0f}, {-2.0f, 6.0f, 2.0f}};
    for (const glm::vec3& target : targets)
    {
        RestorePose();
        m_Aim.SetTargetPosition(target);
        m_Aim.Solve();
        EXPECT_LT(m_Aim.AimError(), 1.0f) << target.x << " " << target.y << " " << target.z;
    }
}

TEST_F(AimIKTest, FollowsATargetTransform)
{
    Transform& target = m_Scene.CreateGameObject("Target").GetTransform();
    target.SetPosition({2.0f, 2.0f, 6.0f});
    m_Aim.SetTargetPosition({0.0f, 0.0f, -50.0f}); // ignored while a target transform is set
    m_Aim.SetTarget(&target);
    m_Aim.Solve();
    EXPECT_LT(Math::Angle(Aimed(), target.Position() - m_Muzzle.Position()), 1.0f);
}

TEST_F(AimIKTest, ShareOfTheTurnFollowsTheBoneWeights)
{
    m_Aim.SetTargetPosition({8.0f, 1.5f, 6.0f});
    m_Aim.Solve();
    const float spine = Math::Angle(m_Spine.LocalRotation(), Math::Identity());
    const float arm = Math::Angle(m_Arm.LocalRotation(), Math::Identity());
    EXPECT_GT(spine, 1.0f);
    EXPECT_GT(arm, spine); // the root takes a smaller share than the tip
}

TEST_F(AimIKTest, WeightBlendsBetweenPoseAndAim)
{
    const glm::vec3 target{6.0f, 1.5f, 6.0f};
    const glm::vec3 posed = Aimed();
    m_Aim.SetTargetPosition(target);
    m_Aim.Solve();
    const float full = Math::Angle(posed, Aimed());

    RestorePose();
    m_Aim.SetWeight(0.5f);
    m_Aim.Solve();
    EXPECT_NEAR(Math::Angle(posed, Aimed()), full * 0.5f, full * 0.1f);

    RestorePose();
    m_Aim.SetWeight(0.0f);
    m_Aim.Solve();
    EXPECT_LT(Math::Angle(posed, Aimed()), 1e-3f);
}

TEST_F(AimIKTest, TargetPassingBehindNeverFlipsTheChain)
{
    // The target circles the character at muzzle height, from its right through straight behind
    // to its left, one degree at a time; the aim may move, but never jump.
    const glm::vec3 posed = Aimed();
    glm::vec3 previous{0.0f};
    for (int degrees = 30; degrees <= 330; ++degrees)
    {
        RestorePose();
        const glm::vec3 direction = Math::AngleAxis(static_cast<float>(degrees), Math::Up) * Math::Forward;
        m_Aim.SetTargetPosition(m_Muzzle.Position() + direction * 6.0f);
        m_Aim.Solve();
        const glm::vec3 aimed = Aimed();
        ASSERT_TRUE(std::isfinite(aimed.x) && std::isfinite(aimed.y) && std::isfinite(aimed.z));
        if (degrees > 30)
        {
            EXPECT_LT(Math::Angle(previous, aimed), 3.0f) << "target at " << degrees << " degrees";
        }
        if (degrees == 180)
        {
            EXPECT_LT(Math::Angle(posed, aimed), 1.0f) << "straight behind, the pose's own direction";
        }
        previous = aimed;
    }
}

TEST_F(AimIKTest, AimsUpToTheMaximumAngleExactly)
{
    m_Aim.SetMaxAimAngle(120.0f);
    RestorePose();
    const glm::vec3 side = Math::AngleAxis(110.0f, Math::Up) * Math::Forward;
    m_Aim.SetTargetPosition(m_Muzzle.Position() + side * 8.0f);
    m_Aim.Solve();
    EXPECT_LT(m_Aim.AimError(), 1.0f);
}

TEST_F(AimIKTest, FixTransformsRestoresTheRestPoseEachFrame)
{
    m_Aim.SetTargetPosition({5.0f, 1.0f, 5.0f});
    m_Aim.Solve();
    EXPECT_GT(Math::Angle(m_Arm.LocalRotation(), Math::Identity()), 1.0f);
    // The frame's per-frame pass puts the chain back where SetBones found it.
    m_Scene.RunStarts();
    m_Scene.RunUpdates();
    EXPECT_LT(Math::Angle(m_Arm.LocalRotation(), Math::Identity()), 1e-4f);
    EXPECT_LT(Math::Angle(m_Spine.LocalRotation(), Math::Identity()), 1e-4f);
}

TEST_F(AimIKTest, WithoutChainOrAimedTransformNothingMoves)
{
    m_Aim.SetAimTransform(nullptr);
    m_Aim.SetTargetPosition({5.0f, 1.0f, 5.0f});
    m_Aim.Solve();
    EXPECT_LT(Math::Angle(m_Arm.LocalRotation(), Math::Identity()), 1e-6f);
    EXPECT_FLOAT_EQ(m_Aim.AimError(), 0.0f);
}

} // namespace
} // namespace Lumo::Engine::Tests
