/*
 * Loads clips, controllers, avatars and templates from files the tests write themselves, then
 * checks what comes out and which problems are reported. The fixture registers the components and
 * writes a small matching set of files: the template refers to a controller and an avatar, and the
 * controller to a clip. A test loads the outermost file, which pulls in the ones it names, and
 * reads either the result or the problem list. Files have to be written before the load that needs
 * them.
 */
#include "engine/anim/AimIK.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/engine/assets/AssetFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns the recorded problems into strings in the order they were reported, so that one matcher
// can check wording, order and count together.
std::vector<std::string> ProblemTexts(const AssetDatabase& i_Assets)
{
    std::vector<std::string> texts;
    for (const AssetProblem& problem : i_Assets.Problems())
        texts.push_back(problem.ToString());
    return texts;
}

// The neck turns from 0 to 80 degrees of yaw in 0.5 seconds, so at 0.25 seconds it stands at 40,
// the same moment the Nod event is due.
constexpr std::string_view s_Clip = "length 1\nloop true\nbone Neck\nrotation 0 0 0 0\nrotation 0.5 0 80 0\n"
                                    "event 0.25 Nod\n";
// The clip is named by its path under the asset root. Nod is the layer's one state, so it plays
// without a default or a transition.
constexpr std::string_view s_Controller =
    "parameter Look bool\nlayer Base\nstate Nod\nclip anim/clips/nod.clip\n";
// Maps the clip's bone name Neck to a path that starts below the animator's own object.
constexpr std::string_view s_Avatar = "bone Neck Skin/Neck\n";

// A character template with an animator on its root and an aim chain on its skin.
constexpr std::string_view s_Character = R"({
  "name": "Character",
  "components": [
    {"type": "Animator", "fields": {"m_Controller": "anim/controllers/head.controller",
                                    "m_Avatar": "anim/avatars/head.avatar", "m_UpdateMode": "UnscaledTime"}},
    {"type": "AimIK", "fields": {"m_Bones": [{"Bone": "Skin/Neck", "Weight": 0.5}, {"Bone": "Skin/Neck/Head"}],
                                 "m_AimTransform": "Skin/Neck/Head/Eyes", "m_Weight": 0.75,
                                 "m_MaxAimAngle": 60, "m_TargetPosition": [0, 1, 5]}}],
  "children": [{"name": "Skin", "children": [{"name": "Neck", "children": [
    {"name": "Head", "position": [0, 0.2, 0], "children": [{"name": "Eyes", "position": [0, 0.1, 0.1]}]}]}]}]
})";

class AnimAssetsTest : public ::testing::Test
{
protected:
    AnimAssetsTest()
    {
        // Has to come before a template is loaded, because the JSON names its components by type
        // string. A fixture is built anew for each test, so this call repeats within one process
        // and must tolerate that.
        RegisterAnimationComponents();
        m_Folder.Write("anim/clips/nod.clip", s_Clip);
        m_Folder.Write("anim/controllers/head.controller", s_Controller);
        m_Folder.Write("anim/avatars/head.avatar", s_Avatar);
        m_Folder.Write("templates/Character.json", s_Character);
    }

    // Declared before the scene, so it is destroyed after the objects that use its assets.
    AssetFolder m_Folder;
    Scene m_Scene;
};

TEST_F(AnimAssetsTest, TemplateBringsAnimatorAndAimChainToLife)
{
    const std::shared_ptr<Template> character = m_Folder.Assets().LoadTemplate("templates/Character.json");
    // Checked before the template is dereferenced, so that a failed load shows its problem texts.
    ASSERT_THAT(ProblemTexts(m_Folder.Assets()), IsEmpty());
    GameObject* copy = Instantiate(*character, m_Scene);
    ASSERT_NE(copy, nullptr);

    Animator* animator = copy->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    // The controller text holds no name; head is taken from the file name.
    EXPECT_EQ(animator->Controller()->Name(), "head");
    ASSERT_NE(animator->GetAvatar(), nullptr);
    EXPECT_EQ(animator->GetAvatar()->Name, "head");
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(animator->HasParameter("Look"));
    std::vector<std::string> events;
    // The vector's address is the listener's key and the lambda holds a reference to it, so the
    // animator may advance only while the vector lives.
    animator->AnimationEventListeners.Add(&events,
                                          [&](std::string_view i_Name) { events.emplace_back(i_Name); });
    // One step to 0.25 seconds is half of the way to the key at 0.5, hence 40 of 80 degrees. An
    // event due exactly at the end of the step already fires in it.
    animator->Advance(0.25f);
    EXPECT_NEAR(LocalYaw(*copy->GetTransform().Find("Skin/Neck")), 40.0f, 1e-2f);
    EXPECT_THAT(events, ElementsAre("Nod"));

    AimIK* aim = copy->GetComponent<AimIK>();
    ASSERT_NE(aim, nullptr);
    ASSERT_EQ(aim->Bones().size(), 2u);
    EXPECT_EQ(aim->Bones()[0].Bone.Get(),
              copy->GetTransform().Find("Skin/Neck")); // the copy's, not the prototype's
    EXPECT_FLOAT_EQ(aim->Bones()[0].Weight, 0.5f);
    // The second bone has no Weight in the JSON and keeps the default of 1.
    EXPECT_FLOAT_EQ(aim->Bones()[1].Weight, 1.0f);
    EXPECT_EQ(aim->AimTransform(), copy->GetTransform().Find("Skin/Neck/Head/Eyes"));
    EXPECT_FLOAT_EQ(aim->Weight(), 0.75f);
    EXPECT_FLOAT_EQ(aim->MaxAimAngle(), 60.0f);
    EXPECT_FLOAT_EQ(aim->TargetPosition().z, 5.0f);
}

TEST_F(AnimAssetsTest, ControllerAndAvatarLoadFromJsonToo)
{
    m_Folder.Write("anim/controllers/head.json", R"({
      "Parameters": [{"Name": "Look", "Type": "Bool", "DefaultBool": true}],
      "Layers": [{"Name": "Base", "IKPass": true, "States": [{"Name": "Nod", "Clip": "anim/clips/nod.clip"},
                                                            {"Name": "Still", "Clip": "anim/clips/nod.clip", "Speed": 0}],
                  "Transitions": [{"From": "Nod", "To": "Still", "Duration": 0,
                                   "Conditions": [{"Mode": "IfNot", "Parameter": "Look"}]}]}]})");
    // The limb refers to its bones by Name, not by Path.
    m_Folder.Write("anim/avatars/arm.json", R"({
      "Bones": [{"Name": "Upper", "Path": "A"}, {"Name": "Lower", "Path": "A/B"}, {"Name": "Hand", "Path": "A/B/C"}],
      "RightHand": {"Upper": "Upper", "Lower": "Lower", "End": "Hand"}})");
    // Both files end in .json, so the extension does not tell them apart; the type asked for here
    // does.
    const auto controller = m_Folder.Assets().Load<CompiledController>("anim/controllers/head.json");
    const auto avatar = m_Folder.Assets().Load<Avatar>("anim/avatars/arm.json");
    ASSERT_THAT(ProblemTexts(m_Folder.Assets()), IsEmpty());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Name(), "head");
    EXPECT_TRUE(controller->Parameters()[0].DefaultBool);
    EXPECT_TRUE(controller->Layers()[0].IKPass);
    EXPECT_EQ(controller->Layers()[0].Transitions[0].Conditions[0].Mode, AnimatorConditionMode::IfNot);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->RightHand.End, "Hand");
    EXPECT_EQ(avatar->Bones[2].Path, "A/B/C");
}

TEST_F(AnimAssetsTest, ProblemsNameTheFileAndTheLineOrField)
{
    m_Folder.Write("anim/clips/bad.clip", "loop true\nbone Neck\nrotation 0 0 0\n");
    // Both states name a clip that cannot be used, one malformed and one absent, to show that the
    // first failure does not hide the second.
    m_Folder.Write("anim/controllers/broken.controller",
                   "layer Base\nstate A\nclip anim/clips/bad.clip\nstate B\nclip anim/clips/missing.clip\n");
    m_Folder.Write("anim/controllers/typo.controller", "layer Base\nstate A\nclp anim/clips/nod.clip\n");
    m_Folder.Write("anim/avatars/bad.avatar", "bone Neck\n");
    m_Folder.Write("anim/avatars/pose.json", "{}");
    EXPECT_EQ(m_Folder.Assets().Load<CompiledController>("anim/controllers/broken.controller"), nullptr);
    EXPECT_EQ(m_Folder.Assets().Load<CompiledController>("anim/controllers/typo.controller"), nullptr);
    EXPECT_EQ(m_Folder.Assets().Load<Avatar>("anim/avatars/bad.avatar"), nullptr);
    EXPECT_EQ(m_Folder.Assets().Load<AnimationClip>("anim/avatars/pose.json"), nullptr);
    // The matcher fixes the order too: a clip's own problem comes before that of the controller
    // naming it, because the clip is loaded while the controller is being compiled. Text files are
    // located by line, fields by a path such as $.Layers[0].States[1].Clip.
    EXPECT_THAT(
        ProblemTexts(m_Folder.Assets()),
        ElementsAre(
            "anim/clips/bad.clip: line 3: 'rotation' takes 4 arguments, found 3",
            "anim/clips/missing.clip: $: expected a file here, but there is none",
            "anim/controllers/broken.controller: $.Layers[0].States[0].Clip: clip 'anim/clips/bad.clip' "
            "cannot "
            "be found",
            "anim/controllers/broken.controller: $.Layers[0].States[1].Clip: clip 'anim/clips/missing.clip' "
            "cannot be found",
            "anim/controllers/typo.controller: line 3: unknown keyword 'clp'",
            "anim/avatars/bad.avatar: line 1: 'bone' takes 2 arguments, found 1",
            "anim/avatars/pose.json: $: expected an animation clip: a .clip file"));
}

// One bad value is enough to make the load return null, yet the remaining fields are still
// checked, so three bad values give three problems.
TEST_F(AnimAssetsTest, AimChainValuesOutOfRangeFailTheLoad)
{
    m_Folder.Write("templates/BadAim.json", R"({"name": "Aim", "components": [{"type": "AimIK", "fields": {
      "m_Weight": 1.5, "m_Iterations": 0, "m_Bones": [{"Weight": -1}]}}]})");
    EXPECT_EQ(m_Folder.Assets().LoadTemplate("templates/BadAim.json"), nullptr);
    const std::vector<std::string> problems = ProblemTexts(m_Folder.Assets());
    // Stops the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_THAT(problems[0], ::testing::EndsWith("expected m_Weight between 0 and 1, found 1.5"));
    EXPECT_THAT(problems[1], ::testing::EndsWith("expected m_Iterations of 1 or more, found 0"));
    EXPECT_THAT(problems[2], ::testing::EndsWith("expected every bone Weight between 0 and 1, found -1"));
    EXPECT_THAT(problems[0], ::testing::StartsWith("templates/BadAim.json: $.components[0]"));
}

} // namespace
} // namespace Lumo::Engine::Tests
