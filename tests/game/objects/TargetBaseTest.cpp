#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using ::testing::ElementsAre;

class TargetBaseTest : public CharacterTestScene
{
protected:
    // A bullet that starts 3 units in front of the target and flies into it along +z at the shipped
    // speed.
    TestBullet& Fire(const std::string& i_Name, TestTarget& i_Target, int i_Damage = 1)
    {
        const glm::vec3 start = i_Target.GetTransform().Position() - glm::vec3(0.0f, 0.0f, 3.0f);
        return SpawnBullet(i_Name, start, glm::vec3(0.0f, 0.0f, 1.0f), i_Damage, 40.0f);
    }
};

// Three bullets of one damage on a target of three health: three damage events, one death; the
// fourth flies through the space where the target was.
TEST_F(TargetBaseTest, ThreeBulletsBreakATargetOfThreeAndTheFourthPassesThrough)
{
    TestTarget& target = SpawnTarget("Target", {0.0f, 1.0f, 0.0f}, 3);
    std::vector<TestBullet*> bullets;
    for (int i = 1; i <= 4; ++i)
    {
        bullets.push_back(&Fire(fmt::format("Bullet{}", i), target));
        Frames(15);
    }
    EXPECT_THAT(m_Events.Lines,
                ElementsAre("target damage Target 1 bullet=Bullet1", "target damage Target 1 bullet=Bullet2",
                            "target damage Target 1 bullet=Bullet3", "target die Target active=true"));
    EXPECT_TRUE(target.IsDie());
    EXPECT_FALSE(target.GetGameObject().ActiveSelf());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(bullets[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf()) << i;
    const TestBullet& fourth = *bullets[3];
    EXPECT_TRUE(fourth.GetGameObject().ActiveSelf());
    EXPECT_GT(fourth.GetTransform().Position().z, 1.0f);
}

struct ContactCase
{
    const char* Name;
    bool HasBody;
    eTags BodyTag;
    bool HasBullet;
    bool Counts;
};

class TargetContactTest : public TargetBaseTest, public ::testing::WithParamInterface<ContactCase>
{
};

// Only a collider whose body is tagged Bullet and carries a bullet hurts the target.
TEST_P(TargetContactTest, OnlyBulletsHurt)
{
    const ContactCase& c = GetParam();
    TestTarget& target = SpawnTarget("Target", glm::vec3(0.0f), 2);
    Engine::GameObject& visitor = Spawn("Visitor");
    visitor.SetTag(std::string(TagName(c.BodyTag)));
    Engine::GameObject& shape = Spawn("Shape", glm::vec3(0.0f), &visitor.GetTransform());
    auto& sphere = shape.AddComponent<Engine::SphereCollider>();
    if (c.HasBody)
        visitor.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    if (c.HasBullet)
        visitor.AddComponent<TestBullet>().SetUp(1, 0.0f, CharacterBase::eTypeCharacter::Player, nullptr);

    target.Touch(sphere);
    EXPECT_EQ(target.Health(), c.Counts ? 1 : 2);
    EXPECT_EQ(m_Events.Lines.size(), c.Counts ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetContactTest,
    ::testing::Values(ContactCase{"Bullet", true, eTags::Bullet, true, true},
                      ContactCase{"NoBody", false, eTags::Bullet, true, false},
                      ContactCase{"BodyNotTaggedBullet", true, eTags::Target, true, false},
                      ContactCase{"NoBulletOnTheBody", true, eTags::Bullet, false, false}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

// The blast centre of a breaking target lies HitDistance behind the hit, level with the bullet.
TEST_F(TargetBaseTest, TheBlastCentreSitsBehindTheHitAtTheBulletsHeight)
{
    TestTarget& target = SpawnTarget("Target", {2.0f, 1.0f, 4.0f}, 1);
    target.Ragdoll().HitDistance = 0.5f;
    const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f));
    TestBullet& bullet = SpawnBullet("Bullet", {2.1f, 1.3f, 3.8f}, direction, 1, 0.0f);
    target.Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());

    ASSERT_EQ(target.DeathCentres.size(), 1u);
    const glm::vec3 expected(2.0f - direction.x * 0.5f, 1.3f, 4.0f - direction.z * 0.5f);
    EXPECT_NEAR(glm::distance(target.DeathCentres[0], expected), 0.0f, 1e-5f);
}

// With a main collider the bullet is snapped back onto the nearest point of the contact to a
// point a quarter unit behind it before it bursts; without one it bursts where it is.
TEST_F(TargetBaseTest, AMainColliderSnapsTheBulletBackBeforeItBursts)
{
    for (const bool withMainCollider : {false, true})
    {
        TestTarget& target = SpawnTarget("Target", glm::vec3(0.0f), 5);
        if (withMainCollider)
            target.SetMainCollider(*target.GetGameObject().GetComponent<Engine::BoxCollider>());
        TestBullet& bullet = SpawnBullet("Bullet", {0.0f, 0.0f, -0.4f}, glm::vec3(0.0f, 0.0f, 1.0f), 1, 0.0f);
        target.Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());
        const float expectedZ = withMainCollider ? -0.4f - k_BulletRadius : -0.4f;
        EXPECT_NEAR(bullet.GetTransform().Position().z, expectedZ, 1e-5f) << withMainCollider;
        EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
    }
}

// Death throws the pieces out under the level root and shows the blast before the death is
// announced; the listeners still find the target active.
TEST_F(TargetBaseTest, DeathReleasesThePiecesAndShowsTheBlast)
{
    TestTarget& target = SpawnTarget("Target", {0.0f, 1.0f, 0.0f}, 1);
    Engine::Rigidbody& left = SpawnPiece("Left", {-0.3f, 1.0f, 0.0f}, &target.GetTransform());
    Engine::Rigidbody& right = SpawnPiece("Right", {0.3f, 1.0f, 0.0f}, &target.GetTransform());
    left.GetGameObject().SetActive(false);
    right.GetGameObject().SetActive(false);
    Engine::GameObject& blast = Spawn("Blast", {0.0f, 1.0f, 0.0f}, &target.GetTransform());
    blast.SetActive(false);
    TargetBase::RagdollData& ragdoll = target.Ragdoll();
    ragdoll.Bodies = {&left, &right};
    ragdoll.ExplosionData = Objects::ExplosionData{Objects::RangeValue(20.0f), 4.0f, 0.0f};
    ragdoll.Explosion = &blast;

    bool piecesOutAtDeath = false;
    TargetBase::DieListeners.Add(this,
                                 [&](TargetBase&, const TargetBase::DamageData&)
                                 {
                                     piecesOutAtDeath = left.GetGameObject().ActiveInHierarchy() &&
                                                        blast.ActiveInHierarchy() &&
                                                        target.GetGameObject().ActiveSelf();
                                 });
    target.setDie(TargetBase::DamageData(), {0.0f, 1.0f, 0.0f});
    TargetBase::DieListeners.RemoveAll(this);

    EXPECT_TRUE(piecesOutAtDeath);
    EXPECT_FALSE(target.GetGameObject().ActiveSelf());
    EXPECT_TRUE(blast.ActiveInHierarchy());
    EXPECT_TRUE(IsInLevel(blast));
    for (const Engine::Rigidbody* piece : {&left, &right})
    {
        EXPECT_TRUE(piece->GetGameObject().ActiveInHierarchy());
        EXPECT_FALSE(piece->IsKinematic());
        EXPECT_TRUE(IsInLevel(piece->GetGameObject()));
    }
    // Pushed away from the centre between them.
    EXPECT_LT(left.Velocity().x, 0.0f);
    EXPECT_GT(right.Velocity().x, 0.0f);
}

TEST_F(TargetBaseTest, ATargetWithoutPiecesOrBlastStillBreaks)
{
    TestTarget& target = SpawnTarget("Target", glm::vec3(0.0f), 1);
    TestBullet& bullet = SpawnBullet("Bullet", glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 3, 0.0f);
    target.Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());
    EXPECT_EQ(target.Health(), -2);
    EXPECT_THAT(m_Events.Lines,
                ElementsAre("target damage Target 3 bullet=Bullet", "target die Target active=true"));
    EXPECT_FALSE(target.GetGameObject().ActiveSelf());
}

TEST_F(TargetBaseTest, TheBaseIsATutorialTarget)
{
    const TestTarget& target = SpawnTarget("Target", glm::vec3(0.0f), 1);
    EXPECT_EQ(target.Type(), TargetBase::eType::Tutorial);
    EXPECT_FALSE(target.IsNeedToKill());
}

} // namespace
} // namespace Lumo::Game::Testing
