/*
 * Loads the game's character templates from the repository's assets, instantiates them in a test
 * scene, runs frames and checks equipment, AI state and damage. The fixture makes its own asset
 * database the main one for the length of a test. Place turns a template path into a live
 * component, and a shoot listener fills m_Shots, which the gun test reads once its frames have
 * run. The main database, the listeners and the tweens are shared beyond one fixture, so the
 * destructor cleans up all three.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/EffectRegistration.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "game/GameTypes.h"
#include "game/characters/CharacterAxe.h"
#include "game/characters/CharacterGun.h"
#include "game/characters/EnemyConfig.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/WeaponBase.h"
#include "tests/RepositoryAssets.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <filesystem>
#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using State = Characters::CharacterEnemyBase::eState;

// The game's own enemy templates, placed in a scene with physics, animation and tweens, facing a
// player standing at the origin.
class EnemyTemplateTest : public CharacterTestScene
{
protected:
    EnemyTemplateTest()
    {
        Game::RegisterGameTypes();
        Engine::RegisterEffectComponents();
        m_Assets.SetLogsProblems(false);
        // Read before SetMain replaces it. In the other order the destructor would put back a
        // pointer to this fixture's own database, which dies with the fixture.
        m_PreviousMain = Engine::AssetDatabase::Main();
        Engine::AssetDatabase::SetMain(&m_Assets);
        Engine::AnimationSystem::Attach(m_Engine);
        Engine::InstallTweenPhase(m_Engine);
        m_Player.Type = CharacterBase::eTypeCharacter::Player;
        m_Player.MainPlayer = true;
        GiveCharacterBody(m_Player);
        // The lambda captures the fixture, so it must not outlive it; the first argument is the
        // key by which the destructor removes it.
        Objects::WeaponBase::ShootListeners.Add(
            this, [this](Objects::WeaponBase&, CharacterBase*, Objects::BulletCharacter& i_Bullet)
            { m_Shots.emplace_back(&i_Bullet); });
    }
    ~EnemyTemplateTest() override
    {
        // The destructor body runs before the members are destroyed, so m_Assets is still alive
        // when it stops being the main database.
        Objects::WeaponBase::ShootListeners.RemoveAll(this);
        Engine::Tweens().KillAll();
        Engine::AssetDatabase::SetMain(m_PreviousMain);
    }

    template <typename T> T* Place(const char* i_Path, glm::vec3 i_Position)
    {
        // Problems are reported before the null check, so a failed load shows its reasons. They
        // mark the test as failed but do not stop it, and a template that loaded with problems is
        // still placed.
        const std::shared_ptr<Engine::Template> loaded = m_Assets.LoadTemplate(i_Path);
        for (const Engine::AssetProblem& problem : m_Assets.Problems())
            ADD_FAILURE() << problem.ToString();
        if (loaded == nullptr)
            return nullptr;
        Engine::GameObject* const object = Engine::Instantiate(
            *loaded, m_Scene, i_Position, Engine::Math::LookRotation({0.0f, 0.0f, -1.0f}));
        // Callers must check for null themselves: gtest's ASSERT macros cannot be used here,
        // because they return nothing from the function they stand in.
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // Follows a fixed path from the skin to the torso's shared material. Any missing step gives a
    // default Color instead of a null dereference.
    static Engine::Color FirstRendererColor(Characters::CharacterBase& i_Character)
    {
        const Characters::SkinBase* const skin = i_Character.Skin();
        Engine::Transform* const torso =
            skin != nullptr ? skin->GetTransform().Find("Hips/Spine/Chest/Torso Mesh") : nullptr;
        Engine::MeshRenderer* const renderer =
            torso != nullptr ? torso->GetGameObject().GetComponent<Engine::MeshRenderer>() : nullptr;
        return renderer != nullptr && renderer->SharedMaterial() ? renderer->SharedMaterial()->GetColor()
                                                                 : Engine::Color{};
    }

    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    Engine::AssetDatabase* m_PreviousMain = nullptr;
    // Member initialisers run before the constructor body, so the body can already set the player
    // up. The 100 is the health that the tests' hit checks compare with.
    TestCharacter& m_Player = SpawnCharacter("Player", glm::vec3(0.0f), 100);
    // Refs, because a bullet may be gone by the time a test looks at it; IsNull tells.
    std::vector<Engine::Ref<Objects::BulletCharacter>> m_Shots;
};

// The gun enemy holds its pistol in its skin's right hand, wears its kind's colour, walks in,
// and shoots the template bullets at the player: the first straight, the later ones homing.
TEST_F(EnemyTemplateTest, TheGunEnemyArmsItselfAndShootsThePlayer)
{
    Characters::CharacterGun* const gun =
        Place<Characters::CharacterGun>("templates/characters/GunEnemy.json", {0.0f, 0.0f, 14.0f});
    ASSERT_NE(gun, nullptr);
    Frames(3);
    ASSERT_NE(gun->Skin(), nullptr);
    ASSERT_NE(gun->Wapon(), nullptr);
    EXPECT_EQ(gun->Wapon()->GetTransform().Parent(), &gun->Skin()->PistolRight());
    EXPECT_EQ(FirstRendererColor(*gun),
              Characters::EnemyColor(Characters::CharacterEnemyBase::eEnemyType::Shooting));

    // With no target given, the enemy has to find the fixture's player, which is flagged as the
    // main one.
    gun->ActivateAI(nullptr);
    EXPECT_EQ(gun->Enemy(), &m_Player);
    Frames(400); // 8 s
    EXPECT_EQ(gun->State(), State::Attack);
    // It started at z = 14, so it has walked more than 4 units.
    EXPECT_LT(gun->GetTransform().Position().z, 10.0f);
    ASSERT_GE(m_Shots.size(), 2u);
    // The first bullet may have vanished during the 8 seconds, so a null reference passes as well
    // as a live bullet without a target. The last one must still exist, since its target is read.
    EXPECT_TRUE(m_Shots[0].IsNull() || m_Shots[0]->GetAutoAimData().Character.IsNull());
    ASSERT_FALSE(m_Shots.back().IsNull());
    EXPECT_EQ(m_Shots.back()->GetAutoAimData().Character.Get(), &m_Player);
    EXPECT_LT(m_Player.Health(), 100);
}

// With and without a shield: the shield is held only by the shielded kind, which takes one hit
// for free; both run in, swing and strike.
TEST_F(EnemyTemplateTest, TheAxeEnemiesCarryTheirShieldsAndStrike)
{
    Characters::CharacterAxe* const plain =
        Place<Characters::CharacterAxe>("templates/characters/AxeEnemy.json", {2.0f, 0.0f, 10.0f});
    Characters::CharacterAxe* const shielded =
        Place<Characters::CharacterAxe>("templates/characters/AxeShieldEnemy.json", {-2.0f, 0.0f, 10.0f});
    ASSERT_TRUE(plain != nullptr && shielded != nullptr);
    Frames(3);
    EXPECT_FALSE(plain->IsShield());
    EXPECT_TRUE(shielded->IsShield());
    // Passes both when the template has no such child and when the child is there but inactive.
    EXPECT_FALSE(plain->GetTransform().Find("Shield") != nullptr &&
                 plain->GetTransform().Find("Shield")->GetGameObject().ActiveSelf());
    EXPECT_EQ(shielded->EnemyType(), Characters::CharacterEnemyBase::eEnemyType::BatShield);

    // The hit names the player as its source and does 1 damage, the kind of hit that a shield
    // takes.
    shielded->Damage(shielded->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 1.0f),
                     CharacterBase::DamageData(m_Player), 1);
    EXPECT_FALSE(shielded->IsShield());
    EXPECT_EQ(shielded->Health(), 1);

    plain->ActivateAI(&m_Player);
    shielded->ActivateAI(&m_Player);
    Frames(300);
    EXPECT_LT(m_Player.Health(), 100);
    // Waiting to be woken is a separate state, WaitAI, so Idle here means the enemy is past its
    // attack.
    EXPECT_EQ(plain->State(), State::Idle);
}

TEST_F(EnemyTemplateTest, TheBystanderIsNeutral)
{
    CharacterBase* const bystander =
        Place<CharacterBase>("templates/characters/Bystander.json", {0.0f, 0.0f, 5.0f});
    ASSERT_NE(bystander, nullptr);
    // No frames have run, so the type has to be in place straight after instantiation.
    EXPECT_EQ(bystander->TypeCharacter(), CharacterBase::eTypeCharacter::Neutral);
}

} // namespace
} // namespace Lumo::Game::Testing
