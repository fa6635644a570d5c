#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "tests/game/characters/WeaponTestScene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using ::testing::ElementsAre;

class WeaponTest : public WeaponTestScene
{
protected:
    TestCharacter& m_Shooter = SpawnCharacter("Shooter", glm::vec3(0.0f));
    TestWeapon& m_Weapon = SpawnWeapon("Gun", {0.0f, 1.0f, 0.0f}, &m_Shooter.GetTransform());
};

// A shot is one bullet at the shown skin's muzzle, facing the direction, under the level root,
// carrying the shooter's side, damage 1, the given speed and ground flag; it is announced and the
// flash stays with the gun.
TEST_F(WeaponTest, AShotSpawnsOneAnnouncedBulletAtTheMuzzle)
{
    m_Shooter.Type = CharacterBase::eTypeCharacter::Player;
    Frames(1);
    const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f));
    Objects::BulletCharacter* const bullet = m_Weapon.ShootByDirection(&m_Shooter, direction, 33.0f, false);
    ASSERT_NE(bullet, nullptr);
    ASSERT_EQ(m_Shots.size(), 1u);
    EXPECT_EQ(m_Shots[0].Get(), bullet);

    EXPECT_TRUE(IsInLevel(bullet->GetGameObject()));
    EXPECT_NEAR(glm::distance(bullet->GetTransform().Position(), glm::vec3(0.0f, 1.0f, 0.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(bullet->GetTransform().Forward(), direction), 1.0f, 1e-5f);
    EXPECT_EQ(bullet->Damage(), 1);
    EXPECT_FLOAT_EQ(bullet->Velocity(), 33.0f);
    EXPECT_FALSE(bullet->IsCanShootToGround());
    EXPECT_EQ(bullet->CharacterType(), CharacterBase::eTypeCharacter::Player);
    EXPECT_EQ(bullet->CharacterKiller(), &m_Shooter);
    ASSERT_NE(bullet->GetMuzzle(), nullptr);
    EXPECT_EQ(bullet->GetMuzzle()->GetTransform().Parent(), &m_Weapon.GetTransform());
}

TEST_F(WeaponTest, AVelocityThatIsNotPositiveKeepsTheTemplateSpeed)
{
    Frames(1);
    for (const float velocity : {0.0f, -5.0f})
    {
        Objects::BulletCharacter* const bullet =
            m_Weapon.ShootByDirection(&m_Shooter, glm::vec3(0.0f, 0.0f, 1.0f), velocity, true);
        ASSERT_NE(bullet, nullptr);
        EXPECT_FLOAT_EQ(bullet->Velocity(), 20.0f);
    }
}

// Aimed shots follow the aim ray; the flattened one keeps its height and only the yaw counts.
// Shots at a point aim from the muzzle.
TEST_F(WeaponTest, AimedShotsFollowTheAimRayAndTargetedShotsThePoint)
{
    Frames(1);
    m_Weapon.WeaponAimRay()->GetTransform().LookAt(m_Weapon.WeaponAimRay()->GetTransform().Position() +
                                                   glm::vec3(0.0f, -1.0f, 1.0f));
    Objects::BulletCharacter* const flat = m_Weapon.ShootByAim(&m_Shooter, 10.0f, true, true);
    Objects::BulletCharacter* const down = m_Weapon.ShootByAim(&m_Shooter, 10.0f, false, true);
    Objects::BulletCharacter* const atPoint =
        m_Weapon.ShootByTarget(&m_Shooter, {3.0f, 1.0f, 0.5f}, 10.0f, true);
    ASSERT_TRUE(flat != nullptr && down != nullptr && atPoint != nullptr);
    EXPECT_NEAR(glm::distance(flat->GetTransform().Forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(down->GetTransform().Forward(), glm::normalize(glm::vec3(0.0f, -1.0f, 1.0f))),
                0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(atPoint->GetTransform().Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(WeaponTest, AWeaponWithoutBulletTemplateFiresNothing)
{
    m_Weapon.SetBullet({});
    Frames(1);
    EXPECT_EQ(m_Weapon.ShootByDirection(&m_Shooter, glm::vec3(0.0f, 0.0f, 1.0f), 10.0f, true), nullptr);
    EXPECT_TRUE(m_Shots.empty());
}

// The aim ray meets the ground, targets and characters only, nearest first; past everything it
// ends at its distance.
TEST_F(WeaponTest, TheAimRayMeetsOnlyTheTargetLayers)
{
    struct Wall
    {
        const char* Name;
        eLayers Layer;
        bool OnDefault;
        float Z;
    };
    const std::vector<Wall> walls{{"Default", eLayers::UI, true, 3.0f},
                                  {"UI", eLayers::UI, false, 4.0f},
                                  {"Target", eLayers::Target, false, 6.0f}};
    for (const Wall& wall : walls)
    {
        Engine::GameObject& object = Spawn(wall.Name, {0.0f, 1.0f, wall.Z});
        object.SetLayer(wall.OnDefault ? 0 : LayerNumber(wall.Layer));
        object.AddComponent<Engine::BoxCollider>().SetSize({4.0f, 4.0f, 0.2f});
    }
    Frames(2);
    const Objects::WeaponBase::TargetPoint hit = m_Weapon.GetTargetPosition(true, 50.0f);
    ASSERT_NE(hit.Collider, nullptr);
    EXPECT_EQ(hit.Collider->GetGameObject().Name(), "Target");
    EXPECT_NEAR(hit.Position.z, 5.9f, 1e-3f);

    const Objects::WeaponBase::TargetPoint miss = m_Weapon.GetTargetPosition(true, 2.0f);
    EXPECT_EQ(miss.Collider, nullptr);
    EXPECT_NEAR(glm::distance(miss.Position, glm::vec3(0.0f, 1.0f, 2.5f)), 0.0f, 1e-4f);
}

// Exactly the skins of the name are shown (the first when none has it), and the aim ray moves to
// the shown muzzle.
TEST_F(WeaponTest, SkinNamesChooseTheShownSkin)
{
    Engine::GameObject& second = Spawn("Revolver", {0.0f, 1.0f, 0.0f}, &m_Weapon.GetTransform());
    auto& revolver = second.AddComponent<TestWeaponSkin>();
    Engine::GameObject& muzzle = Spawn("Muzzle", {0.0f, 1.2f, 0.8f}, &second.GetTransform());
    revolver.SetMuzzle(muzzle.GetTransform());
    m_Weapon.AddSkin(revolver);
    second.SetActive(false);
    Frames(1);

    EXPECT_THAT(m_Weapon.SkinNames(), ElementsAre("Pistol", "Revolver"));
    EXPECT_EQ(m_Weapon.Skin()->GetGameObject().Name(), "Pistol");
    m_Weapon.SetSkinName("Revolver");
    EXPECT_EQ(m_Weapon.Skin(), &revolver);
    EXPECT_FALSE(m_Weapon.GetTransform().Find("Pistol")->GetGameObject().ActiveSelf());
    EXPECT_NEAR(
        glm::distance(m_Weapon.WeaponAimRay()->GetTransform().Position(), glm::vec3(0.0f, 1.2f, 0.8f)), 0.0f,
        1e-5f);
    EXPECT_NEAR(glm::distance(m_Weapon.BulletCreatePosition(), glm::vec3(0.0f, 1.2f, 0.8f)), 0.0f, 1e-5f);

    m_Weapon.SetSkinName("Unknown");
    EXPECT_EQ(m_Weapon.Skin()->GetGameObject().Name(), "Pistol");
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(m_Weapon.GetIcon("Unknown"), nullptr);
}

// With every skin hidden the first one is shown again; without skins the gun fires from itself.
TEST_F(WeaponTest, TheShownSkinFallsBackToTheFirstAndThenToTheWeapon)
{
    Frames(1);
    Objects::WeaponSkin* const pistol = m_Weapon.Skin();
    pistol->GetGameObject().SetActive(false);
    EXPECT_EQ(m_Weapon.Skin(), pistol);
    EXPECT_TRUE(pistol->GetGameObject().ActiveSelf());

    TestWeapon& bare = Spawn("Bare", {2.0f, 1.0f, 0.0f}).AddComponent<TestWeapon>();
    EXPECT_EQ(bare.Skin(), nullptr);
    EXPECT_EQ(bare.BulletCreatePosition(), glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(&bare.LeftHand(), &bare.GetTransform());
}

// The dropped gun is hidden and its loose copy released under the level root.
TEST_F(WeaponTest, ARagdollHidesTheGunAndReleasesItsLooseCopy)
{
    Engine::Rigidbody& loose = SpawnPiece("Loose", {0.0f, 1.0f, 0.0f}, nullptr);
    loose.GetGameObject().SetActive(false);
    m_Weapon.SetBodyRagdoll(loose);
    Frames(1);
    m_Weapon.StartRagdoll({0.0f, 1.0f, -1.0f});
    EXPECT_FALSE(m_Weapon.GetGameObject().ActiveSelf());
    EXPECT_TRUE(loose.GetGameObject().ActiveSelf());
    EXPECT_FALSE(loose.IsKinematic());
    EXPECT_TRUE(IsInLevel(loose.GetGameObject()));
}

// A bullet that burst is switched off at once, and its object is still removed when its lifetime
// ends, so bursts do not pile up in the level.
TEST_F(WeaponTest, ABurstBulletIsRemovedWhenItsLifetimeEnds)
{
    Engine::GameObject& ground = Spawn("Ground", {0.0f, -0.5f, 0.0f});
    ground.SetTag(std::string(TagName(eTags::Ground)));
    ground.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    Frames(1);
    const Engine::Ref<Objects::BulletCharacter> bullet =
        m_Weapon.ShootByDirection(&m_Shooter, glm::vec3(0.0f, -1.0f, 0.0f), 20.0f, true);
    ASSERT_FALSE(bullet.IsNull());
    Frames(10);
    ASSERT_FALSE(bullet.IsNull());
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
    const int framesToExpire = static_cast<int>(Objects::Bullet::AutoDestroyDelay / k_Frame);
    Frames(framesToExpire - 20);
    EXPECT_FALSE(bullet.IsNull());
    Frames(15);
    EXPECT_TRUE(bullet.IsNull());
}

// A fired bullet is seen by a target's trigger: the target takes its damage and the bullet bursts.
TEST_F(WeaponTest, AFiredBulletBreaksATargetAndBursts)
{
    TestTarget& target = SpawnTarget("Barrel", {0.0f, 1.0f, 4.0f}, 1);
    target.GetGameObject().SetLayer(LayerNumber(eLayers::Target));
    Frames(1);
    const Engine::Ref<Objects::BulletCharacter> bullet =
        m_Weapon.ShootByDirection(&m_Shooter, glm::vec3(0.0f, 0.0f, 1.0f), 20.0f, true);
    ASSERT_FALSE(bullet.IsNull());
    Frames(20);
    EXPECT_TRUE(target.IsDie());
    EXPECT_FALSE(target.GetGameObject().ActiveSelf());
    ASSERT_FALSE(bullet.IsNull());
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
    EXPECT_THAT(m_Events.Lines, ::testing::Contains("target die Barrel active=true"));
}

// A character bullet names its shooter to the victim; only the main player's hits make the sound.
TEST_F(WeaponTest, ACharacterBulletNamesItsShooter)
{
    TestCharacter& victim = SpawnCharacter("Victim", {0.0f, 0.0f, 3.0f}, 3);
    GiveCharacterBody(victim);
    m_Weapon.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    m_Shooter.Type = CharacterBase::eTypeCharacter::Player;
    Frames(1);
    Objects::BulletCharacter* const bullet =
        m_Weapon.ShootByDirection(&m_Shooter, glm::vec3(0.0f, 0.0f, 1.0f), 20.0f, true);
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->SoundHitWork());
    m_Shooter.MainPlayer = true;
    EXPECT_TRUE(bullet->SoundHitWork());
    Frames(20);
    EXPECT_EQ(victim.Health(), 2);
    EXPECT_EQ(m_Events.LastDamage.Character.Get(), &m_Shooter);
}

} // namespace
} // namespace Lumo::Game::Testing
