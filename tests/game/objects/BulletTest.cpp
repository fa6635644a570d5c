/*
 * Flies test bullets through physics frames and checks what they hit, what they pass through and
 * how a flight ends. A test spawns its targets and a bullet, runs enough frames for the two to
 * meet, then reads the victim's health, the event log or the bullet's own state. Where an exact
 * position matters, the bullet stands still and the contact is handed to it directly. The
 * fast-flight tests also change the global physics step, which their fixture puts back afterwards.
 */
#include "engine/physics/CapsuleCollider.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;
using Type = CharacterBase::eTypeCharacter;

class BulletTest : public CharacterTestScene
{
};

TEST_F(BulletTest, EveryPhysicsStepMovesTheBulletAlongItsForward)
{
    TestBullet& bullet = SpawnBullet("Bullet", glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 1, 10.0f);
    Frames(1);
    // The start is read after one frame, so only the five frames that follow are measured, each
    // counted as one fixed step. At a step of 0.02 s, for example, that is 10 * 5 * 0.02 = 1 unit.
    const float start = bullet.GetTransform().Position().x;
    Frames(5);
    EXPECT_NEAR(bullet.GetTransform().Position().x - start, 10.0f * 5 * Engine::Time::FixedDeltaTime(),
                1e-4f);
    EXPECT_NEAR(bullet.GetTransform().Position().z, 0.0f, 1e-5f);
}

struct VictimCase
{
    // Becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    Type Shooter;
    Type Victim;
    bool Dead;
    bool Hits;
};

class BulletVictimTest : public BulletTest, public ::testing::WithParamInterface<VictimCase>
{
};

// A bullet hurts a living character of another side and bursts; it flies on through its own side
// and through the dead.
TEST_P(BulletVictimTest, OnlyLivingCharactersOfTheOtherSideAreHit)
{
    const VictimCase& c = GetParam();
    TestCharacter& victim = SpawnCharacter("Victim", {0.0f, 0.0f, 3.0f}, 2);
    victim.Type = c.Victim;
    GiveCharacterBody(victim);
    // Sets the health to 0 directly, so the victim is already dead before the bullet arrives and
    // no earlier hit is involved.
    if (c.Dead)
        victim.SetHealthData(0, 2);
    TestBullet& bullet =
        SpawnBullet("Bullet", {0.0f, 0.5f, 0.0f}, glm::vec3(0.0f, 0.0f, 1.0f), 1, 20.0f, c.Shooter);
    // The frames must carry the bullet well past z = 3; with too few, the cases that expect no hit
    // would pass without ever reaching the victim.
    Frames(20);

    // A hit takes 1 from 2 and leaves 1; without one, a dead victim stays at 0 and a living one at
    // 2.
    EXPECT_EQ(victim.Health(), c.Hits ? 1 : (c.Dead ? 0 : 2));
    EXPECT_EQ(bullet.IsWork(), !c.Hits);
    EXPECT_EQ(bullet.GetGameObject().ActiveSelf(), !c.Hits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulletVictimTest,
    ::testing::Values(VictimCase{"PlayerShootsEnemy", Type::Player, Type::Enemy, false, true},
                      VictimCase{"EnemyShootsPlayer", Type::Enemy, Type::Player, false, true},
                      VictimCase{"PlayerShootsNeutral", Type::Player, Type::Neutral, false, true},
                      VictimCase{"EnemyShootsEnemy", Type::Enemy, Type::Enemy, false, false},
                      VictimCase{"DeadEnemy", Type::Player, Type::Enemy, true, false}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

// The hit is placed in front of the victim against the flight, at the bullet's height, and is a
// head shot when the bullet flies above the skin's head-shot line.
TEST_F(BulletTest, ACharacterHitCarriesTheHitPointAndTheHeadShot)
{
    for (const bool aboveTheLine : {false, true})
    {
        TestCharacter& victim = SpawnCharacter("Victim", {1.0f, 0.0f, 3.0f}, 5);
        GiveCharacterBody(victim);
        Engine::GameObject& skinObject = Spawn("Skin", {1.0f, 0.0f, 3.0f}, &victim.GetTransform());
        auto& skin = skinObject.AddComponent<TestSkin>();
        // The line lies at y = 1.5, so the two rounds fly 0.1 below it (1.4) and 0.1 above it
        // (1.6).
        Engine::GameObject& line = Spawn("HeadShotLine", {1.0f, 1.5f, 3.0f}, &skinObject.GetTransform());
        skin.SetHeadShotLine(line.GetTransform());
        victim.SetSkin(skin);

        const float height = aboveTheLine ? 1.6f : 1.4f;
        // With no speed and a direct Touch, no physics step moves the bullet, and the expected hit
        // point can be exact.
        TestBullet& bullet =
            SpawnBullet("Bullet", {1.0f, height, 2.8f}, glm::vec3(0.0f, 0.0f, 1.0f), 1, 0.0f);
        bullet.Touch(*victim.GetGameObject().GetComponent<Engine::BoxCollider>());

        EXPECT_EQ(m_Events.LastDamage.IsHeadshot, aboveTheLine);
        EXPECT_EQ(victim.Health(), 4);
        // The depth is measured back from the victim's position and not from the bullet's 2.8: 3.0
        // - 0.7 = 2.3. The height is the bullet's own.
        EXPECT_NEAR(glm::distance(victim.LastHitPosition, glm::vec3(1.0f, height, 3.0f - 0.7f)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(victim.LastHitDirection, glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f);
        // The next round spawns its victim at the same spot, so this one is switched off first.
        victim.GetGameObject().SetActive(false);
    }
}

// Fast flights: the shipped 40 units per second carry a bullet 0.8 units in a 0.02 s step, more
// than it overlaps a pane 0.3 deep (0.5) or the chord of a capsule it passes off-centre.
class BulletFlightTest : public BulletTest
{
protected:
    static constexpr float k_ShippedVelocity = 40.0f;

    // The fixed step is global: without this, a step set by Fly would carry over into the tests
    // that run afterwards.
    ~BulletFlightTest() override { Engine::Time::SetFixedDeltaTime(k_Frame); }

    // Flies a bullet along +z from i_StartZ at the given offset. From -3.6, steps of 0.02 s place
    // it at -0.4 and 0.4, on either side of a pane at the origin.
    TestBullet& Fly(float i_Step, float i_OffsetX, float i_StartZ = -3.6f)
    {
        // Physics step and frame get the same length, so each frame advances the bullet by one
        // step.
        Engine::Time::SetFixedDeltaTime(i_Step);
        TestBullet& bullet = SpawnBullet("Bullet", {i_OffsetX, 1.0f, i_StartZ}, glm::vec3(0.0f, 0.0f, 1.0f),
                                         1, k_ShippedVelocity);
        // 0.3 s at 40 units per second is about 12 units, enough to go from -3.6 to about 8.4 if
        // nothing stops the bullet: 15 frames at 0.02 s, 60 at 0.005 s.
        m_Engine.RunFrames(static_cast<int>(0.3f / i_Step), i_Step);
        return bullet;
    }

    TestTarget& Pane(std::string i_Name, float i_Z)
    {
        return SpawnTarget(std::move(i_Name), {0.0f, 1.0f, i_Z}, 5, {1.0f, 1.0f, 0.3f});
    }

    // An enemy whose body is a capsule 0.3 in radius standing at the origin.
    TestCharacter& CapsuleEnemy()
    {
        // The body is built by hand because GiveCharacterBody supplies a box, which has no rounded
        // side to pass off-centre. Its centre is at y = 1, the height at which Fly sends the
        // bullet.
        TestCharacter& enemy = SpawnCharacter("Enemy", glm::vec3(0.0f), 5);
        enemy.Type = Type::Enemy;
        Engine::GameObject& object = enemy.GetGameObject();
        object.SetTag(std::string(TagName(eTags::Character)));
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter({0.0f, 1.0f, 0.0f});
        return enemy;
    }
};

struct FlightCase
{
    float Step;
    float PaneOffset;  // 0.55 grazes the pane's edge
    // With a bullet radius of 0.1 the two touch within 0.4 of the axis. At 0.35 that lasts for 2 *
    // sqrt(0.16 - 0.1225), about 0.39 units of flight: less than a step of 0.8 or 0.6, more than
    // one of 0.2.
    float EnemyOffset; // 0.35 passes the capsule's side
};

class BulletFlightCaseTest : public BulletFlightTest, public ::testing::WithParamInterface<FlightCase>
{
};

TEST_P(BulletFlightCaseTest, AThinTargetHearsAFastBulletOnceAndBurstsIt)
{
    const FlightCase& c = GetParam();
    Pane("Pane", 0.0f);
    TestBullet& bullet = Fly(c.Step, c.PaneOffset);
    // At 0.005 s the bullet moves 0.2 per step and could overlap the pane in several steps in a
    // row, so the single line also shows that the hit is not repeated.
    EXPECT_THAT(m_Events.Lines, ElementsAre("target damage Pane 1 bullet=Bullet"));
    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
    // The longest step across the pane ends at 0.4, so a bullet below 0.5 has not flown on for
    // another one.
    EXPECT_LT(bullet.GetTransform().Position().z, 0.5f);
}

TEST_P(BulletFlightCaseTest, AFastBulletHitsACharacterItPassesOffCentre)
{
    const FlightCase& c = GetParam();
    TestCharacter& enemy = CapsuleEnemy();
    TestBullet& bullet = Fly(c.Step, c.EnemyOffset);
    EXPECT_EQ(enemy.Health(), 4);
    EXPECT_FALSE(bullet.IsWork());
    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, BulletFlightCaseTest,
                         ::testing::Values(FlightCase{0.02f, 0.0f, 0.0f}, FlightCase{0.015f, 0.0f, 0.0f},
                                           FlightCase{0.005f, 0.0f, 0.0f}, FlightCase{0.02f, 0.55f, 0.35f},
                                           FlightCase{0.015f, 0.55f, 0.35f},
                                           FlightCase{0.005f, 0.55f, 0.35f}),
                         [](const auto& i_Info)
                         {
                             // Adding 0.5 rounds to the nearest millisecond, since the cast alone
                             // could turn 14.999 into 14. A name reads "Step15msOffCentre".
                             return fmt::format("Step{}ms{}",
                                                static_cast<int>(i_Info.param.Step * 1000.0f + 0.5f),
                                                i_Info.param.PaneOffset == 0.0f ? "HeadOn" : "OffCentre");
                         });

// The step from z = -0.45 to 0.35 enters a character and a target behind it: the character, met
// first though made last, stops the bullet, and the target never hears of it.
TEST_F(BulletFlightTest, ABulletReachingTwoThingsInOneStepHitsTheNearerOnly)
{
    Pane("Far", 0.45f);
    TestCharacter& enemy = CapsuleEnemy();
    // Four steps of 0.8 lead from -3.65 to -0.45, where the bullet's front at -0.35 is still short
    // of the capsule at -0.3. The next step brings the front to 0.45, past the pane's near face at
    // 0.3.
    TestBullet& bullet = Fly(0.02f, 0.0f, -3.65f);
    EXPECT_EQ(enemy.Health(), 4);
    EXPECT_FALSE(bullet.IsWork());
    // Other lines may be logged, and an empty log passes too; only lines about a target are ruled
    // out.
    EXPECT_THAT(m_Events.Lines, Each(Not(StartsWith("target"))));
}

TEST_F(BulletTest, TheGroundBurstsTheBulletOnItsSurface)
{
    Engine::GameObject& ground = Spawn("Ground", {0.0f, -0.5f, 0.0f});
    ground.SetTag(std::string(TagName(eTags::Ground)));
    ground.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    Engine::GameObject& impact = Spawn("Impact");
    impact.SetActive(false);

    TestBullet& bullet = SpawnBullet("Bullet", {0.0f, 2.0f, 0.0f}, glm::vec3(0.0f, -1.0f, 0.0f), 1, 10.0f);
    bullet.SetImpact(impact);
    // The impact hangs under the bullet, which is switched off when it bursts. It can only be
    // active in the hierarchy afterwards if it was moved out, here into the level.
    impact.GetTransform().SetParent(&bullet.GetTransform());
    Frames(20);

    EXPECT_FALSE(bullet.IsWork());
    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
    EXPECT_TRUE(impact.ActiveInHierarchy());
    EXPECT_TRUE(IsInLevel(impact));
    // Snapped onto the ground's top face.
    EXPECT_NEAR(bullet.GetTransform().Position().y, 0.0f, 1e-4f);
}

TEST_F(BulletTest, ABulletThatMayNotHitTheGroundFliesThrough)
{
    Engine::GameObject& ground = Spawn("Ground", {0.0f, -0.5f, 0.0f});
    ground.SetTag(std::string(TagName(eTags::Ground)));
    ground.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    TestBullet& bullet = SpawnBullet("Bullet", {0.0f, 1.0f, 0.0f}, glm::vec3(0.0f, -1.0f, 0.0f), 1, 10.0f);
    bullet.SetCanShootToGround(false);
    Frames(20);
    EXPECT_TRUE(bullet.IsWork());
    // The slab reaches from y = 0 down to -1, so the bullet has to have left through the bottom,
    // not merely entered.
    EXPECT_LT(bullet.GetTransform().Position().y, -1.0f);
}

TEST_F(BulletTest, ABulletThatHitNothingRemovesItselfAfterSevenSeconds)
{
    TestBullet& kept = SpawnBullet("Kept", glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 1, 0.0f);
    kept.SetAutoDestroy(false);
    // A Ref can be asked whether its object is gone; a plain reference would dangle once the
    // bullet removes itself.
    const Engine::Ref<TestBullet> flying =
        &SpawnBullet("Flying", glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 1, 0.0f);
    const Engine::Ref<TestBullet> keptRef = &kept;

    const int framesToExpire = static_cast<int>(Objects::Bullet::AutoDestroyDelay / k_Frame);
    // Checks two frames before the expiry and two after it, which leaves room for rounding in the
    // frame count. With a 0.02 s frame, 7 s would be 350 frames, checked at 348 and 352.
    Frames(framesToExpire - 2);
    EXPECT_FALSE(flying.IsNull());
    Frames(4);
    EXPECT_TRUE(flying.IsNull());
    EXPECT_FALSE(keptRef.IsNull());
}

} // namespace
} // namespace Lumo::Game::Testing
