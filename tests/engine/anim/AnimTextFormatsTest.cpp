/*
 * Feeds short texts to the clip, controller and avatar readers and checks the parsed values or the
 * exact error message. Each reader gets the text and a file name to use in messages, and reports
 * failure by returning an empty optional and filling the error object. One test per format reads a
 * good text that uses most of its keywords. The bad texts sit in tables, one mistake per entry,
 * and run through a parameterized test for each reader. No files are touched, so references to
 * clips are just names here.
 */
#include "engine/anim/AvatarReader.h"
#include "engine/anim/ClipReader.h"
#include "engine/anim/ControllerReader.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{

// One row of an error table. Both pointers refer to string literals, which outlive the test run.
struct ErrorCase
{
    // A whole input text; its lines are counted from 1, blank and comment lines included.
    const char* Text;
    // The complete message, written as file name, line and reason, so a change of wording in a
    // reader has to be repeated here.
    const char* Error;
};

TEST(ClipReaderTest, ReadsAClip)
{
    // The text mixes in what the reader must skip: a comment line, a comment behind values,
    // indentation and repeated spaces.
    AnimTextError error;
    const std::optional<AnimationClip> clip = ClipReader::Parse(R"(# a swing
length 1.2
loop true
bone RightArm
  rotation 0.0  -80 0 10
  rotation 0.45  40 0 10   # the strike
  position 0.0   0 1.4 0
bone Body/Spine
  rotation 0.3  0 15 0
event 0.45 HitCreated
)",
                                                                "swing.clip", error);
    ASSERT_TRUE(clip.has_value()) << error.ToString();
    EXPECT_FLOAT_EQ(clip->Length(), 1.2f);
    EXPECT_TRUE(clip->IsLooping());
    ASSERT_EQ(clip->Curves().size(), 2u);
    // Keys belong to the latest bone line above them, and the curves keep the order of the file.
    const AnimationClip::Curve& arm = clip->Curves()[0];
    EXPECT_EQ(arm.Bone, "RightArm");
    ASSERT_EQ(arm.Rotations.size(), 2u);
    EXPECT_FLOAT_EQ(arm.Rotations[1].Time, 0.45f);
    // The three numbers after the time are Euler angles in degrees. Comparing by angle leaves room
    // for rounding in the conversion.
    EXPECT_LT(Math::Angle(arm.Rotations[0].Value, Math::Euler(-80.0f, 0.0f, 10.0f)), 1e-3f);
    // The position key at 0 stands below a rotation key at 0.45 and is accepted, because time
    // order is kept separately for rotations and positions.
    ASSERT_EQ(arm.Positions.size(), 1u);
    EXPECT_FLOAT_EQ(arm.Positions[0].Value.y, 1.4f);
    EXPECT_EQ(clip->Curves()[1].Bone, "Body/Spine");
    ASSERT_EQ(clip->Events().size(), 1u);
    EXPECT_EQ(clip->Events()[0].Name, "HitCreated");
}

TEST(ClipReaderTest, WithoutLengthOrLoopTheClipLastsToItsLastKeyOnce)
{
    AnimTextError error;
    const std::optional<AnimationClip> clip =
        ClipReader::Parse("bone A\nrotation 0 0 0 0\nrotation 0.8 0 10 0\nevent 0.9 Late\n", "a.clip", error);
    ASSERT_TRUE(clip.has_value()) << error.ToString();
    // The event at 0.9 sets the length, not the last rotation key at 0.8: events count as keys
    // here.
    EXPECT_FLOAT_EQ(clip->Length(), 0.9f);
    EXPECT_FALSE(clip->IsLooping());
}

class ClipReaderErrorTest : public ::testing::TestWithParam<ErrorCase>
{
};

// Needs both an empty result and the full message, which carries the file name passed to Parse.
TEST_P(ClipReaderErrorTest, NamesFileAndLine)
{
    AnimTextError error;
    EXPECT_FALSE(ClipReader::Parse(GetParam().Text, "anim/idle.clip", error).has_value());
    EXPECT_EQ(error.ToString(), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipReaderErrorTest,
    ::testing::Values(
        ErrorCase{"rotation 0 0 0 0\n", "anim/idle.clip:1: 'rotation' needs a 'bone' line before it"},
        ErrorCase{"bone A\nrotation 0 1 2\n", "anim/idle.clip:2: 'rotation' takes 4 arguments, found 3"},
        ErrorCase{"bone A\nposition 0 x 0 0\n", "anim/idle.clip:2: 'position': expected a number, found 'x'"},
        ErrorCase{"bone A\nrotation 0 nan 0 0\n",
                  "anim/idle.clip:2: 'rotation': expected a number, found 'nan'"},
        ErrorCase{
            "bone A\nrotation 0.5 0 0 0\nrotation 0.5 1 0 0\n",
            "anim/idle.clip:3: rotation keys of bone 'A' must be in increasing time order: 0.5 does not come "
            "after 0.5"},
        ErrorCase{"length 1\nbone A\nrotation 0 0 0 0\nrotation 2 0 0 0\n",
                  "anim/idle.clip:4: time 2 lies past the clip's length of 1 (line 1)"},
        ErrorCase{"loop maybe\n", "anim/idle.clip:1: 'loop': expected true or false, found 'maybe'"},
        ErrorCase{"length 1\n\nlength 2\n", "anim/idle.clip:3: 'length' is given twice (first at line 1)"},
        ErrorCase{"length 0\n", "anim/idle.clip:1: 'length' must be positive, found 0"},
        ErrorCase{"bone A\nrotation 0 0 0 0\nbone A\n",
                  "anim/idle.clip:3: bone 'A' already has its keys at line 1"},
        ErrorCase{"# comment\n\nbone A\nbone B\nrotation 0 0 0 0\n",
                  "anim/idle.clip:3: bone 'A' has no keys"},
        ErrorCase{"event -1 Hit\n", "anim/idle.clip:1: 'event': a time cannot be negative (-1)"},
        ErrorCase{"event 1\n", "anim/idle.clip:1: 'event' takes 2 arguments, found 1"},
        ErrorCase{"jump 1\n", "anim/idle.clip:1: unknown keyword 'jump' (expected length, loop, bone, "
                              "rotation, position or event)"}));

TEST(ControllerReaderTest, ReadsAController)
{
    AnimTextError error;
    const std::optional<AnimatorController> controller =
        ControllerReader::Parse(R"(
parameter Run bool true
parameter RunVelocity float 0.5
parameter FinishIndex int 3
parameter Finish trigger

layer BaseLayer
  ikpass
  state Idle
    clip idle
  state Run
    blend RunVelocity
    motion walk 0
    motion run 1
    speed 1.5
  default Run
  transition Idle -> Run
    when Run
    when RunVelocity > 0.1
    duration 0.15
  transition AnyState -> Idle
    when Finish
    when FinishIndex != 2
    when not Run
    self
  transition Run -> Idle
    exit 0.75
    offset 0.5
layer Upper
  weight 0
  mask Spine LeftArm
  state Aim
    clip aim
)",
                                "shooter.controller", "shooter", error);
    // Stops here on a parse error and prints it, since everything below reads the controller.
    ASSERT_TRUE(controller.has_value()) << error.ToString();
    EXPECT_EQ(controller->Name, "shooter");
    // Each default goes to the field of its own type; the trigger is declared without one.
    ASSERT_EQ(controller->Parameters.size(), 4u);
    EXPECT_EQ(controller->Parameters[0].Type, AnimatorParameterType::Bool);
    EXPECT_TRUE(controller->Parameters[0].DefaultBool);
    EXPECT_FLOAT_EQ(controller->Parameters[1].DefaultFloat, 0.5f);
    EXPECT_EQ(controller->Parameters[2].DefaultInt, 3);
    EXPECT_EQ(controller->Parameters[3].Type, AnimatorParameterType::Trigger);

    ASSERT_EQ(controller->Layers.size(), 2u);
    const AnimatorLayer& base = controller->Layers[0];
    EXPECT_TRUE(base.IKPass);
    // The default line wins over the order of the states: Idle is declared first.
    EXPECT_EQ(base.DefaultState, "Run");
    ASSERT_EQ(base.States.size(), 2u);
    EXPECT_EQ(base.States[0].Clip, "idle");
    // A state takes either one clip or a blend: here the parameter chooses between walk at 0 and
    // run at 1.
    EXPECT_EQ(base.States[1].BlendParameter, "RunVelocity");
    ASSERT_EQ(base.States[1].BlendMotions.size(), 2u);
    EXPECT_EQ(base.States[1].BlendMotions[1].Clip, "run");
    EXPECT_FLOAT_EQ(base.States[1].BlendMotions[1].Threshold, 1.0f);
    EXPECT_FLOAT_EQ(base.States[1].Speed, 1.5f);

    ASSERT_EQ(base.Transitions.size(), 3u);
    // A bare name in a when line means the parameter must be set, and a comparison fills Mode and
    // Threshold. Without an exit line the transition has no exit time.
    const AnimatorTransition& toRun = base.Transitions[0];
    EXPECT_EQ(toRun.From, "Idle");
    EXPECT_EQ(toRun.To, "Run");
    EXPECT_FALSE(toRun.HasExitTime);
    EXPECT_FLOAT_EQ(toRun.Duration, 0.15f);
    ASSERT_EQ(toRun.Conditions.size(), 2u);
    EXPECT_EQ(toRun.Conditions[0].Mode, AnimatorConditionMode::If);
    EXPECT_EQ(toRun.Conditions[1].Mode, AnimatorConditionMode::Greater);
    EXPECT_FLOAT_EQ(toRun.Conditions[1].Threshold, 0.1f);
    // AnyState is not a declared state but a reserved source name, compared here with the constant
    // for it. The self line allows the transition to enter the state that is already playing.
    const AnimatorTransition& any = base.Transitions[1];
    EXPECT_EQ(any.From, AnimatorTransition::AnyState);
    EXPECT_TRUE(any.CanTransitionToSelf);
    ASSERT_EQ(any.Conditions.size(), 3u);
    EXPECT_EQ(any.Conditions[1].Mode, AnimatorConditionMode::NotEquals);
    EXPECT_EQ(any.Conditions[2].Mode, AnimatorConditionMode::IfNot);
    EXPECT_EQ(any.Conditions[2].Parameter, "Run");
    // A single exit line sets both the flag and the time.
    const AnimatorTransition& back = base.Transitions[2];
    EXPECT_TRUE(back.HasExitTime);
    EXPECT_FLOAT_EQ(back.ExitTime, 0.75f);
    EXPECT_FLOAT_EQ(back.Offset, 0.5f);

    const AnimatorLayer& upper = controller->Layers[1];
    EXPECT_FLOAT_EQ(upper.Weight, 0.0f);
    // The mask is kept as the names in the text. The reader has no rig to look them up in, so
    // whether such bones exist is not checked here.
    EXPECT_EQ(upper.Mask, (std::vector<std::string>{"Spine", "LeftArm"}));
}

class ControllerReaderErrorTest : public ::testing::TestWithParam<ErrorCase>
{
};

// The file name and the controller name are separate arguments; only the file name shows up in the
// message.
TEST_P(ControllerReaderErrorTest, NamesFileAndLine)
{
    AnimTextError error;
    EXPECT_FALSE(ControllerReader::Parse(GetParam().Text, "gun.controller", "gun", error).has_value());
    EXPECT_EQ(error.ToString(), GetParam().Error);
}

// Covers lines without their owner (a state without a layer, a clip without a state, a when
// without a transition), wrong argument counts and bad values. A whole number is not rounded, so
// 1.5 is refused for an int. The texts with A -> B declare neither state, yet the error is about
// the when line, so the reader does not look for the states before it gets there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerReaderErrorTest,
    ::testing::Values(
        ErrorCase{"state Idle\n", "gun.controller:1: 'state' needs a 'layer' line before it"},
        ErrorCase{"weight 1\n", "gun.controller:1: 'weight' needs a 'layer' line before it"},
        ErrorCase{"layer L\nclip idle\n",
                  "gun.controller:2: 'clip' belongs to a state: it needs a 'state' line above it"},
        ErrorCase{"layer L\nstate S\nwhen Go\n",
                  "gun.controller:3: 'when' belongs to a transition: it needs a 'transition' line above it"},
        ErrorCase{
            "parameter P vector\n",
            "gun.controller:1: parameter 'P': unknown type 'vector' (expected float, int, bool or trigger)"},
        ErrorCase{"parameter T trigger true\n", "gun.controller:1: parameter 'T': a trigger has no default"},
        ErrorCase{"parameter P int 1.5\n",
                  "gun.controller:1: 'parameter': expected a whole number, found '1.5'"},
        ErrorCase{"parameter P\n", "gun.controller:1: 'parameter' takes 2 to 3 arguments, found 1"},
        ErrorCase{"layer L\ntransition A B\n", "gun.controller:2: 'transition' expects 'From -> To'"},
        ErrorCase{"layer L\ntransition A -> B\nwhen P >= 1\n",
                  "gun.controller:3: 'when': unknown comparison '>=' (expected >, <, == or !=)"},
        ErrorCase{"layer L\ntransition A -> B\nwhen P > x\n",
                  "gun.controller:3: 'when': expected a number, found 'x'"},
        ErrorCase{"layer L\ntransition A -> B\nwhen P is very set\n",
                  "gun.controller:3: 'when' expects 'P', 'not P' or 'P <comparison> <value>'"},
        ErrorCase{"layer L\nstate S\nmotion run\n", "gun.controller:3: 'motion' takes 2 arguments, found 1"},
        ErrorCase{"bogus\n", "gun.controller:1: unknown keyword 'bogus'"}));

// A limb line lists upper bone, lower bone and end bone in that order, by bone name and not by
// path.
TEST(AvatarReaderTest, ReadsBonesAndLimbs)
{
    AnimTextError error;
    const std::optional<Avatar> avatar = AvatarReader::Parse(R"(
bone Hips Body/Hips
bone UpperArm Body/Hips/Arm
bone LowerArm Body/Hips/Arm/Fore
bone Hand Body/Hips/Arm/Fore/Hand
limb RightHand UpperArm LowerArm Hand
)",
                                                             "humanoid.avatar", "humanoid", error);
    ASSERT_TRUE(avatar.has_value()) << error.ToString();
    EXPECT_EQ(avatar->Name, "humanoid");
    ASSERT_EQ(avatar->Bones.size(), 4u);
    EXPECT_EQ(avatar->Bones[1].Path, "Body/Hips/Arm");
    EXPECT_EQ(avatar->Limb(AvatarIKGoal::RightHand).Lower, "LowerArm");
    // A limb the text leaves out is still there to ask for, but reports that it is not set.
    EXPECT_FALSE(avatar->Limb(AvatarIKGoal::LeftHand).IsSet());
}

class AvatarReaderErrorTest : public ::testing::TestWithParam<ErrorCase>
{
};

// The same check as for the other two formats: no avatar comes back and the message matches to the
// letter.
TEST_P(AvatarReaderErrorTest, NamesFileAndLine)
{
    AnimTextError error;
    EXPECT_FALSE(AvatarReader::Parse(GetParam().Text, "rig.avatar", "rig", error).has_value());
    EXPECT_EQ(error.ToString(), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AvatarReaderErrorTest,
    ::testing::Values(
        ErrorCase{"bone A a\nbone A b\n", "rig.avatar:2: bone 'A' is declared twice"},
        ErrorCase{"bone A a\nlimb LeftHand A A B\n",
                  "rig.avatar:2: limb 'LeftHand': 'B' is not a bone declared above"},
        ErrorCase{"bone A a\nlimb Tail A A A\n",
                  "rig.avatar:2: unknown limb 'Tail' (expected LeftFoot, RightFoot, LeftHand or RightHand)"},
        ErrorCase{"bone A a\nlimb LeftFoot A A A\nlimb LeftFoot A A A\n",
                  "rig.avatar:3: limb 'LeftFoot' is declared twice"},
        ErrorCase{"hips A\n", "rig.avatar:1: unknown keyword 'hips' (expected bone or limb)"}));

} // namespace
} // namespace Lumo::Engine::Tests
