/*
 * Plays the shipped animation controllers on a bare bone hierarchy, without physics or an engine
 * loop. A test builds a rig, sets parameters, steps the animator by hand with Advance, then reads
 * the current state, the events fired or a bone's pose. Parameters take effect at the next
 * Advance, so they are set before it. The asset database and the event list are shared by all rigs
 * of one test, which is why load problems are checked up front and events are cleared between
 * runs.
 */
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/anim/AnimTestSupport.h"

#include <filesystem>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The game's own animation data under assets/anim: every controller loads and compiles against
// the clip library, carries exactly the parameter and layer names game code addresses, and plays
// on a rig built from the humanoid avatar.
class AnimContentTest : public ::testing::Test
{
protected:
    AnimContentTest()
    {
        RegisterAnimationComponents();
        m_Assets.SetLogsProblems(false);
        // Rig walks this avatar's bones, so it must have loaded before a rig can be built.
        m_Avatar = m_Assets.Load<Avatar>("anim/avatars/humanoid.avatar");
    }

    // Takes the bare name: "gun" loads anim/controllers/gun.controller.
    std::shared_ptr<const CompiledController> Controller(const char* i_Name)
    {
        return m_Assets.Load<CompiledController>(fmt::format("anim/controllers/{}.controller", i_Name));
    }

    // Texts instead of a count, so a failed IsEmpty check prints what went wrong.
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> texts;
        for (const AssetProblem& problem : m_Assets.Problems())
            texts.push_back(problem.ToString());
        return texts;
    }

    // A character whose skin holds the avatar's bones: the hips 1 above the skin, every other bone 0.2
    // below, above or beside its parent.
    Animator& Rig(const std::shared_ptr<const CompiledController>& i_Controller)
    {
        GameObject& character = m_Scene.CreateGameObject("Character");
        Transform& skin = m_Scene.CreateGameObject("Skin Soldier", &character.GetTransform()).GetTransform();
        // Needs the avatar to list a parent before its children, because each parent is looked up
        // among the nodes already made.
        for (const AvatarBone& bone : m_Avatar->Bones)
        {
            // "Hips/Spine/Chest" is cut at its last slash to "Hips/Spine", the parent's path below
            // the skin. "Hips" has no slash and goes directly under the skin.
            const std::size_t slash = bone.Path.rfind('/');
            Transform* parent = slash == std::string::npos ? &skin : skin.Find(bone.Path.substr(0, slash));
            Transform& node = m_Scene.CreateGameObject(bone.Name, parent).GetTransform();
            const bool left = bone.Name.starts_with("Left");
            const bool right = bone.Name.starts_with("Right");
            const bool sideways = bone.Name.ends_with("UpperArm") || bone.Name.ends_with("UpperLeg");
            // LeftUpperArm lands at (-0.2, 0, 0) and RightUpperLeg at (0.2, 0, 0) from their
            // parents. Other bones with a side hang down, so LeftLowerArm is at (0, -0.2, 0), and
            // the middle ones stack up, so Spine is at (0, 0.2, 0).
            node.SetLocalPosition(sideways ? glm::vec3(left ? -0.2f : 0.2f, 0.0f, 0.0f)
                                           : glm::vec3(0.0f, (left || right) ? -0.2f : 0.2f, 0.0f));
            if (bone.Name == "Hips")
                node.SetLocalPosition({0.0f, 1.0f, 0.0f}); // where the clips keep the hips
        }
        // Added once the hierarchy is complete, so all the bones exist when the avatar and
        // controller are set.
        Animator& animator = character.AddComponent<Animator>();
        animator.SetAvatar(m_Avatar);
        animator.SetController(i_Controller);
        // The address of m_Events serves as the listener's key. The name arrives as a view and is
        // stored as a string of its own, so it can be read after the call.
        animator.AnimationEventListeners.Add(&m_Events, [this](std::string_view i_Name)
                                             { m_Events.emplace_back(i_Name); });
        return animator;
    }

    static std::vector<std::string> ParameterNames(const CompiledController& i_Controller)
    {
        std::vector<std::string> names;
        for (const AnimatorParameter& parameter : i_Controller.Parameters())
            names.push_back(parameter.Name);
        return names;
    }
    static std::vector<std::string> LayerNames(const CompiledController& i_Controller)
    {
        std::vector<std::string> names;
        for (const CompiledController::Layer& layer : i_Controller.Layers())
            names.push_back(layer.Name);
        return names;
    }

    AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    std::shared_ptr<const Avatar> m_Avatar;
    Scene m_Scene;
    // Names of the events fired, in order, by any rig of this test.
    std::vector<std::string> m_Events;
};

TEST_F(AnimContentTest, EveryControllerLoadsWithTheGamesNames)
{
    const auto shooter = Controller("shooter");
    const auto gun = Controller("gun");
    const auto axe = Controller("axe");
    const auto preview = Controller("preview");
    ASSERT_THAT(Problems(), IsEmpty());
    ASSERT_TRUE(m_Avatar && shooter && gun && axe && preview);
    EXPECT_EQ(m_Avatar->Bones.size(), 17u);

    // ElementsAre fixes the order and the number as well, so a parameter that is added, renamed or
    // moved fails here.
    EXPECT_THAT(ParameterNames(*shooter), ElementsAre("Run", "Finish", "FinishIndex", "Trick", "TrickIndex",
                                                      "IsTrick", "AimDir", "Kick", "KickLeft"));
    EXPECT_THAT(LayerNames(*shooter), ElementsAre("BaseLayer", "HandAttack", "KickLeft", "KickRight"));
    EXPECT_THAT(ParameterNames(*gun), ElementsAre("Run", "RunVelocity", "Aim"));
    EXPECT_TRUE(gun->Layers()[0].IKPass); // the left hand is pinned on layer 0
    EXPECT_THAT(ParameterNames(*axe), ElementsAre("Run", "RunVelocity", "AttackIndex", "Attack", "Shield"));
    EXPECT_THAT(ParameterNames(*preview), ElementsAre("Dance", "DanceIndex"));

    // The names alone would not show a trigger turned into a bool, which would stay set where a
    // trigger is used up by its transition.
    const std::vector<std::pair<std::string, AnimatorParameterType>> types = {
        {"Run", AnimatorParameterType::Bool},        {"Finish", AnimatorParameterType::Trigger},
        {"FinishIndex", AnimatorParameterType::Int}, {"Trick", AnimatorParameterType::Trigger},
        {"TrickIndex", AnimatorParameterType::Int},  {"IsTrick", AnimatorParameterType::Bool},
        {"AimDir", AnimatorParameterType::Float}};
    for (const auto& [name, type] : types)
        EXPECT_EQ(shooter->Parameters()[static_cast<std::size_t>(shooter->ParameterIndex(name))].Type, type)
            << name;
}

TEST_F(AnimContentTest, PlayerRunsDancesAndAimsOnItsLayers)
{
    Animator& player = Rig(Controller("shooter"));
    ASSERT_THAT(Problems(), IsEmpty());
    player.Advance(0.1f);
    EXPECT_EQ(player.GetCurrentStateName(0), "Welcome");
    player.SetBool("Run", true);
    // Two steps, so the transition can start in the first and finish in the second before the
    // state is read.
    player.Advance(0.1f);
    player.Advance(0.3f);
    EXPECT_EQ(player.GetCurrentStateName(0), "Run");

    // The index is in place before the animator next advances, so the trigger leads to Trick2 and
    // not to another dance.
    player.SetInteger("TrickIndex", 2);
    player.SetTrigger("Trick");
    player.SetBool("IsTrick", true);
    player.Advance(0.1f);
    EXPECT_EQ(player.GetCurrentStateName(0), "Trick2");
    // Ends the dance. Run is still set from before, so the player returns to Run and not to its
    // first state.
    player.SetBool("IsTrick", false);
    player.Advance(0.2f);
    player.Advance(0.2f);
    EXPECT_EQ(player.GetCurrentStateName(0), "Run");

    // A new rig for each index, so each victory starts from the controller's first state; index 3
    // must lead to Victory3.
    for (int index = 0; index < 5; ++index)
    {
        Animator& winner = Rig(Controller("shooter"));
        winner.SetInteger("FinishIndex", index);
        winner.SetTrigger("Finish");
        winner.Advance(0.1f);
        EXPECT_EQ(winner.GetCurrentStateName(0), fmt::format("Victory{}", index));
    }

    const Transform* arm = player.GetTransform().Find("Skin Soldier/Hips/Spine/Chest/RightUpperArm");
    ASSERT_NE(arm, nullptr);
    // The aiming pose lies on a layer of its own, so that layer is given full weight before AimDir
    // can show on the arm.
    player.SetLayerWeight(player.GetLayerIndex("HandAttack"), 1.0f);
    player.SetFloat("AimDir", 1.0f);
    player.Advance(0.1f);
    // The arm runs down its own y axis, so its up must point backward for the arm to point ahead.
    // A dot product above 0.9 allows about 25 degrees of error.
    EXPECT_GT(glm::dot(arm->Rotation() * Math::Up, -Math::Forward), 0.9f); // the arm points ahead
}

TEST_F(AnimContentTest, AxeSwingsStrikeOnceEach)
{
    Animator& axe = Rig(Controller("axe"));
    ASSERT_THAT(Problems(), IsEmpty());
    for (int index = 0; index < 3; ++index)
    {
        // Without this the second swing would also see the first one's event, and the check for
        // exactly one would fail.
        m_Events.clear();
        axe.SetInteger("AttackIndex", index);
        axe.SetTrigger("Attack");
        // 90 steps of 1/60 make 1.5 seconds, in which the swing must strike once and be back in
        // Idle.
        for (int frame = 0; frame < 90; ++frame)
            axe.Advance(1.0f / 60.0f);
        EXPECT_THAT(m_Events, ElementsAre("HitCreated")) << "swing " << index;
        EXPECT_EQ(axe.GetCurrentStateName(0), "Idle");
    }
    axe.SetBool("Shield", true);
    axe.Advance(0.5f);
    // Read from layer 1, where the shield is carried apart from the swings on layer 0.
    EXPECT_EQ(axe.GetCurrentStateName(1), "Carry");
}

TEST_F(AnimContentTest, KickLandsWithKickCreated)
{
    Animator& player = Rig(Controller("shooter"));
    const int layer = player.GetLayerIndex("KickRight");
    // The kick plays on its own layer, which is given full weight before the trigger is set. One
    // second later exactly one event must have fired and the layer must be back in Ready.
    player.SetLayerWeight(layer, 1.0f);
    player.SetTrigger("Kick");
    for (int frame = 0; frame < 60; ++frame)
        player.Advance(1.0f / 60.0f);
    EXPECT_THAT(m_Events, ElementsAre("KickCreated"));
    EXPECT_EQ(player.GetCurrentStateName(layer), "Ready");
}

TEST_F(AnimContentTest, GunEnemyPinsItsLeftHandWhileAiming)
{
    Animator& enemy = Rig(Controller("gun"));
    const Transform* hand =
        enemy.GetTransform().Find("Skin Soldier/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand");
    ASSERT_NE(hand, nullptr);
    // Within reach of the arm: at rest the shoulder is at (-0.2, 1.4, 0), about 0.27 from the
    // grip, and the two arm bones together span 0.4.
    const glm::vec3 grip = enemy.GetTransform().Position() + glm::vec3(-0.1f, 1.25f, 0.2f);
    enemy.IKPassListeners.Add(&m_Events,
                              [&](int i_Layer)
                              {
                                  // The listener is told which layer is being passed; the hand is
                                  // pinned on layer 0 alone.
                                  if (i_Layer != 0)
                                      return;
                                  enemy.SetIKPosition(AvatarIKGoal::LeftHand, grip);
                                  enemy.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
                              });
    enemy.SetBool("Aim", true);
    for (int frame = 0; frame < 30; ++frame)
    {
        // Checked after each step, including those that blend into Aim, so the hand must hold the
        // grip from the first frame on.
        enemy.Advance(1.0f / 60.0f);
        EXPECT_LT(glm::length(hand->Position() - grip), 1e-3f);
    }
    EXPECT_EQ(enemy.GetCurrentStateName(0), "Aim");
}

TEST_F(AnimContentTest, PreviewDancesByIndex)
{
    for (int index = 0; index < 4; ++index)
    {
        Animator& preview = Rig(Controller("preview"));
        preview.SetBool("Dance", true);
        // Set after Dance but before the step, so both are in place when the transition is chosen.
        preview.SetInteger("DanceIndex", index);
        preview.Advance(0.1f);
        EXPECT_EQ(preview.GetCurrentStateName(0), fmt::format("Dance{}", index));
        preview.SetBool("Dance", false);
        // With Dance cleared, 0.3 is enough to be back in Idle from each of the four dances.
        preview.Advance(0.3f);
        EXPECT_EQ(preview.GetCurrentStateName(0), "Idle");
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
