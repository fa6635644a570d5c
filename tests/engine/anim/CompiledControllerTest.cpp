/*
 * Checks the step that turns a parsed animator controller into its index-based form. The fixture
 * fills a clip library with three small clips that the controller texts name. One test compiles a
 * good controller and reads back its indexes and bone table. The parameterised suite feeds in
 * broken controllers that still parse, and compares the whole list of problem texts, so the
 * wording, field path and order of the problems are part of what is pinned here.
 */
#include "engine/anim/CompiledController.h"

#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ControllerReader.h"
#include "tests/engine/anim/AnimTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;

class CompiledControllerTest : public ::testing::Test
{
protected:
    // Runs again before each test, so no test sees clips changed by another. The clip names are
    // what the controller texts refer to; a name not added here, such as "nope", is an unknown
    // clip.
    CompiledControllerTest()
    {
        m_Clips.Add("spine", ClipFromText("bone Spine\nrotation 0 0 0 0\n"));
        // Arm is listed before Spine on purpose of the remapping check: the compiled bone table
        // has Spine first, so the clip's own bone order and the table's order differ. Arm is also
        // the bone with a position curve, which tells AnimatesPosition from AnimatesRotation.
        m_Clips.Add(
            "arm",
            ClipFromText("bone Arm\nrotation 0 0 0 0\nposition 0 1 0 0\nbone Spine\nrotation 0 0 0 0\n"));
        // The one clip here that declares a loop. Blending it with "spine" gives the mix of
        // looping and play-once clips that the compiler must refuse.
        m_Clips.Add("cycle", ClipFromText("loop true\nbone Spine\nrotation 0 0 0 0\n"));
    }

    // Parses the text, compiles it and returns the problems as text in the order they were
    // reported. It is meant for text that parses but does not compile: a parse failure is recorded
    // as a test failure and gives an empty list.
    std::vector<std::string> Errors(std::string_view i_Text) const
    {
        AnimTextError error;
        const std::optional<AnimatorController> controller = ControllerReader::Parse(i_Text, "x", "x", error);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The test carries on after a failure, hence the check of the optional
        // before it is dereferenced.
        EXPECT_TRUE(controller.has_value()) << error.ToString();
        std::vector<AssetProblem> problems;
        if (controller)
        {
            // Reporting problems is not enough, the compiler must also hand back no controller.
            // The name passed here is the prefix of each expected text below.
            EXPECT_EQ(CompiledController::Compile(*controller, m_Clips, "axe.controller", problems), nullptr);
        }
        std::vector<std::string> errors;
        for (const AssetProblem& problem : problems)
            errors.push_back(problem.ToString());
        return errors;
    }

    ClipLibrary m_Clips;
};

TEST_F(CompiledControllerTest, ResolvesNamesToIndexesAndGathersBones)
{
    // Indexes follow the order of declaration, counted from 0: Run is parameter 0 and Attack 1,
    // Base is layer 0 and Upper 1, Idle is state 0 and Swing 1 within Base. The transitions of
    // Base are 0 (AnyState to Swing), 1 (Idle to Swing) and 2 (Swing to Idle). Reordering lines in
    // this text changes the numbers expected below.
    const std::shared_ptr<const CompiledController> controller = ControllerFromText(R"(
parameter Run bool
parameter Attack trigger
layer Base
  state Idle
    clip spine
  state Swing
    clip arm
  transition AnyState -> Swing
    when Attack
  transition Idle -> Swing
    when Run
  transition Swing -> Idle
    exit 1
layer Upper
  state Aim
    clip arm
)",
                                                                                    m_Clips);
    // Fatal, since the lines below dereference the controller.
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->ParameterIndex("Attack"), 1);
    EXPECT_EQ(controller->ParameterIndex("Nope"), -1);
    EXPECT_EQ(controller->LayerIndex("Upper"), 1);
    EXPECT_EQ(controller->StateIndex(0, "Swing"), 1);
    // Layer 5 does not exist; the lookup answers -1 just as it does for an unknown name, although
    // "Swing" is a valid state of layer 0.
    EXPECT_EQ(controller->StateIndex(5, "Swing"), -1);

    const CompiledController::Layer& base = controller->Layers()[0];
    // A layer keeps its transitions in one list, and the states hold indexes into it. Transition 0
    // leaves from AnyState, so it is listed on the layer and not under Idle or Swing; 1 belongs to
    // Idle and 2 to Swing.
    EXPECT_THAT(base.AnyStateTransitions, ElementsAre(0));
    EXPECT_THAT(base.States[0].Transitions, ElementsAre(1));
    EXPECT_THAT(base.States[1].Transitions, ElementsAre(2));
    // AnyState is not a real state, so it has no index and From holds -1. Code that indexes States
    // with From has to check for that first.
    EXPECT_EQ(base.Transitions[0].From, -1);
    EXPECT_EQ(base.Transitions[0].To, 1);
    EXPECT_EQ(base.Transitions[1].Conditions[0].Parameter, 0);

    // One bone table for every clip: Spine turns in all, Arm also moves.
    ASSERT_EQ(controller->Bones().size(), 2u);
    EXPECT_EQ(controller->Bones()[0].Name, "Spine");
    EXPECT_TRUE(controller->Bones()[0].AnimatesRotation);
    EXPECT_FALSE(controller->Bones()[0].AnimatesPosition);
    EXPECT_EQ(controller->Bones()[1].Name, "Arm");
    EXPECT_TRUE(controller->Bones()[1].AnimatesPosition);
    // Maps each bone of the clip to its place in the controller's table: the clip lists Arm, then
    // Spine, which are bones 1 and 0. Arm has two curves but one entry, so the mapping goes by
    // bone and not by channel.
    EXPECT_THAT(base.States[1].Motions[0].CurveBones, ElementsAre(1, 0));
}

struct CompileErrorCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold just
    // letters, digits or underscores.
    const char* Name;
    const char* Text;
    // The complete list, in the order of reporting. A second problem caused by the same text has
    // to be listed too.
    std::vector<std::string> Errors;
};

class CompiledControllerErrorTest : public CompiledControllerTest,
                                    public ::testing::WithParamInterface<CompileErrorCase>
{
};

TEST_P(CompiledControllerErrorTest, NamesSourceFieldAndProblem)
{
    // Compares whole vectors, so a missing, extra, reordered or reworded problem fails the case.
    EXPECT_EQ(Errors(GetParam().Text), GetParam().Errors);
}

// Each text is kept valid apart from what its case tests, so that no other problem joins the list.
// Positions in the field paths count from 0: two blend motions with threshold 1 are reported at
// BlendMotions[1], as equal thresholds do not increase. Cases with several problems show that
// compiling goes on after the first one, for example from a duplicate parameter to a duplicate
// layer. An exit time alone lets a named state leave, but from AnyState it is refused and the
// missing condition is reported as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompiledControllerErrorTest,
    ::testing::Values(
        CompileErrorCase{"NoLayers",
                         "parameter A bool\n",
                         {"axe.controller: $.Layers: a controller needs at least one layer"}},
        CompileErrorCase{"EmptyLayer",
                         "layer Base\n",
                         {"axe.controller: $.Layers[0].States: layer 'Base' needs at least one state"}},
        CompileErrorCase{"UnknownClip",
                         "layer Base\nstate Idle\nclip nope\n",
                         {"axe.controller: $.Layers[0].States[0].Clip: clip 'nope' cannot be found"}},
        CompileErrorCase{
            "StateWithoutMotion",
            "layer Base\nstate Idle\n",
            {"axe.controller: $.Layers[0].States[0].Clip: state 'Idle' needs a clip or a blend"}},
        CompileErrorCase{
            "ClipAndBlend",
            "parameter V float\nlayer Base\nstate Idle\nclip spine\nblend V\nmotion spine 0\n",
            {"axe.controller: $.Layers[0].States[0]: a state plays either a clip or a blend, not both"}},
        CompileErrorCase{
            "BlendOnBool",
            "parameter V bool\nlayer Base\nstate Idle\nblend V\nmotion spine 0\n",
            {"axe.controller: $.Layers[0].States[0].BlendParameter: blend parameter 'V' must be a float"}},
        CompileErrorCase{
            "BlendThresholdsOutOfOrder",
            "parameter V float\nlayer Base\nstate Idle\nblend V\nmotion spine 1\nmotion arm 1\n",
            {"axe.controller: $.Layers[0].States[0].BlendMotions[1].Threshold: thresholds must increase: 1 "
             "does not come after 1"}},
        CompileErrorCase{
            "BlendOfLoopingAndOnce",
            "parameter V float\nlayer Base\nstate Idle\nblend V\nmotion spine 0\nmotion cycle 1\n",
            {"axe.controller: $.Layers[0].States[0].BlendMotions: the clips of a blend must all loop or all "
             "play once"}},
        CompileErrorCase{
            "NegativeSpeed",
            "layer Base\nstate Idle\nclip spine\nspeed -1\n",
            {"axe.controller: $.Layers[0].States[0].Speed: speed must be zero or more, found -1"}},
        CompileErrorCase{
            "ReservedStateName",
            "layer Base\nstate AnyState\nclip spine\n",
            {"axe.controller: $.Layers[0].States[0].Name: 'AnyState' is reserved for transitions from any "
             "state"}},
        CompileErrorCase{
            "DuplicateState",
            "layer Base\nstate Idle\nclip spine\nstate Idle\nclip arm\n",
            {"axe.controller: $.Layers[0].States[1].Name: state 'Idle' is declared twice (also States[0])"}},
        CompileErrorCase{
            "DuplicateParameterAndLayer",
            "parameter A bool\nparameter A int\nlayer L\nstate S\nclip spine\nlayer L\nstate S\nclip spine\n",
            {"axe.controller: $.Parameters[1].Name: parameter 'A' is declared twice (also Parameters[0])",
             "axe.controller: $.Layers[1].Name: layer 'L' is declared twice (also Layers[0])"}},
        CompileErrorCase{"UnknownDefaultState",
                         "layer Base\nstate Idle\nclip spine\ndefault Run\n",
                         {"axe.controller: $.Layers[0].DefaultState: no state named 'Run' in layer 'Base'"}},
        CompileErrorCase{"LayerWeightOutOfRange",
                         "layer Base\nweight 1.5\nstate Idle\nclip spine\n",
                         {"axe.controller: $.Layers[0].Weight: weight must be between 0 and 1, found 1.5"}},
        CompileErrorCase{
            "UnknownStatesInTransition",
            "parameter Go bool\nlayer Base\nstate Idle\nclip spine\ntransition Idel -> Rnu\nwhen Go\n",
            {"axe.controller: $.Layers[0].Transitions[0].From: no state named 'Idel' in layer 'Base'",
             "axe.controller: $.Layers[0].Transitions[0].To: no state named 'Rnu' in layer 'Base'"}},
        CompileErrorCase{
            "UnknownConditionParameter",
            "layer Base\nstate Idle\nclip spine\ntransition Idle -> Idle\nwhen Fnish\n",
            {"axe.controller: $.Layers[0].Transitions[0].Conditions[0].Parameter: no parameter named "
             "'Fnish'"}},
        CompileErrorCase{
            "ConditionModeDoesNotFitType",
            "parameter Run bool\nparameter Speed float\nparameter Go trigger\nlayer Base\nstate Idle\nclip "
            "spine\ntransition Idle -> Idle\nwhen Run > 1\nwhen Speed == 2\nwhen not Go\n",
            {"axe.controller: $.Layers[0].Transitions[0].Conditions[0].Mode: Greater cannot test bool "
             "parameter 'Run'",
             "axe.controller: $.Layers[0].Transitions[0].Conditions[1].Mode: Equals cannot test float "
             "parameter 'Speed'",
             "axe.controller: $.Layers[0].Transitions[0].Conditions[2].Mode: IfNot cannot test trigger "
             "parameter 'Go'"}},
        CompileErrorCase{
            "FractionalEquality",
            "parameter Index int\nlayer Base\nstate Idle\nclip spine\ntransition Idle -> Idle\nwhen Index "
            "== 1.5\n",
            {"axe.controller: $.Layers[0].Transitions[0].Conditions[0].Threshold: expected a whole number, "
             "found "
             "1.5"}},
        CompileErrorCase{"TransitionThatWouldLeaveAtOnce",
                         "layer Base\nstate Idle\nclip spine\ntransition Idle -> Idle\nduration 0.1\n",
                         {"axe.controller: $.Layers[0].Transitions[0].Conditions: a transition needs a "
                          "condition or an exit "
                          "time"}},
        CompileErrorCase{
            "AnyStateWithoutCondition",
            "layer Base\nstate Idle\nclip spine\ntransition AnyState -> Idle\nexit 0.5\n",
            {"axe.controller: $.Layers[0].Transitions[0].HasExitTime: a transition from AnyState cannot wait "
             "for an exit time",
             "axe.controller: $.Layers[0].Transitions[0].Conditions: a transition from AnyState needs a "
             "condition"}},
        CompileErrorCase{
            "SelfOnNamedTransition",
            "parameter Go bool\nlayer Base\nstate Idle\nclip spine\ntransition Idle -> Idle\nwhen Go\nself\n",
            {"axe.controller: $.Layers[0].Transitions[0].CanTransitionToSelf: only transitions from AnyState "
             "can restart their state"}},
        CompileErrorCase{
            "NegativeTimes",
            "parameter Go bool\nlayer Base\nstate Idle\nclip spine\ntransition Idle -> Idle\nwhen "
            "Go\nduration -1\noffset -0.5\n",
            {"axe.controller: $.Layers[0].Transitions[0].Duration: duration must be zero or more seconds, "
             "found -1",
             "axe.controller: $.Layers[0].Transitions[0].Offset: offset must be zero or more, found -0.5"}}),
    [](const ::testing::TestParamInfo<CompileErrorCase>& i_Info) { return std::string(i_Info.param.Name); });

} // namespace
} // namespace Lumo::Engine::Tests
