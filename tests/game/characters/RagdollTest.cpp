#include "game/characters/Ragdoll.h"

#include "game/characters/eLayers.h"
#include "game/objects/ExplosionData.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::Ragdoll;
using Objects::ExplosionData;
using Objects::RangeValue;

// An enemy at the origin with an animator and a skin; the skin's ragdoll is one node ("Hips") with
// two kinematic bodies below it, as the humanoid rig has them.
class RagdollTest : public CharacterTestScene
{
protected:
    RagdollTest()
    {
        m_Character.SetAnimator(m_Character.GetGameObject().AddComponent<Engine::Animator>());
        m_Skin.SetRagdoll(m_Ragdoll);
        m_Character.SetSkin(m_Skin);
        m_Ragdoll.SetTransforms({&m_Hips.GetTransform()});
        m_Ragdoll.SetBodies({&m_Pelvis, &m_Chest});
    }

    std::vector<Engine::Rigidbody*> Bodies() { return {&m_Pelvis, &m_Chest}; }

    TestCharacter& m_Character = SpawnCharacter("Enemy", glm::vec3(0.0f), 1);
    Engine::GameObject& m_SkinObject = Spawn("Skin", glm::vec3(0.0f), &m_Character.GetTransform());
    TestSkin& m_Skin = m_SkinObject.AddComponent<TestSkin>();
    Ragdoll& m_Ragdoll = m_SkinObject.AddComponent<Ragdoll>();
    Engine::GameObject& m_Hips = Spawn("Hips", {0.0f, 1.0f, 0.0f}, &m_SkinObject.GetTransform());
    Engine::Rigidbody& m_Pelvis = SpawnPiece("Pelvis", {0.0f, 1.0f, 0.0f}, &m_Hips.GetTransform());
    Engine::Rigidbody& m_Chest = SpawnPiece("Chest", {0.0f, 1.4f, 0.0f}, &m_Hips.GetTransform());
};

struct DeathCase
{
    float Radius;
    bool Pushed;
};

class RagdollDeathTest : public RagdollTest, public ::testing::WithParamInterface<DeathCase>
{
};

// Death turns the ragdoll on: the animator goes off with the character while the released bodies
// fall, and only a positive radius throws them away from the blast.
TEST_P(RagdollDeathTest, DeathHandsTheBodiesFromTheAnimatorToThePhysics)
{
    Frames(1);
    ASSERT_TRUE(m_Character.m_Animator()->IsActiveAndEnabled());
    for (Engine::Rigidbody* const body : Bodies())
        ASSERT_TRUE(body->IsKinematic());

    CharacterBase::DamageData damage;
    damage.ExplosionData = ExplosionData{RangeValue(30.0f), GetParam().Radius, 0.0f};
    // The blast comes from the left of the body.
    m_Character.Damage({-1.0f, 1.2f, 0.0f}, {1.0f, 0.0f, 0.0f}, damage, 1);
    EXPECT_FALSE(m_Character.m_Animator()->IsActiveAndEnabled());
    EXPECT_TRUE(IsInLevel(m_Hips));
    EXPECT_TRUE(m_Hips.ActiveInHierarchy());

    Frames(3);
    for (Engine::Rigidbody* const body : Bodies())
    {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(IsInLevel(body->GetGameObject()));
        if (GetParam().Pushed)
        {
            EXPECT_GT(body->Velocity().x, 1.0f) << "thrown away from the blast";
        }
        else
        {
            EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-4f);
            EXPECT_LT(body->Velocity().y, 0.0f) << "falls under gravity";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Radius, RagdollDeathTest,
                         ::testing::Values(DeathCase{3.0f, true}, DeathCase{0.0f, false},
                                           DeathCase{-1.0f, false}));

struct FreezeCase
{
    float Delay;
    int FramesStillDynamic; // frames of 0.02 s after the call in which the bodies still move
};

class RagdollFreezeTest : public RagdollTest, public ::testing::WithParamInterface<FreezeCase>
{
};

// A live ragdoll can be turned back off: the bodies freeze after the delay, or at once without one.
TEST_P(RagdollFreezeTest, SetKinematicFreezesTheBodiesAfterTheDelay)
{
    Frames(1);
    m_Ragdoll.StartRagdoll(glm::vec3(0.0f, 2.0f, 0.0f));
    for (Engine::Rigidbody* const body : Bodies())
    {
        ASSERT_FALSE(body->IsKinematic());
        EXPECT_FLOAT_EQ(body->Velocity().y, 2.0f);
    }
    EXPECT_TRUE(IsInLevel(m_Hips));

    m_Ragdoll.SetKinematic(GetParam().Delay);
    for (int frame = 0; frame < GetParam().FramesStillDynamic; ++frame)
    {
        EXPECT_FALSE(m_Pelvis.IsKinematic()) << "frame " << frame;
        Frames(1);
    }
    Frames(2);
    for (Engine::Rigidbody* const body : Bodies())
        EXPECT_TRUE(body->IsKinematic());
}

INSTANTIATE_TEST_SUITE_P(Delay, RagdollFreezeTest,
                         ::testing::Values(FreezeCase{0.0f, 0}, FreezeCase{-1.0f, 0}, FreezeCase{0.1f, 4}));

// The wait is the ragdoll's own routine: on a skin that was switched off nothing is frozen.
TEST_F(RagdollTest, SetKinematicDoesNothingWhileTheRagdollIsOff)
{
    Frames(1);
    m_Ragdoll.StartRagdoll(glm::vec3(1.0f, 0.0f, 0.0f));
    m_SkinObject.SetActive(false);
    m_Ragdoll.SetKinematic(0.0f);
    Frames(2);
    EXPECT_FALSE(m_Pelvis.IsKinematic());
    EXPECT_FALSE(m_Chest.IsKinematic());
}

TEST_F(RagdollTest, LayerParentAndVelocityReachEveryBody)
{
    Frames(1);
    m_Ragdoll.StartRagdoll(glm::vec3(0.0f));
    m_Ragdoll.SetVelocity({0.0f, 0.0f, 5.0f});
    m_Ragdoll.SetLayer(LayerNumber(eLayers::Target));
    for (Engine::Rigidbody* const body : Bodies())
    {
        EXPECT_FLOAT_EQ(body->Velocity().z, 5.0f);
        EXPECT_EQ(body->GetGameObject().Layer(), LayerNumber(eLayers::Target));
    }

    Engine::GameObject& pile = Spawn("Pile");
    m_Ragdoll.SetParent(&pile.GetTransform(), false);
    EXPECT_EQ(m_Hips.GetTransform().Parent(), &pile.GetTransform());
    EXPECT_EQ(m_Pelvis.GetTransform().Parent(), &m_Hips.GetTransform()) << "bodies stay without i_Body";
    m_Ragdoll.SetParent(&pile.GetTransform(), true);
    EXPECT_EQ(m_Pelvis.GetTransform().Parent(), &pile.GetTransform());
    EXPECT_EQ(m_Chest.GetTransform().Parent(), &pile.GetTransform());
}

TEST_F(RagdollTest, DisableObjectsHidesNodesBodiesAndItself)
{
    Engine::GameObject& loose = Spawn("Loose");
    Engine::Rigidbody& looseBody = SpawnPiece("Loose Body", glm::vec3(0.0f), &loose.GetTransform());
    m_Ragdoll.SetBodies({&m_Pelvis, &looseBody, nullptr});
    m_Ragdoll.DisableObjects();
    EXPECT_FALSE(m_Hips.ActiveSelf());
    EXPECT_FALSE(looseBody.GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_SkinObject.ActiveSelf());
    EXPECT_TRUE(loose.ActiveSelf());
}

TEST_F(RagdollTest, FindAllBodyCollectsInactiveBodiesBelowTheNodes)
{
    m_Chest.GetGameObject().SetActive(false);
    SpawnPiece("Elsewhere", glm::vec3(0.0f), &m_SkinObject.GetTransform());
    m_Ragdoll.SetBodies({});
    m_Ragdoll.FindAllBody();
    const std::vector<Engine::Ref<Engine::Rigidbody>> expected = {&m_Pelvis, &m_Chest};
    EXPECT_EQ(m_Ragdoll.Bodies(), expected) << "inactive ones included, none from outside the nodes";
}

} // namespace
} // namespace Lumo::Game::Testing
