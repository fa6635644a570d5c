/*
 * Compiles controllers from text, advances an animator by hand and compares the state names, state
 * times, bone yaw and events that come out. Clips go into the library first, Make then compiles a
 * controller against them and attaches it to the character, and each Advance plays time, tries
 * transitions, writes the pose and delivers events. No test runs an engine frame, so time passes
 * only through Advance, and Advance(0) tries the transitions without moving time. Angles are
 * picked so that the yaw in degrees directly shows a blend weight.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/engine/prefs/LogCapture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A character with a spine and an arm, and a few clips that hold or turn them by yaw.
class AnimatorTest : public ::testing::Test
{
protected:
    AnimatorTest()
    {
        Time::SetFixedDeltaTime(10.0f); // no physics steps
        AnimationSystem::Attach(m_Engine);
        // The two hold clips animate the same bones at yaw 0 and 90, so a mix of them gives 90
        // times the weight of the second: 22.5 degrees means a quarter.
        m_Clips.Add("hold_0", ClipFromText("bone Spine\nrotation 0 0 0 0\nbone Arm\nrotation 0 0 0 0\n"));
        m_Clips.Add("hold_90", ClipFromText("bone Spine\nrotation 0 0 90 0\nbone Arm\nrotation 0 0 90 0\n"));
        // Leaves the spine out, so a layer playing it has nothing to say about that bone.
        m_Clips.Add("arm_40", ClipFromText("bone Arm\nrotation 0 0 40 0\n"));
        // One second, looping: the spine turns 0..90 over the first half.
        m_Clips.Add("cycle",
                    ClipFromText("length 1\nloop true\nbone Spine\nrotation 0 0 0 0\nrotation 0.5 0 90 0\n"
                                 "event 0.25 Quarter\nevent 0.75 ThreeQuarters\n"));
        // Half a second, played once, with a strike near its end.
        m_Clips.Add(
            "swing",
            ClipFromText("length 0.5\nbone Arm\nrotation 0 0 0 0\nrotation 0.5 0 -60 0\nevent 0.4 Hit\n"));
    }

    // Clips a test adds itself have to be in m_Clips before this call, because the controller text
    // is compiled against the library here. Event names arrive as views and are stored as strings,
    // so they can be compared after the step.
    Animator& Make(std::string_view i_Controller)
    {
        Animator& animator = m_Character.AddComponent<Animator>();
        animator.SetController(ControllerFromText(i_Controller, m_Clips));
        animator.AnimationEventListeners.Add(&m_Events, [this](std::string_view i_Name)
                                             { m_Events.emplace_back(i_Name); });
        return animator;
    }

    Engine m_Engine;
    // The members below build on each other from top to bottom: the scene comes from the engine,
    // and each object needs its parent.
    Scene& m_Scene = m_Engine.GetScene();
    GameObject& m_Character = m_Scene.CreateGameObject("Character");
    // An extra level between the character and the spine, so a clip that says just Spine relies on
    // a search deeper than direct children.
    GameObject& m_Body = m_Scene.CreateGameObject("Body", &m_Character.GetTransform());
    Transform& m_Spine = m_Scene.CreateGameObject("Spine", &m_Body.GetTransform()).GetTransform();
    Transform& m_Arm = m_Scene.CreateGameObject("Arm", &m_Spine).GetTransform();
    ClipLibrary m_Clips;
    std::vector<std::string> m_Events;
};

constexpr std::string_view s_TwoStates = R"(
parameter Go bool
layer Base
  state A
    clip hold_0
  state B
    clip hold_90
  transition A -> B
    when Go
    duration 0.4
)";

TEST_F(AnimatorTest, StartsInTheDefaultStateAndWritesItsPose)
{
    // Starts away from the yaw of state A, so reading 0 afterwards proves that the pose was
    // written.
    m_Spine.SetLocalRotation(Math::Euler(0.0f, 30.0f, 0.0f));
    Animator& animator = Make(s_TwoStates);
    EXPECT_EQ(animator.GetCurrentStateName(0), "A");
    animator.Advance(0.1f);
    EXPECT_NEAR(LocalYaw(m_Spine), 0.0f, 1e-3f);
    EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorTest, CrossFadeBlendsByElapsedTime)
{
    Animator& animator = Make(s_TwoStates);
    animator.Advance(0.1f);
    animator.SetBool("Go", true);
    animator.Advance(0.0f); // fires; the fade starts from the pose of A
    // The target counts as the current state from the moment the fade starts, not when it ends.
    EXPECT_EQ(animator.GetCurrentStateName(0), "B");
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(LocalYaw(m_Spine), 0.0f, 1e-3f);

    // Each step adds 0.1 s of a 0.4 s fade, a quarter of it. Dividing the expected yaw by 90 gives
    // the progress back: 22.5 / 90 = 0.25.
    for (const float expected : {22.5f, 45.0f, 67.5f})
    {
        animator.Advance(0.1f);
        EXPECT_NEAR(animator.GetTransitionProgress(0), expected / 90.0f, 1e-4f);
        EXPECT_NEAR(LocalYaw(m_Spine), expected, 1e-2f);
        EXPECT_NEAR(LocalYaw(m_Arm), expected, 1e-2f);
    }
    // The fourth step completes the 0.4 s, so the fade is over and B alone sets the pose.
    animator.Advance(0.1f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_NEAR(LocalYaw(m_Spine), 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, ZeroDurationSwitchesAtOnce)
{
    Animator& animator = Make(R"(
parameter Go bool
layer Base
  state A
    clip hold_0
  state B
    clip hold_90
  transition A -> B
    when Go
    duration 0
)");
    animator.SetBool("Go", true);
    animator.Advance(0.0f);
    // Without a duration there is no fade to be in, and the same step already writes the pose of
    // B.
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_NEAR(LocalYaw(m_Spine), 90.0f, 1e-3f);
}

// One row of the condition table: how parameter P is declared, the condition on it, what is done
// to it before the step, and whether the transition should fire.
struct ConditionCase
{
    const char* Name;
    const char* Parameter; // declaration after "parameter P "
    const char* When;      // condition after "when "
    // May be null, which leaves P at its declared or default value.
    std::function<void(Animator&)> Set;
    bool Fires;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase>
{
};

// Builds a controller with two states and one transition for each row. The duration of 0 makes the
// state name after a single step the whole answer.
TEST_P(AnimatorConditionTest, TransitionFiresExactlyWhenTheConditionHolds)
{
    const ConditionCase& test = GetParam();
    Animator& animator = Make(fmt::format("parameter P {}\nlayer Base\nstate A\nclip hold_0\nstate B\nclip "
                                          "hold_90\ntransition A -> B\nwhen {}\nduration 0\n",
                                          test.Parameter, test.When));
    // Calling an empty std::function throws, so rows without a setter have to skip this.
    if (test.Set)
        test.Set(animator);
    animator.Advance(0.05f);
    EXPECT_EQ(animator.GetCurrentStateName(0), test.Fires ? "B" : "A");
}

// The rows pin the edges as well as the plain cases. The comparisons are strict, so 0.5 is not
// above 0.5 and 2 is not below 2. Bools and numbers left alone start out clear or at zero unless
// the declaration gives a value.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{"BoolSet", "bool", "P", [](Animator& a) { a.SetBool("P", true); }, true},
        ConditionCase{"BoolClear", "bool", "P", nullptr, false},
        ConditionCase{"BoolDefaultTrue", "bool true", "P", nullptr, true},
        ConditionCase{"IfNotOnClearBool", "bool", "not P", nullptr, true},
        ConditionCase{"IfNotOnSetBool", "bool", "not P", [](Animator& a) { a.SetBool("P", true); }, false},
        ConditionCase{"TriggerSet", "trigger", "P", [](Animator& a) { a.SetTrigger("P"); }, true},
        ConditionCase{"TriggerSetThenReset", "trigger", "P",
                      [](Animator& a)
                      {
                          a.SetTrigger("P");
                          a.ResetTrigger("P");
                      },
                      false},
        ConditionCase{"FloatAbove", "float", "P > 0.5", [](Animator& a) { a.SetFloat("P", 0.6f); }, true},
        ConditionCase{"FloatAtThresholdIsNotAbove", "float", "P > 0.5",
                      [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
        ConditionCase{"FloatBelow", "float", "P < 0.5", [](Animator& a) { a.SetFloat("P", -2.0f); }, true},
        ConditionCase{"IntAbove", "int", "P > 2", [](Animator& a) { a.SetInteger("P", 3); }, true},
        ConditionCase{"IntBelowFails", "int", "P < 2", [](Animator& a) { a.SetInteger("P", 2); }, false},
        ConditionCase{"IntEquals", "int", "P == 4", [](Animator& a) { a.SetInteger("P", 4); }, true},
        ConditionCase{"IntEqualsFails", "int 3", "P == 4", nullptr, false},
        ConditionCase{"IntNotEquals", "int", "P != 4", [](Animator& a) { a.SetInteger("P", 1); }, true},
        ConditionCase{"IntNotEqualsFails", "int 4", "P != 4", nullptr, false}),
    [](const ::testing::TestParamInfo<ConditionCase>& i_Info) { return std::string(i_Info.param.Name); });

TEST_F(AnimatorTest, AllConditionsOfATransitionMustHold)
{
    Animator& animator = Make(R"(
parameter Finish trigger
parameter FinishIndex int
layer Base
  state Run
    clip hold_0
  state Dance2
    clip hold_90
  transition Run -> Dance2
    when Finish
    when FinishIndex == 2
    duration 0
)");
    animator.SetTrigger("Finish");
    animator.Advance(0.05f);
    // FinishIndex is still 0, so one of the two conditions fails and the transition as a whole
    // does not fire.
    EXPECT_EQ(animator.GetCurrentStateName(0), "Run");
    EXPECT_TRUE(animator.GetBool("Finish")); // not used, so still waiting
    animator.SetInteger("FinishIndex", 2);
    animator.Advance(0.05f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Dance2");
    EXPECT_FALSE(animator.GetBool("Finish"));
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt)
{
    Animator& animator = Make(R"(
parameter Attack trigger
layer Base
  state Idle
    clip hold_0
  state Swing
    clip swing
  transition Idle -> Swing
    when Attack
    duration 0
  transition Swing -> Idle
    exit 1
    duration 0
)");
    animator.SetTrigger("Attack");
    // Fires the trigger and enters Swing, whose clip lasts half a second.
    animator.Advance(0.1f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Swing");
    EXPECT_FALSE(animator.GetBool("Attack")); // consumed by the transition

    animator.SetTrigger("Attack"); // nothing leaving Swing tests it: it waits
    animator.Advance(0.2f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Swing");
    EXPECT_TRUE(animator.GetBool("Attack"));
    // Together with the 0.2 s before, at least 0.55 s of the half-second clip have passed, so exit
    // time 1 is met. The step ends in Idle with the trigger still set: the transition out of Idle
    // is not tried until the next step.
    animator.Advance(0.35f); // Swing ends and goes back to Idle
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
    EXPECT_TRUE(animator.GetBool("Attack"));
    animator.Advance(0.1f); // and the waiting trigger swings again
    EXPECT_EQ(animator.GetCurrentStateName(0), "Swing");
    EXPECT_FALSE(animator.GetBool("Attack"));
}

// For a clip that does not loop, passing the exit time opens the transition for good. The
// condition may then become true at any later moment, even in a step where no time passes.
TEST_F(AnimatorTest, ExitTimeOfAStatePlayedOnceIsMetFromThenOn)
{
    Animator& animator = Make(R"(
parameter Done bool
layer Base
  state Swing
    clip swing
  state Idle
    clip hold_0
  transition Swing -> Idle
    exit 0.8
    when Done
    duration 0
)");
    animator.Advance(0.35f); // 0.7 of the swing
    animator.SetBool("Done", true);
    // A bool set and cleared between two steps leaves no trace, unlike a trigger, which would have
    // waited.
    animator.SetBool("Done", false);
    animator.Advance(0.1f); // 0.9: past the exit time, but not Done
    EXPECT_EQ(animator.GetCurrentStateName(0), "Swing");
    animator.Advance(1.0f); // long past the end
    EXPECT_EQ(animator.GetCurrentStateName(0), "Swing");
    animator.SetBool("Done", true);
    // No time passes here and the exit point lies far behind, so the condition alone decides.
    animator.Advance(0.0f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
}

// For a looping clip the exit point has to be crossed in the same step in which the conditions
// hold. With exit 0.5 those points are 0.5, 1.5, 2.5 and so on, and a point passed while Go was
// clear does not count later.
TEST_F(AnimatorTest, ExitTimeOfALoopIsMetOncePerLoop)
{
    Animator& animator = Make(R"(
parameter Go bool
layer Base
  state Loop
    clip cycle
  state Next
    clip hold_90
  transition Loop -> Next
    exit 0.5
    when Go
    duration 0
)");
    animator.Advance(0.6f); // passed 0.5 while Go was clear
    animator.SetBool("Go", true);
    for (const float step : {0.2f, 0.6f}) // 0.8, then 1.4: no pass point in these steps
    {
        animator.Advance(step);
        EXPECT_EQ(animator.GetCurrentStateName(0), "Loop");
    }
    animator.Advance(0.2f); // 1.6 passes 1.5
    EXPECT_EQ(animator.GetCurrentStateName(0), "Next");
}

TEST_F(AnimatorTest, ExitTimeWithoutConditionsLeavesOnItsOwn)
{
    Animator& animator = Make(R"(
layer Base
  state Loop
    clip cycle
  state Next
    clip hold_90
  transition Loop -> Next
    exit 0.75
    duration 0
)");
    animator.Advance(0.7f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Loop");
    // Goes from 0.7 to 0.8 and so crosses 0.75; with no condition to test, that is enough to
    // leave.
    animator.Advance(0.1f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Next");
}

// Two transitions start from any state. The one to Victory may not restart Victory, while the one
// to Run carries "self" and may restart Run.
constexpr std::string_view s_AnyState = R"(
parameter Run bool
parameter Finish trigger
parameter Restart trigger
layer Base
  state Idle
    clip hold_0
  state Run
    clip cycle
  state Victory
    clip swing
  transition Idle -> Run
    when Run
    duration 0
  transition AnyState -> Victory
    when Finish
    duration 0
  transition AnyState -> Run
    when Restart
    self
    duration 0
)";

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateAndComesFirst)
{
    Animator& animator = Make(s_AnyState);
    animator.SetBool("Run", true);
    // The transition from Idle stands first in the text, so the result comes from the AnyState
    // rule and not from the order of declaration.
    animator.SetTrigger("Finish"); // both could fire from Idle: AnyState wins
    animator.Advance(0.1f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Victory");
    EXPECT_FALSE(animator.GetBool("Finish"));
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsItsStateOnlyWhenAllowed)
{
    Animator& animator = Make(s_AnyState);
    animator.SetTrigger("Finish");
    animator.Advance(0.1f);
    animator.Advance(0.1f);
    // The time must keep growing from this value; a restart would put it back to the beginning.
    const float played = animator.GetCurrentStateTime(0);
    animator.SetTrigger("Finish"); // Victory may not restart itself: the trigger waits
    animator.Advance(0.1f);
    EXPECT_GT(animator.GetCurrentStateTime(0), played);
    EXPECT_TRUE(animator.GetBool("Finish"));

    animator.SetTrigger("Restart");
    // Finish is waiting too, but it cannot fire while Victory is the current state, so Restart
    // wins here. In the next step Run is current and Finish may fire.
    animator.Advance(0.1f); // into Run ...
    animator.Advance(0.1f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Victory"); // ... and the waiting Finish takes it back
    animator.SetTrigger("Restart");
    // Finish was used up by the last switch, so this time Run stays current and the next step
    // plays some of it.
    animator.Advance(0.1f);
    animator.Advance(0.1f);
    animator.SetTrigger("Restart"); // Run may restart itself
    animator.Advance(0.0f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Run");
    // Run had already played for a step, so a time of 0 shows that it really started over.
    EXPECT_FLOAT_EQ(animator.GetCurrentStateTime(0), 0.0f);
}

TEST_F(AnimatorTest, CrossFadeIsNotInterrupted)
{
    Animator& animator = Make(R"(
parameter Go bool
parameter Back bool
layer Base
  state A
    clip hold_0
  state B
    clip hold_90
  transition A -> B
    when Go
    duration 0.25
  transition B -> A
    when Back
    duration 0
)");
    animator.SetBool("Go", true);
    animator.Advance(0.0f);
    animator.SetBool("Back", true);
    // 0.2 of the 0.25 s have passed. Back is set and its transition has no duration, yet it has to
    // wait for the fade.
    animator.Advance(0.2f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "B");
    EXPECT_TRUE(animator.IsInTransition(0));
    // Brings the total to 0.3 s. Ending the fade and leaving B both happen in this one step.
    animator.Advance(0.1f); // the fade ends, then B's transitions are tried
    EXPECT_EQ(animator.GetCurrentStateName(0), "A");
}

TEST_F(AnimatorTest, PlayAndCrossFadeByName)
{
    Animator& animator = Make(s_TwoStates);
    // Takes effect at once, without a step, and starts the state at the given time.
    animator.Play("B", 0, 0.5f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "B");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateTime(0), 0.5f);
    // Half of the 0.2 s fade passes in the next step, so the spine is midway between 90 and 0.
    animator.CrossFade("A", 0.2f);
    animator.Advance(0.1f);
    EXPECT_NEAR(LocalYaw(m_Spine), 45.0f, 1e-2f);
}

TEST_F(AnimatorTest, BlendStateMixesTheTwoEnclosingMotions)
{
    Animator& animator = Make(R"(
parameter RunVelocity float
layer Base
  state Move
    blend RunVelocity
    motion hold_0 0
    motion hold_90 1
)");
    // Values between the two motions mix them in proportion, so 0.25 gives a quarter of 90. Values
    // outside their range hold the nearer motion: -1 plays the first alone and 3 the second.
    for (const auto& [value, yaw] : {std::pair{0.5f, 45.0f}, {0.25f, 22.5f}, {-1.0f, 0.0f}, {3.0f, 90.0f}})
    {
        animator.SetFloat("RunVelocity", value);
        animator.Advance(0.02f);
        EXPECT_NEAR(LocalYaw(m_Spine), yaw, 1e-2f) << "RunVelocity " << value;
    }
}

// The clip of Upper turns both bones, but its mask lets only the arm through. Events has no
// weight, so its clip shows neither in the pose nor in the events until a test raises it.
constexpr std::string_view s_Layers = R"(
layer Base
  state Hold
    clip hold_0
layer Upper
  weight 0.5
  mask Arm
  state Turn
    clip hold_90
layer Events
  weight 0
  state Loop
    clip cycle
)";

TEST_F(AnimatorTest, LayerOverridesByWeightOnlyInsideItsMask)
{
    Animator& animator = Make(s_Layers);
    EXPECT_EQ(animator.LayerCount(), 3);
    EXPECT_EQ(animator.GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator.GetLayerIndex("Lower"), -1);
    animator.Advance(0.02f);
    EXPECT_NEAR(LocalYaw(m_Spine), 0.0f, 1e-3f); // outside the mask
    // The base holds the arm at 0 and the upper layer at 90, so a weight of 0.5 lands halfway.
    EXPECT_NEAR(LocalYaw(m_Arm), 45.0f, 1e-2f);

    animator.SetLayerWeight(1, 1.0f);
    animator.Advance(0.02f);
    EXPECT_NEAR(LocalYaw(m_Arm), 90.0f, 1e-3f);
    animator.SetLayerWeight(1, -3.0f); // clamped to 0
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.0f);
    // The arm goes back to the base layer's 0, so layers are blended afresh each step and nothing
    // of the earlier 90 remains.
    animator.Advance(0.02f);
    EXPECT_NEAR(LocalYaw(m_Arm), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, LayerLeavesBonesItsClipsDoNotAnimateToTheLayersBelow)
{
    Animator& animator = Make(R"(
layer Base
  state Hold
    clip hold_90
layer Upper
  state Arm
    clip arm_40
)");
    animator.Advance(0.02f);
    // Upper has no mask and still leaves the spine alone, because arm_40 has no curve for it.
    EXPECT_NEAR(LocalYaw(m_Spine), 90.0f, 1e-3f);
    EXPECT_NEAR(LocalYaw(m_Arm), 40.0f, 1e-3f);
}

TEST_F(AnimatorTest, BonesNoClipAnimatesAreNeverWritten)
{
    Transform& hand = m_Scene.CreateGameObject("Hand", &m_Arm).GetTransform();
    // Hand appears in no clip, so both its position and its rotation have to come through the step
    // unchanged.
    hand.SetLocalPositionAndRotation({0.0f, 0.3f, 0.0f}, Math::Euler(10.0f, 0.0f, 0.0f));
    m_Spine.SetLocalPosition({0.0f, 1.0f, 0.0f});
    Animator& animator = Make(s_TwoStates);
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(hand.LocalPosition().y, 0.3f);
    EXPECT_LT(Math::Angle(hand.LocalRotation(), Math::Euler(10.0f, 0.0f, 0.0f)), 1e-3f);
    EXPECT_FLOAT_EQ(m_Spine.LocalPosition().y, 1.0f); // rotations only: the position is left alone
}

TEST_F(AnimatorTest, EventsOncePerLoopEvenAcrossBigSteps)
{
    Animator& animator = Make("layer Base\nstate Loop\nclip cycle\n");
    // The twenty steps add up to 2.0 only roughly in floating point. That does no harm, because
    // the events at 0.25 and 0.75 lie well away from the seam.
    for (int i = 0; i < 20; ++i)
        animator.Advance(0.1f); // two loops in small steps
    EXPECT_THAT(m_Events, ElementsAre("Quarter", "ThreeQuarters", "Quarter", "ThreeQuarters"));
    m_Events.clear();
    animator.Advance(1.1f); // 2.0 -> 3.1 passes 2.25 and 2.75
    animator.Advance(0.2f); // 3.1 -> 3.3 passes 3.25
    EXPECT_THAT(m_Events, ElementsAre("Quarter", "ThreeQuarters", "Quarter"));
}

TEST_F(AnimatorTest, EventsComeOnlyFromLayersWithWeight)
{
    Animator& animator = Make(s_Layers);
    // The layer's time runs although it has no weight. It passes Quarter here, and that event is
    // dropped rather than kept for later.
    animator.Advance(0.5f);
    EXPECT_THAT(m_Events, IsEmpty());
    animator.SetLayerWeight(2, 0.1f);
    // Goes from 0.5 to 1.0, so only ThreeQuarters is passed. Even a small weight is enough to
    // deliver it.
    animator.Advance(0.5f);
    EXPECT_THAT(m_Events, ElementsAre("ThreeQuarters"));
}

TEST_F(AnimatorTest, EventsOfBothSidesOfACrossFade)
{
    Animator& animator = Make(R"(
parameter Go bool
layer Base
  state Swing
    clip swing
  state Loop
    clip cycle
  transition Swing -> Loop
    when Go
    duration 0.5
)");
    animator.Advance(0.1f);
    animator.SetBool("Go", true);
    animator.Advance(0.0f);
    // The swing moves from 0.1 to 0.45 s and passes its event at 0.4. The loop moves from 0 to
    // 0.35 and passes 0.25. Both are still in the 0.5 s fade, and the outgoing state's events come
    // first.
    animator.Advance(0.35f); // the swing fading out passes its strike, the loop its quarter
    EXPECT_THAT(m_Events, ElementsAre("Hit", "Quarter"));
}

// Each kind of mistake is made through a different call, and those repeated must not repeat the
// warning. None of them may change a parameter or the current state.
TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndIgnored)
{
    LogCapture log;
    Animator& animator = Make(s_TwoStates);
    animator.SetFloat("Speed", 1.0f);
    animator.SetFloat("Speed", 2.0f);
    // Reading an unknown parameter gives 0, and setting it did not create it.
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    animator.SetFloat("Go", 1.0f); // a bool, not a float
    animator.SetFloat("Go", 1.0f);
    EXPECT_FALSE(animator.GetBool("Go"));
    animator.Play("Dance");
    animator.SetLayerWeight(4, 1.0f);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "A");
    EXPECT_THAT(log.Texts(LogLevel::Warning),
                ElementsAre("Animator on 'Character': controller 'test' has no parameter 'Speed'",
                            "Animator on 'Character': parameter 'Go' is a bool, so SetFloat does not apply",
                            "Animator on 'Character': layer 'Base' has no state 'Dance'",
                            "Animator on 'Character': no layer 4 (it has 1)"));
}

TEST_F(AnimatorTest, WithoutAControllerNothingHappens)
{
    LogCapture log;
    // Added directly and not through Make, which would give it a controller.
    Animator& animator = m_Character.AddComponent<Animator>();
    animator.SetTrigger("Attack");
    animator.Advance(0.1f);
    EXPECT_EQ(animator.LayerCount(), 0);
    EXPECT_THAT(log.Texts(LogLevel::Warning),
                ElementsAre("Animator on 'Character': no controller, so SetTrigger 'Attack' is ignored"));
}

TEST_F(AnimatorTest, MissingBonesAreReportedWhenBinding)
{
    LogCapture log;
    // The missing bone comes first in the clip, so the test also shows that it does not keep the
    // bone after it from moving.
    m_Clips.Add("tail", ClipFromText("bone Tail\nrotation 0 0 10 0\nbone Spine\nrotation 0 0 10 0\n"));
    Animator& animator = Make("layer Base\nstate Wag\nclip tail\n");
    animator.Advance(0.1f);
    EXPECT_NEAR(LocalYaw(m_Spine), 10.0f, 1e-3f);
    EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre("Animator on 'Character': no bone Tail below it"));
}

TEST_F(AnimatorTest, BonesAreFoundThroughTheAvatarOrByPath)
{
    // Torso through the avatar; the arm by a path that starts below the animator's object, at Spine.
    m_Clips.Add("named", ClipFromText("bone Torso\nrotation 0 0 10 0\nbone Spine/Arm\nrotation 0 0 20 0\n"));
    auto avatar = std::make_shared<Avatar>();
    // The avatar gives the full path from the character, while the clip just uses the name on the
    // left. That name need not match any object in the scene.
    avatar->Bones.push_back({"Torso", "Body/Spine"});
    Animator& animator = m_Character.AddComponent<Animator>();
    animator.SetAvatar(avatar);
    animator.SetController(ControllerFromText("layer Base\nstate S\nclip named\n", m_Clips));
    animator.Advance(0.1f);
    EXPECT_NEAR(LocalYaw(m_Spine), 10.0f, 1e-3f);
    EXPECT_NEAR(LocalYaw(m_Arm), 20.0f, 1e-3f);
}

TEST_F(AnimatorTest, RebindAfterASkinSwapKeepsTheMotion)
{
    // The skin holds the bones; the character swaps it for a new one with the same names.
    GameObject& oldSkin = m_Scene.CreateGameObject("Skin", &m_Character.GetTransform());
    m_Scene.CreateGameObject("Neck", &oldSkin.GetTransform());
    m_Clips.Add("nod",
                ClipFromText("length 1\nloop true\nbone Neck\nrotation 0 0 0 0\nrotation 0.5 0 80 0\n"));
    Animator& animator = Make("parameter Speed float 2\nlayer Base\nstate Nod\nclip nod\n");
    // State time is 0.1 from here, and it goes on counting through the swap and the rebind.
    animator.Advance(0.1f);

    // Removes the old bones right away, so the next step runs with an animator whose bone no
    // longer exists.
    m_Scene.DestroyImmediate(oldSkin);
    GameObject& newSkin = m_Scene.CreateGameObject("Skin", &m_Character.GetTransform());
    Transform& newNeck = m_Scene.CreateGameObject("Neck", &newSkin.GetTransform()).GetTransform();
    animator.Advance(0.1f); // the old bones are gone: nothing is written, nothing breaks
    // A bone with the right name is in place, but the animator does not look for it until Rebind
    // is called.
    EXPECT_NEAR(LocalYaw(newNeck), 0.0f, 1e-3f);

    animator.Rebind();
    animator.Advance(0.05f);
    EXPECT_EQ(animator.GetCurrentStateName(0), "Nod");
    // The steps of 0.1, 0.1 and 0.05 s add up to 0.25, including the one without bones. That is
    // half of the turn to 80 degrees, hence the 40 below.
    EXPECT_NEAR(animator.GetCurrentStateTime(0), 0.25f, 1e-5f);
    EXPECT_NEAR(LocalYaw(newNeck), 40.0f, 1e-2f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.0f);
}

TEST_F(AnimatorTest, RebindInTheFrameOfASkinSwapSkipsTheOutgoingSkin)
{
    // The outgoing skin is destroyed the usual, deferred way and still hangs in the tree, ahead of
    // the new one, when the animator rebinds in the same frame.
    GameObject& oldSkin = m_Scene.CreateGameObject("Skin", &m_Character.GetTransform());
    m_Scene.CreateGameObject("Neck", &oldSkin.GetTransform());
    m_Clips.Add("tilt", ClipFromText("bone Neck\nrotation 0 0 30 0\n"));
    Animator& animator = Make("layer Base\nstate Tilt\nclip tilt\n");
    animator.Advance(0.1f);

    // No engine frame runs in this test, so the deferred removal has not happened by the time of
    // the rebind, and two bones called Neck hang below the character.
    m_Scene.Destroy(oldSkin);
    GameObject& newSkin = m_Scene.CreateGameObject("Skin", &m_Character.GetTransform());
    Transform& newNeck = m_Scene.CreateGameObject("Neck", &newSkin.GetTransform()).GetTransform();
    animator.Rebind();
    animator.Advance(0.1f);
    // Only the new bone is checked: had the search taken the first Neck in the tree, this one
    // would still be at 0.
    EXPECT_NEAR(LocalYaw(newNeck), 30.0f, 1e-3f);
}

} // namespace
} // namespace Lumo::Engine::Tests
