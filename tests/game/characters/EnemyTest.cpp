#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterAxe.h"
#include "game/characters/CharacterGun.h"
#include "game/objects/Axe.h"
#include "game/objects/Shield.h"
#include "tests/game/characters/WeaponTestScene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using State = Characters::CharacterEnemyBase::eState;
using EnemyType = Characters::CharacterEnemyBase::eEnemyType;
using Swing = Characters::CharacterAxe::AttackAnimationData;

class TestGun : public Characters::CharacterGun
{
public:
    void SetUp(Objects::WeaponBase& i_Weapon, float i_Distance, float i_FirstDelay, int i_FireRate)
    {
        m_Wapon = &i_Weapon;
        m_AIData.m_DistanceToAttack = i_Distance;
        m_AIData.m_FirstDelayToShoot = i_FirstDelay;
        m_AIData.m_FireRate = i_FireRate;
        m_LerpRotation = 100.0f;
    }
};

class TestAxe : public Characters::CharacterAxe
{
public:
    void SetSwings(std::vector<AttackAnimationData> i_Swings)
    {
        m_AttackAnimationDatas = std::move(i_Swings);
    }
    void SetShield(Objects::Shield& i_Shield)
    {
        m_Shield = &i_Shield;
        m_IsShield = true;
    }
    void SetAxe(Objects::Axe& i_Axe) { m_Axe = &i_Axe; }
    void SetVelocity(float i_Velocity) { m_Velocity = i_Velocity; }
    void ChooseSwing() { initNewAttackAnimationData(); }
};

// The props are final; their shared base's body field is reached through a member pointer.
class TestProp : public Objects::LooseProp
{
public:
    static void SetBody(Objects::LooseProp& io_Prop, Engine::Rigidbody& i_Body)
    {
        io_Prop.*(&TestProp::m_Body) = &i_Body;
    }
};

class EnemyTest : public WeaponTestScene
{
protected:
    EnemyTest()
    {
        m_Player.Type = CharacterBase::eTypeCharacter::Player;
        m_Player.MainPlayer = true;
        GiveCharacterBody(m_Player);
    }

    void UseConfig(const std::string& i_CharactersData)
    {
        m_Folder.Write("config/GameConfig.json",
                       fmt::format(R"({{"CharactersData": {}}})", i_CharactersData));
    }

    TestGun& SpawnGun(glm::vec3 i_Position, float i_Distance, float i_FirstDelay = 0.5f, int i_FireRate = 60)
    {
        TestGun& gun = SpawnCharacter<TestGun>("Gun", i_Position, 3);
        TestWeapon& weapon =
            SpawnWeapon("Pistol", i_Position + glm::vec3(0.0f, 1.0f, 0.0f), &gun.GetTransform());
        gun.SetUp(weapon, i_Distance, i_FirstDelay, i_FireRate);
        return gun;
    }

    // A prop with a kinematic body of its own, held under the enemy.
    template <typename T> T& SpawnProp(std::string i_Name, CharacterBase& io_Holder)
    {
        Engine::Rigidbody& body =
            SpawnPiece(std::move(i_Name), io_Holder.GetTransform().Position(), &io_Holder.GetTransform());
        T& prop = body.GetGameObject().AddComponent<T>();
        TestProp::SetBody(prop, body);
        return prop;
    }

    TestCharacter& m_Player = SpawnCharacter("Player", {0.0f, 0.0f, 0.0f}, 5);
};

// Woken far away, the gun enemy walks at its speed (3 units a second) until it is inside its
// attack distance, then stands and aims.
TEST_F(EnemyTest, AGunEnemyWalksUntilItsAttackDistanceThenAttacks)
{
    TestGun& gun = SpawnGun({0.0f, 0.0f, 10.0f}, 4.0f);
    Frames(1);
    EXPECT_EQ(gun.State(), State::WaitAI);
    gun.ActivateAI(nullptr); // the main player of the scene
    EXPECT_EQ(gun.Enemy(), &m_Player);
    EXPECT_EQ(gun.State(), State::Run);
    Frames(50); // 1 s
    EXPECT_NEAR(gun.GetTransform().Position().z, 7.0f, 0.05f);
    EXPECT_EQ(gun.State(), State::Run);
    Frames(60);
    EXPECT_EQ(gun.State(), State::Attack);
    EXPECT_NEAR(gun.GetTransform().Position().z, 4.0f, 0.1f);
    // It turned to face the player.
    EXPECT_NEAR(gun.GetTransform().Forward().z, -1.0f, 1e-3f);
}

// Woken inside its distance it shoots at once from where it stands: first after its first delay,
// then at its fire rate.
TEST_F(EnemyTest, AGunEnemyWokenCloseShootsAfterItsFirstDelayThenAtItsRate)
{
    TestGun& gun = SpawnGun({0.0f, 0.0f, 3.0f}, 5.0f, 0.5f, 120);
    Frames(1);
    gun.ActivateAI(&m_Player);
    EXPECT_EQ(gun.State(), State::Attack);
    Frames(23); // 0.46 s
    EXPECT_EQ(gun.BulletCreate(), 0);
    Frames(4);
    EXPECT_EQ(gun.BulletCreate(), 1);
    Frames(25); // 0.5 s more: the next shot
    EXPECT_EQ(gun.BulletCreate(), 2);
    EXPECT_EQ(gun.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 3.0f));
    ASSERT_FALSE(m_Shots.empty());
    EXPECT_EQ(m_Shots.front()->CharacterKiller(), &gun);
}

struct HomingCase
{
    int BulletId;
    std::vector<bool> Homing; // per bullet, in order
};

class GunHomingTest : public EnemyTest, public ::testing::WithParamInterface<HomingCase>
{
};

// Bullets before the configured one fly straight and may burst on the ground; from it on they home
// in on the target and ignore the ground.
TEST_P(GunHomingTest, BulletsHomeInFromTheConfiguredBullet)
{
    const HomingCase& c = GetParam();
    UseConfig(fmt::format(R"({{"CharacterGun": {{"AutoAim": {{"BulletId": {}}}}}}})", c.BulletId));
    TestGun& gun = SpawnGun({0.0f, 0.0f, 3.0f}, 5.0f, 0.01f, 600);
    Frames(1);
    gun.ActivateAI(&m_Player);
    for (int i = 0; i < 40 && m_Shots.size() < c.Homing.size(); ++i)
        Frames(1);
    ASSERT_EQ(m_Shots.size(), c.Homing.size());
    for (std::size_t i = 0; i < c.Homing.size(); ++i)
    {
        const Objects::BulletCharacter& bullet = *m_Shots[i];
        EXPECT_EQ(bullet.GetAutoAimData().Character.Get() == &m_Player, c.Homing[i]) << "bullet " << i + 1;
        EXPECT_EQ(bullet.IsCanShootToGround(), !c.Homing[i]) << "bullet " << i + 1;
        if (c.Homing[i])
        {
            EXPECT_EQ(bullet.GetAutoAimData().Offset, glm::vec3(0.0f, 0.85f, 0.0f));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GunHomingTest,
                         ::testing::Values(HomingCase{1, {true, true, true}},
                                           HomingCase{2, {false, true, true}},
                                           HomingCase{3, {false, false, true}}));

// A continue puts the living gun enemy back on its spot, waiting, with its count reset, so the
// first bullet after it flies straight again.
TEST_F(EnemyTest, AContinueResetsTheGunEnemy)
{
    TestGun& gun = SpawnGun({0.0f, 0.0f, 10.0f}, 4.0f, 0.01f, 600);
    Frames(1);
    gun.ActivateAI(&m_Player);
    Frames(150);
    ASSERT_GE(gun.BulletCreate(), 3);

    GameManagerBase::OnLevelContinue();
    EXPECT_EQ(gun.State(), State::WaitAI);
    EXPECT_EQ(gun.BulletCreate(), 0);
    EXPECT_EQ(gun.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 10.0f));

    gun.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    m_Shots.clear();
    gun.ActivateAI(&m_Player);
    Frames(3);
    ASSERT_FALSE(m_Shots.empty());
    EXPECT_TRUE(m_Shots.front()->IsCanShootToGround());
    EXPECT_TRUE(m_Shots.front()->GetAutoAimData().Character.IsNull());
}

TEST_F(EnemyTest, AFailedLevelMakesEnemiesForgetTheirTarget)
{
    TestGun& gun = SpawnGun({0.0f, 0.0f, 3.0f}, 5.0f);
    Frames(1);
    gun.ActivateAI(&m_Player);
    GameManagerBase::OnLevelFailed();
    EXPECT_EQ(gun.Enemy(), nullptr);
    EXPECT_EQ(gun.State(), State::WaitAI);
    const std::size_t shots = m_Shots.size();
    Frames(100);
    EXPECT_EQ(m_Shots.size(), shots);
}

TEST_F(EnemyTest, ADyingGunEnemyDropsItsPistol)
{
    TestGun& gun = SpawnGun({0.0f, 0.0f, 3.0f}, 5.0f);
    Frames(1);
    Objects::WeaponBase* const pistol = gun.Wapon();
    gun.Damage(gun.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 1.0f), {}, 3);
    EXPECT_FALSE(pistol->GetGameObject().ActiveSelf());
    EXPECT_FALSE(gun.GetGameObject().ActiveSelf());
}

// A homing bullet turns toward its target; once the target is dead it flies straight on.
TEST_F(EnemyTest, AHomingBulletTurnsTowardItsLivingTarget)
{
    Frames(1);
    TestWeapon& weapon = SpawnWeapon("Pistol", {-5.0f, 1.0f, 0.0f});
    Frames(1);
    Objects::BulletCharacter* const bullet =
        weapon.ShootByDirection(nullptr, glm::vec3(0.0f, 0.0f, 1.0f), 1.0f, false);
    ASSERT_NE(bullet, nullptr);
    bullet->SetAutoAim(&m_Player, glm::vec3(0.0f, 0.85f, 0.0f));
    Frames(10);
    const glm::vec3 forward = bullet->GetTransform().Forward();
    EXPECT_GT(forward.x, 0.9f);

    m_Player.SetHealthData(0, 5);
    Frames(10);
    EXPECT_NEAR(glm::distance(bullet->GetTransform().Forward(), forward), 0.0f, 1e-5f);
}

class AxeTest : public EnemyTest
{
protected:
    AxeTest()
    {
        m_Axe.SetSwings({Swing{true, "Chop", 1, 1.5f, 2.0f, -1.0f}});
        m_Axe.SetVelocity(4.0f);
        m_Axe.SetAxe(m_AxeProp);
    }

    TestAxe& m_Axe = SpawnCharacter<TestAxe>("AxeMan", {0.0f, 0.0f, 10.0f}, 2);
    Objects::Axe& m_AxeProp = SpawnProp<Objects::Axe>("Axe", m_Axe);
};

// The axe enemy runs at its speed, starts its swing inside the swing's distance, closes to that
// distance plus its offset, strikes for 1 on the swing's event and then stands idle.
TEST_F(AxeTest, AnAxeEnemyRunsSwingsAndStrikesOnce)
{
    Frames(1);
    m_Axe.ActivateAI(&m_Player);
    EXPECT_EQ(m_Axe.State(), State::Run);
    Frames(50);
    EXPECT_NEAR(m_Axe.GetTransform().Position().z, 6.0f, 0.05f);
    Frames(60);
    EXPECT_EQ(m_Axe.State(), State::Attack);
    EXPECT_NEAR(m_Axe.GetTransform().Position().z, 2.0f - 0.3f, 0.01f);

    m_Axe.AnimationEvent("SomethingElse");
    EXPECT_EQ(m_Player.Health(), 5);
    m_Axe.AnimationEvent("HitCreated");
    EXPECT_EQ(m_Player.Health(), 4);
    EXPECT_EQ(m_Events.LastDamage.Character.Get(), &m_Axe);
    EXPECT_NEAR(glm::distance(m_Player.LastHitPosition, glm::vec3(0.0f, 0.0f, 0.75f)), 0.0f, 1e-3f);
    EXPECT_EQ(m_Axe.State(), State::Idle);
    const glm::vec3 idleAt = m_Axe.GetTransform().Position();
    Frames(20);
    EXPECT_EQ(m_Axe.GetTransform().Position(), idleAt);
}

TEST_F(AxeTest, AnAxeEnemyWokenInsideItsSwingStartsSwingingAtOnce)
{
    m_Axe.GetTransform().SetPosition({0.0f, 0.0f, 1.2f});
    Frames(1);
    m_Axe.ActivateAI(&m_Player);
    EXPECT_EQ(m_Axe.State(), State::Attack);
}

TEST_F(AxeTest, AnAxeEnemyWithoutSwingsGoesIdle)
{
    m_Axe.SetSwings({});
    m_Axe.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    Frames(1);
    m_Axe.ActivateAI(&m_Player);
    Frames(60);
    EXPECT_EQ(m_Axe.State(), State::Run);
    EXPECT_FALSE(m_Axe.CurrentAttackAnimation().has_value());
}

struct SwingCase
{
    const char* Name;
    std::vector<Swing> Swings;
    std::vector<std::string> Allowed; // names the second choice may take
};

class SwingChoiceTest : public AxeTest, public ::testing::WithParamInterface<SwingCase>
{
};

// A new choice prefers working swings other than the current one, then any working one, then any.
TEST_P(SwingChoiceTest, ANewSwingIsChosenAmongTheRightOnes)
{
    const SwingCase& c = GetParam();
    m_Axe.SetSwings(c.Swings);
    for (int i = 0; i < 30; ++i)
    {
        m_Axe.ChooseSwing();
        ASSERT_TRUE(m_Axe.CurrentAttackAnimation().has_value());
        EXPECT_THAT(c.Allowed, ::testing::Contains(m_Axe.CurrentAttackAnimation()->Name));
        if (c.Swings.size() == 2 && c.Swings[0].IsWork && c.Swings[1].IsWork)
        {
            // Never the same one twice in a row.
            const std::string previous = m_Axe.CurrentAttackAnimation()->Name;
            m_Axe.ChooseSwing();
            EXPECT_NE(m_Axe.CurrentAttackAnimation()->Name, previous);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwingChoiceTest,
    ::testing::Values(SwingCase{"TwoWorking", {Swing{true, "A"}, Swing{true, "B"}}, {"A", "B"}},
                      SwingCase{"OneWorking", {Swing{true, "A"}, Swing{false, "B"}}, {"A"}},
                      SwingCase{"NoneWorking", {Swing{false, "A"}, Swing{false, "B"}}, {"A", "B"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

// A shield takes exactly one of the player's bullets: the first drops it and costs no health, the
// next one hurts.
TEST_F(AxeTest, AShieldAbsorbsExactlyOneBullet)
{
    GiveCharacterBody(m_Axe);
    Objects::Shield& shield = SpawnProp<Objects::Shield>("Shield", m_Axe);
    m_Axe.SetShield(shield);
    TestWeapon& gun = SpawnWeapon("PlayerGun", {0.0f, 0.5f, 2.0f}, &m_Player.GetTransform());
    Frames(1);
    EXPECT_EQ(m_Axe.EnemyType(), EnemyType::BatShield);

    gun.ShootByDirection(&m_Player, glm::vec3(0.0f, 0.0f, 1.0f), 40.0f, true);
    Frames(20);
    EXPECT_EQ(m_Axe.Health(), 2);
    EXPECT_FALSE(m_Axe.IsShield());
    EXPECT_EQ(m_Axe.EnemyType(), EnemyType::Bat);
    EXPECT_TRUE(IsInLevel(shield.GetGameObject()));
    EXPECT_FALSE(shield.GetGameObject().GetComponent<Engine::Rigidbody>()->IsKinematic());

    gun.ShootByDirection(&m_Player, glm::vec3(0.0f, 0.0f, 1.0f), 40.0f, true);
    Frames(20);
    EXPECT_EQ(m_Axe.Health(), 1);
}

struct ShieldHitCase
{
    const char* Name;
    int Damage;
    bool ByCharacter;
    int HealthAfter;
    bool ShieldKept; // the enemy still counts it as held (a death throws it all the same)
};

class ShieldHitTest : public AxeTest, public ::testing::WithParamInterface<ShieldHitCase>
{
};

// Only a character's 1-damage hit goes to the shield; blasts and kicks reach the enemy.
TEST_P(ShieldHitTest, OnlyACharactersOneDamageHitGoesToTheShield)
{
    const ShieldHitCase& c = GetParam();
    Objects::Shield& shield = SpawnProp<Objects::Shield>("Shield", m_Axe);
    m_Axe.SetShield(shield);
    Frames(1);
    const CharacterBase::DamageData data =
        c.ByCharacter ? CharacterBase::DamageData(m_Player) : CharacterBase::DamageData();
    m_Axe.Damage(m_Axe.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 1.0f), data, c.Damage);
    EXPECT_EQ(m_Axe.Health(), c.HealthAfter);
    EXPECT_EQ(m_Axe.IsShield(), c.ShieldKept);
    const bool dropped = IsInLevel(shield.GetGameObject());
    EXPECT_EQ(dropped, !c.ShieldKept || c.HealthAfter <= 0);
    if (c.HealthAfter <= 0)
    {
        EXPECT_TRUE(IsInLevel(m_AxeProp.GetGameObject()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShieldHitTest,
                         ::testing::Values(ShieldHitCase{"Bullet", 1, true, 2, false},
                                           ShieldHitCase{"Blast", 999, false, 2 - 999, true},
                                           ShieldHitCase{"Kick", 10, true, 2 - 10, true},
                                           ShieldHitCase{"Anonymous", 1, false, 1, true}),
                         [](const auto& i_Info) { return std::string(i_Info.param.Name); });

// A negative run speed is drawn once from the configured range and then kept.
TEST_F(AxeTest, ANegativeRunSpeedIsDrawnOnceFromTheConfiguration)
{
    UseConfig(R"({"CharacterAxe": {"m_Velocity": {"Min": 5, "Max": 6}}})");
    m_Axe.SetVelocity(-1.0f);
    const float first = m_Axe.Velocity();
    EXPECT_GE(first, 5.0f);
    EXPECT_LE(first, 6.0f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m_Axe.Velocity(), first);
}

} // namespace
} // namespace Lumo::Game::Testing
