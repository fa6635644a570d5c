/*
 * Advances an animator directly, without an engine, and checks where its arm ends up once the IK
 * passes have run. In each step the layers pose the bones, then a listener may set goals, and the
 * arm is bent so that the hand meets them. The fixture's listener records every pass and pins the
 * hand on one chosen layer; tests change m_PinLayer and m_Goal to steer it, or add a second
 * listener beside it.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/engine/prefs/LogCapture.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;

// A character whose avatar knows its right arm; the base layer swings the shoulder, and the
// layers' IK passes pin the hand.
class AnimatorIKTest : public ::testing::Test
{
protected:
    AnimatorIKTest()
    {
        // The upper arm is 0.3 long and the lower arm 0.25, so the hand reaches at most 0.55 from
        // the shoulder. The default goal is about 0.47 away, and a goal beyond the reach could not
        // meet the tests' tolerance.
        m_Shoulder.SetLocalPosition({0.2f, 1.4f, 0.0f});
        m_Elbow.SetLocalPosition({0.0f, -0.3f, 0.0f});
        m_Hand.SetLocalPosition({0.0f, -0.25f, 0.0f});
        m_Elbow.SetLocalRotation(Math::Euler(10.0f, 0.0f, 0.0f));
        auto avatar = std::make_shared<Avatar>();
        // Paths start below the animator's object. The limb further down names its three bones
        // from the shoulder to the hand, using the names given here.
        avatar->Bones = {{"RightUpperArm", "Rig/Shoulder"},
                         {"RightLowerArm", "Rig/Shoulder/Elbow"},
                         {"RightHand", "Rig/Shoulder/Elbow/Hand"}};
        avatar->RightHand = {"RightUpperArm", "RightLowerArm", "RightHand"};
        m_Clips.Add(
            "swing",
            ClipFromText(
                "length 1\nloop true\nbone RightUpperArm\nrotation 0 20 0 0\nrotation 0.5 -20 0 0\n"));
        m_Animator.SetAvatar(avatar);
        m_Animator.SetController(ControllerFromText(R"(
layer Base
  ikpass
  state Swing
    clip swing
layer Upper
  weight 0
  ikpass
  state Swing
    clip swing
layer Plain
  state Swing
    clip swing
)",
                                                    m_Clips));
        // The first argument identifies the listener. Tests that add their own pass the address of
        // another member, so both listeners run.
        m_Animator.IKPassListeners.Add(&m_Passes,
                                       [this](int i_Layer)
                                       {
                                           m_Passes.push_back(i_Layer);
                                           if (i_Layer == m_PinLayer)
                                           {
                                               m_Animator.SetIKPosition(AvatarIKGoal::RightHand, m_Goal);
                                               m_Animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
                                           }
                                       });
    }

    // The references below are initialized in order of declaration, so each parent has to come
    // before its children and the whole arm before the animator.
    Scene m_Scene;
    GameObject& m_Character = m_Scene.CreateGameObject("Character");
    Transform& m_Rig = m_Scene.CreateGameObject("Rig", &m_Character.GetTransform()).GetTransform();
    Transform& m_Shoulder = m_Scene.CreateGameObject("Shoulder", &m_Rig).GetTransform();
    Transform& m_Elbow = m_Scene.CreateGameObject("Elbow", &m_Shoulder).GetTransform();
    Transform& m_Hand = m_Scene.CreateGameObject("Hand", &m_Elbow).GetTransform();
    Animator& m_Animator = m_Character.AddComponent<Animator>();
    ClipLibrary m_Clips;
    std::vector<int> m_Passes;
    // The layer in whose pass the hand is pinned; -1 matches no layer and leaves the arm to the
    // animation.
    int m_PinLayer = 0;
    glm::vec3 m_Goal{0.4f, 1.1f, 0.3f};
};

TEST_F(AnimatorIKTest, EachIKLayerRaisesItsPassEveryStep)
{
    m_PinLayer = -1;
    m_Animator.Advance(0.1f);
    m_Animator.Advance(0.1f);
    EXPECT_THAT(m_Passes, ElementsAre(0, 1, 0, 1)); // the plain layer has none; weight does not matter
}

TEST_F(AnimatorIKTest, GoalSetInThePassIsReachedOverTheAnimatedPose)
{
    for (int step = 0; step < 5; ++step)
    {
        // Five steps cover 0.75 s of the one-second loop, so the shoulder swings one way and part
        // of the way back.
        m_Animator.Advance(0.15f); // the swing moves the shoulder every step; the hand stays pinned
        EXPECT_LT(glm::length(m_Hand.Position() - m_Goal), 1e-3f) << "step " << step;
    }
}

TEST_F(AnimatorIKTest, GoalsLastOnlyForThePassTheyAreSetIn)
{
    m_Animator.Advance(0.1f);
    ASSERT_LT(glm::length(m_Hand.Position() - m_Goal), 1e-3f);
    // The listener still records passes but no longer sets the goal, so the values set below from
    // outside are all the animator has.
    m_PinLayer = -1; // nobody sets the goal any more
    m_Animator.SetIKPosition(AvatarIKGoal::RightHand, m_Goal);
    m_Animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f); // outside a pass: cleared by the next one
    m_Animator.Advance(0.1f);
    EXPECT_GT(glm::length(m_Hand.Position() - m_Goal), 0.05f);
}

TEST_F(AnimatorIKTest, HintChoosesTheElbowSide)
{
    // The goal is 0.4 from the shoulder, closer than the 0.55 of a straight arm, so the elbow has
    // to bend and could do so to any side.
    m_Goal = {0.2f, 1.0f, 0.0f}; // straight below the shoulder
    m_Animator.IKPassListeners.Add(
        &m_Goal,
        [this](int i_Layer)
        {
            if (i_Layer != 0)
                return;
            // Far out along positive x, which pulls the elbow to that side.
            m_Animator.SetIKHintPosition(AvatarIKHint::RightElbow, {2.0f, 1.3f, 0.0f});
            m_Animator.SetIKHintPositionWeight(AvatarIKHint::RightElbow, 1.0f);
        });
    m_Animator.Advance(0.1f);
    EXPECT_LT(glm::length(m_Hand.Position() - m_Goal), 1e-3f);
    // With sides of 0.3 and 0.25 over a distance of 0.4, the elbow stands about 0.19 off the line
    // from shoulder to hand. That puts it near x = 0.39, while the shoulder is at 0.2.
    EXPECT_GT(m_Elbow.Position().x, 0.3f);
}

TEST_F(AnimatorIKTest, GoalWithoutALimbIsReportedOnce)
{
    LogCapture log;
    // Sets the goal on every pass. Two steps with two IK layers make four calls, yet one warning
    // is expected.
    m_Animator.IKPassListeners.Add(&m_Clips,
                                   [this](int)
                                   {
                                       m_Animator.SetIKPosition(AvatarIKGoal::LeftFoot, {0.0f, 0.0f, 0.0f});
                                       m_Animator.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
                                   });
    m_Animator.Advance(0.1f);
    m_Animator.Advance(0.1f);
    EXPECT_THAT(
        log.Texts(LogLevel::Warning),
        ElementsAre("Animator on 'Character': IK goal LeftFoot has no limb in the avatar, so it is ignored"));
}

} // namespace
} // namespace Lumo::Engine::Tests
