/*
 * Runs whole engine frames and checks when the animation system advances its animators, with which
 * clock, and which animators take part. Each character shares one controller and has a Spine child
 * for the clip to turn. The clip is one second long, so state times equal elapsed seconds. Several
 * tests change characters from inside event handlers, while the system is still stepping through
 * its animators.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;

// Characters with a looping one-second clip whose events mark each quarter.
class AnimationSystemTest : public ::testing::Test
{
protected:
    AnimationSystemTest()
    {
        // Far longer than the time a test here runs, so no fixed step comes due. Time is set
        // through static calls, so each test sets it again here.
        Time::SetFixedDeltaTime(10.0f);
        AnimationSystem::Attach(m_Engine);
        ClipLibrary clips;
        // The yaw climbs from 0 to 90 in the first half and blends back over the loop's seam in
        // the second. The library is local to this constructor, while the controller compiled from
        // it is used for the whole test.
        clips.Add("loop",
                  ClipFromText("length 1\nloop true\nbone Spine\nrotation 0 0 0 0\nrotation 0.5 0 90 0\n"
                               "event 0.25 Q1\nevent 0.5 Q2\nevent 0.75 Q3\n"));
        m_Controller = ControllerFromText("layer Base\nstate Loop\nclip loop\n", clips);
    }

    // The Spine child is created before the controller is set, so the bone is there when the
    // animator binds its clip to the hierarchy.
    Animator& MakeCharacter(std::string i_Name)
    {
        GameObject& character = m_Scene.CreateGameObject(std::move(i_Name));
        m_Scene.CreateGameObject("Spine", &character.GetTransform());
        Animator& animator = character.AddComponent<Animator>();
        animator.SetController(m_Controller);
        return animator;
    }

    Engine m_Engine;
    // Refers into m_Engine, so it has to be declared after it.
    Scene& m_Scene = m_Engine.GetScene();
    std::shared_ptr<const CompiledController> m_Controller;
};

TEST_F(AnimationSystemTest, AnimatorsJoinWhenEnabledAndLeaveWhenDisabledOrDestroyed)
{
    Animator& a = MakeCharacter("A");
    Animator& b = MakeCharacter("B");
    EXPECT_EQ(AnimationSystem::AnimatorCount(), 2u);
    a.SetEnabled(false);
    EXPECT_EQ(AnimationSystem::AnimatorCount(), 1u);
    m_Engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(a.GetCurrentStateTime(0), 0.0f); // a disabled animator holds still
    EXPECT_FLOAT_EQ(b.GetCurrentStateTime(0), 0.25f);
    b.GetGameObject().SetActive(false);
    EXPECT_EQ(AnimationSystem::AnimatorCount(), 0u);
    a.SetEnabled(true);
    // The animator was enabled again just before, so the count falls from one to zero through
    // destruction and not because it was already out.
    m_Scene.DestroyImmediate(a.GetGameObject());
    EXPECT_EQ(AnimationSystem::AnimatorCount(), 0u);
}

TEST_F(AnimationSystemTest, ScaledTimeSlowsAnimationUnscaledIgnoresIt)
{
    Animator& game = MakeCharacter("Game");
    Animator& menu = MakeCharacter("Menu");
    menu.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Four frames of 0.1 s at a quarter speed give 0.1 s of scaled time and 0.4 s of unscaled
    // time.
    Time::SetTimeScale(0.25f);
    m_Engine.RunFrames(4, 0.1f);
    EXPECT_NEAR(game.GetCurrentStateTime(0), 0.1f, 1e-5f);
    EXPECT_NEAR(menu.GetCurrentStateTime(0), 0.4f, 1e-5f);
    Time::SetTimeScale(0.0f);
    m_Engine.RunFrames(4, 0.1f);
    EXPECT_NEAR(game.GetCurrentStateTime(0), 0.1f, 1e-5f);
    // The scale is static and outlives this test's engine, so it is put back for the tests that
    // follow.
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimationSystemTest, AnimationRunsAfterUpdateAndBeforeLateUpdate)
{
    // A component that reads the spine in both passes sees the frame's pose only late.
    struct Observer final : Component
    {
        Transform* Spine = nullptr;
        // Starts at a value neither check accepts, so a pass that did not run fails the test.
        float InUpdate = -1.0f;
        float InLateUpdate = -1.0f;
        void Update() override { InUpdate = LocalYaw(*Spine); }
        void LateUpdate() override { InLateUpdate = LocalYaw(*Spine); }
    };
    Animator& animator = MakeCharacter("A");
    Observer& observer = animator.GetGameObject().AddComponent<Observer>();
    observer.Spine = animator.GetTransform().Find("Spine");
    m_Engine.Frame(0.25f);
    EXPECT_NEAR(observer.InUpdate, 0.0f, 1e-3f);
    // A quarter second is half of the climb to 90 degrees. Update ran before the pose was written
    // and still saw 0.
    EXPECT_NEAR(observer.InLateUpdate, 45.0f, 1e-2f);
}

TEST_F(AnimationSystemTest, HandlerMayDestroyOrDeactivateAnimatorsMidStep)
{
    Animator& first = MakeCharacter("First");
    Animator& second = MakeCharacter("Second");
    Animator& third = MakeCharacter("Third");
    std::vector<std::string> heard;
    first.AnimationEventListeners.Add(&heard,
                                      [&](std::string_view i_Name)
                                      {
                                          heard.push_back("first " + std::string(i_Name));
                                          m_Scene.DestroyImmediate(
                                              first.GetGameObject());              // itself, mid-delivery
                                          second.GetGameObject().SetActive(false); // the next one
                                      });
    second.AnimationEventListeners.Add(&heard, [&](std::string_view i_Name)
                                       { heard.push_back("second " + std::string(i_Name)); });
    third.AnimationEventListeners.Add(&heard, [&](std::string_view i_Name)
                                      { heard.push_back("third " + std::string(i_Name)); });
    m_Engine.Frame(0.3f); // Q1 for everyone, two events are not delivered
    EXPECT_THAT(heard, ElementsAre("first Q1", "third Q1"));
    EXPECT_EQ(AnimationSystem::AnimatorCount(), 1u);
    heard.clear();
    // Moves the third animator from 0.3 to 0.6, past Q2 at 0.5. The destroyed and the deactivated
    // one stay silent.
    m_Engine.Frame(0.3f);
    EXPECT_THAT(heard, ElementsAre("third Q2"));
}

TEST_F(AnimationSystemTest, EventsStopWhenTheHandlerDeactivatesItsCharacter)
{
    Animator& animator = MakeCharacter("A");
    std::vector<std::string> heard;
    animator.AnimationEventListeners.Add(&heard,
                                         [&](std::string_view i_Name)
                                         {
                                             heard.emplace_back(i_Name);
                                             animator.GetGameObject().SetActive(false); // a death
                                         });
    m_Engine.Frame(0.3f);
    // The character is inactive by now, so its time stays at 0.3 and nothing is heard.
    m_Engine.Frame(0.3f);
    EXPECT_THAT(heard, ElementsAre("Q1"));
    animator.GetGameObject().SetActive(true);
    // The state time survived the deactivation: the step runs from 0.3 to 0.8. Had it restarted at
    // 0, Q1 would have been heard again.
    animator.Advance(0.5f); // one big step passes Q2 and Q3; the first deactivates it again
    EXPECT_THAT(heard, ElementsAre("Q1", "Q2"));
}

} // namespace
} // namespace Lumo::Engine::Tests
