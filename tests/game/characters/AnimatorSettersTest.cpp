/*
 * Checks that timed changes to an animator's layer weights, float parameters and IK weights move
 * at the right pace and keep the right records. Each fixture puts the components on a live object
 * in its constructor, installs the tween phase that the fades run in, and leaves the tests to
 * start a fade and step frames. Results are read from two sides: the value that reached the
 * animator or the bone, and the list of records the component holds. Expected numbers follow from
 * the frame length, so a change to it shifts nearly all of them.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/tween/TweenPhase.h"
#include "game/GameTypes.h"
#include "game/characters/animators/AnimatorFloatSetter.h"
#include "game/characters/animators/AnimatorIK.h"
#include "game/characters/animators/AnimatorWeightSetter.h"
#include "game/characters/animators/GameConstants.h"
#include "tests/RepositoryAssets.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <filesystem>
#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using Animators::AnimatorFloatSetter;
using Animators::AnimatorIK;
using Animators::AnimatorWeightSetter;
using OrvaneSDKSlim::GameConstants;

constexpr int k_HandAttack = static_cast<int>(GameConstants::eAnimatorShooterLayers::HandAttack);
const std::string k_AimDir{GameConstants::Name(GameConstants::eAnimatorShooterParameters::AimDir)};

// An animator with the player's controller (HandAttack starts at weight 0, AimDir at 0.5) and the
// fading components next to it. Frames last 0.02 s.
class AnimatorSettersTest : public CharacterTestScene
{
protected:
    AnimatorSettersTest()
    {
        Game::RegisterGameTypes();
        Engine::InstallTweenPhase(m_Engine);
        m_Assets.SetLogsProblems(false);
        m_Animator.SetController(
            m_Assets.Load<Engine::CompiledController>("anim/controllers/shooter.controller"));
        Frames(1);
    }
    // Reads the animator rather than the setter's record, so a fade that is only booked but never
    // applied fails.
    float Weight() const { return m_Animator.GetLayerWeight(k_HandAttack); }

    // Declaration order matters from here on: each initializer uses the members above it, and the
    // constructor body loads the controller through the finished database.
    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    Engine::GameObject& m_Object = Spawn("Animated");
    Engine::Animator& m_Animator = m_Object.AddComponent<Engine::Animator>();
    AnimatorWeightSetter& m_Weights = m_Object.AddComponent<AnimatorWeightSetter>();
    AnimatorFloatSetter& m_Floats = m_Object.AddComponent<AnimatorFloatSetter>();
};

// The fade takes its first step in the frame of the call and lands exactly on the value.
TEST_F(AnimatorSettersTest, AWeightFadeStepsFromTheCallToTheExactValue)
{
    m_Weights.SetWeight(k_HandAttack, 1.0f, 0.1f);
    // One frame is 0.02 s of a 0.1 s fade, so each step adds 0.2. The first value is checked
    // before any frame runs, and the repeated 1.0 shows that the weight holds after the end.
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (const float value : expected)
    {
        EXPECT_NEAR(Weight(), value, 1e-4f);
        Frames(1);
    }
    // Exact on purpose, where the steps above allow for rounding: the end value must not be left
    // at something like 0.99999.
    EXPECT_EQ(Weight(), 1.0f);
    EXPECT_EQ(m_Weights.SetWeightDatas().size(), 1u) << "a finished fade keeps its record";

    m_Weights.SetWeight(k_HandAttack, 0.0f, 0.0f);
    EXPECT_EQ(Weight(), 0.0f) << "time 0: the value at the first step";
}

TEST_F(AnimatorSettersTest, ANewFadeOfALayerReplacesTheRunningOne)
{
    m_Weights.SetWeight(k_HandAttack, 1.0f, 0.1f);
    m_Weights.SetWeight(k_HandAttack, 0.5f, 0.1f);
    EXPECT_EQ(m_Weights.SetWeightDatas().size(), 1u);
    // Ten frames are 0.2 s, twice the fade, so a surviving first fade would have had time to pull
    // the weight to 1.
    Frames(10);
    EXPECT_FLOAT_EQ(Weight(), 0.5f);

    m_Weights.SetWeight(k_HandAttack, 1.0f, 0.1f);
    Frames(1);
    // Stopping keeps the weight reached so far and drops the record, unlike a fade that runs out,
    // whose record stays.
    m_Weights.StopWeight(k_HandAttack);
    const float stopped = Weight();
    Frames(5);
    EXPECT_FLOAT_EQ(Weight(), stopped);
    EXPECT_TRUE(m_Weights.SetWeightDatas().empty());
}

TEST_F(AnimatorSettersTest, OffTheScreenOrWithoutAnAnimatorTheValueIsSetAtOnce)
{
    m_Weights.SetEnabled(false);
    m_Weights.SetWeight(k_HandAttack, 0.7f, 1.0f);
    EXPECT_FLOAT_EQ(Weight(), 0.7f);
    EXPECT_TRUE(m_Weights.SetWeightDatas().empty());

    // This object has no animator to write to, so the call must leave no record behind, even with
    // the component enabled and a fade time given.
    auto& lonely = Spawn("Lonely").AddComponent<AnimatorWeightSetter>();
    Frames(1);
    lonely.SetWeight(k_HandAttack, 1.0f, 0.1f);
    EXPECT_TRUE(lonely.SetWeightDatas().empty());
}

// Float fades are kept per parameter name, like weight fades per layer.
TEST_F(AnimatorSettersTest, AFloatFadeEasesTheParameterByName)
{
    ASSERT_FLOAT_EQ(m_Animator.GetFloat(k_AimDir), 0.5f);
    m_Floats.SetFloat(k_AimDir, 1.0f, 0.1f);
    // From 0.5 to 1 in 0.1 s is 0.1 per frame: 0.6 within the call, then 0.8 two frames later.
    EXPECT_NEAR(m_Animator.GetFloat(k_AimDir), 0.6f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(m_Animator.GetFloat(k_AimDir), 0.8f, 1e-4f);
    // Replaces the fade still running at 0.8. The frames that follow would lift the value off 0
    // again if the old fade were alive.
    m_Floats.SetFloat(k_AimDir, 0.0f, 0.0f);
    EXPECT_EQ(m_Floats.SetFloatDatas().size(), 1u);
    Frames(5);
    EXPECT_EQ(m_Animator.GetFloat(k_AimDir), 0.0f);
    m_Floats.StopFloat("Other");
    EXPECT_EQ(m_Floats.SetFloatDatas().size(), 1u);
    m_Floats.StopFloat(k_AimDir);
    EXPECT_TRUE(m_Floats.SetFloatDatas().empty());
}

// The humanoid rig with the gun enemy's controller, whose base layer runs an IK pass.
class AnimatorIKComponentTest : public CharacterTestScene
{
protected:
    AnimatorIKComponentTest()
    {
        Game::RegisterGameTypes();
        Engine::InstallTweenPhase(m_Engine);
        Engine::AnimationSystem::Attach(m_Engine);
        m_Assets.SetLogsProblems(false);
        Engine::AssetDatabase::SetMain(&m_Assets);
        const auto rig = m_Assets.LoadTemplate("templates/characters/Humanoid.json");
        // Assertions that end a test cannot be used in a constructor, so a failed load just leaves
        // the pointers null. The IK pointer is set only when the rig exists, which lets each test
        // check that one pointer for both.
        if (rig != nullptr)
            m_Rig = Engine::Instantiate(*rig, m_Scene);
        if (m_Rig != nullptr)
        {
            m_Rig->GetComponent<Engine::Animator>()->SetController(
                m_Assets.Load<Engine::CompiledController>("anim/controllers/gun.controller"));
            m_IK = &m_Rig->AddComponent<AnimatorIK>();
        }
    }
    // The main database is a global pointer to a member of this fixture, so it is cleared before
    // that member is destroyed.
    ~AnimatorIKComponentTest() override { Engine::AssetDatabase::SetMain(nullptr); }

    // Call only after the IK pointer has been checked: the rig and the bone path are dereferenced
    // as they are.
    Engine::Transform& LeftHand() const
    {
        return *m_Rig->GetTransform().Find("Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand");
    }

    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    Engine::GameObject* m_Rig = nullptr;
    AnimatorIK* m_IK = nullptr;
    Engine::GameObject& m_Grip = Spawn("Grip", {0.05f, 1.2f, 0.35f});
};

TEST_F(AnimatorIKComponentTest, AGoalWithoutEntryNeedsATargetThenFadesInFromZero)
{
    ASSERT_NE(m_IK, nullptr);
    Frames(1);
    m_IK->EnableIK(0, Engine::AvatarIKGoal::LeftHand, nullptr, 0.2f, Engine::Ease::OutSine);
    EXPECT_TRUE(m_IK->IKDatas().empty());

    m_IK->EnableIK(0, Engine::AvatarIKGoal::LeftHand, &m_Grip.GetTransform(), 0.2f, Engine::Ease::OutSine);
    ASSERT_EQ(m_IK->IKDatas().size(), 2u);
    for (const AnimatorIK::IkData& entry : m_IK->IKDatas())
    {
        EXPECT_EQ(entry.TypeIK, AnimatorIK::eTypeIK::Basic);
        EXPECT_EQ(entry.AvatarIKHint, Engine::AvatarIKHint::LeftElbow);
        EXPECT_EQ(entry.Transform.Get(), &m_Grip.GetTransform());
        // Unlike a weight fade, an IK fade takes no step within the call.
        EXPECT_EQ(entry.Value, 0.0f);
    }
    EXPECT_EQ(m_IK->IKDatas()[0].TypeTransform, AnimatorIK::eTypeTransform::Position);
    EXPECT_EQ(m_IK->IKDatas()[1].TypeTransform, AnimatorIK::eTypeTransform::Rotation);
    // Halfway through the 0.2 s fade. Only a range is checked here, because the easing is not
    // linear.
    Frames(5);
    const float rising = m_IK->IKDatas()[0].Value;
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(m_IK->IKDatas()[0].Value, 1.0f);

    // Again without a target: the entries stay, with their target, and only the weight moves.
    m_IK->DisableIK(0, Engine::AvatarIKGoal::LeftHand, 0.1f, Engine::Ease::Linear,
                    AnimatorIK::eTypeTransform::Rotation);
    // Only rotation was named in the call, so the position entry must still be at full weight once
    // the 0.1 s fade is over.
    Frames(10);
    EXPECT_FLOAT_EQ(m_IK->IKDatas()[0].Value, 1.0f);
    EXPECT_FLOAT_EQ(m_IK->IKDatas()[1].Value, 0.0f);
    m_IK->EnableIK(0, Engine::AvatarIKGoal::LeftHand, nullptr, 0.0f, Engine::Ease::Linear);
    Frames(1);
    EXPECT_EQ(m_IK->IKDatas().size(), 2u);
    EXPECT_FLOAT_EQ(m_IK->IKDatas()[1].Value, 1.0f);
    EXPECT_EQ(m_IK->IKDatas()[1].Transform.Get(), &m_Grip.GetTransform());
}

// The layer's IK pass pins the hand on its target with the entry's weight.
TEST_F(AnimatorIKComponentTest, TheIKPassBringsTheHandToTheTarget)
{
    ASSERT_NE(m_IK, nullptr);
    Frames(2);
    const float apart = glm::distance(LeftHand().Position(), m_Grip.GetTransform().Position());
    // Guards the final check: a hand that already rested near the grip would pass without any IK.
    ASSERT_GT(apart, 0.2f);
    m_IK->EnableIK(0, Engine::AvatarIKGoal::LeftHand, &m_Grip.GetTransform(), 0.2f, Engine::Ease::OutSine,
                   AnimatorIK::eTypeTransform::Position);
    Frames(15);
    EXPECT_LT(glm::distance(LeftHand().Position(), m_Grip.GetTransform().Position()), 0.02f);

    // With a fade time of 0 the weight is not still rising, so the hand's distance comes from the
    // layer and not from an unfinished fade.
    m_IK->EnableIK(1, Engine::AvatarIKGoal::RightHand, &m_Grip.GetTransform(), 0.0f, Engine::Ease::Linear);
    Frames(3);
    const Engine::Transform& right =
        *m_Rig->GetTransform().Find("Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand");
    EXPECT_GT(glm::distance(right.Position(), m_Grip.GetTransform().Position()), 0.2f)
        << "layer 1 runs no IK pass";
}

} // namespace
} // namespace Lumo::Game::Testing
