/*
 * Bursts barrels and checks who dies, what is pushed and how hard. A barrel's blast volume keeps
 * two lists, characters and loose bodies, which grow as colliders enter and shrink as they leave;
 * the burst then damages the listed characters and pushes the listed bodies. A barrel needs a
 * frame to start, which opens the volume and sets its radius. Some tests let the scene fill the
 * lists by running frames, others pass colliders in by hand. Deaths are collected by name through
 * a listener the fixture registers.
 */
#include "game/objects/Barrel.h"

#include "game/data/GameConfig.h"
#include "game/data/GameDataTypes.h"
#include "game/objects/BarrelExplosionTrigger.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::Barrel;
using Objects::BarrelExplosionTrigger;
using Objects::ExplosionData;
using Objects::RangeValue;
using Type = CharacterBase::eTypeCharacter;

// Makes the contact handlers callable, so a test can report a collider entering or leaving without
// running a frame.
class TestBlastVolume : public BarrelExplosionTrigger
{
public:
    void Enter(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }
    void Leave(Engine::Collider& i_Other) { OnTriggerExit(i_Other); }
};

class TestBarrel : public Barrel
{
public:
    // Has to run before the barrel starts, because the start takes the radius from here and
    // applies it to the volume's sphere.
    void SetUp(BarrelExplosionTrigger& i_Volume, float i_Radius, const ExplosionData& i_CharacterExplosion)
    {
        m_ExplosionTrigger = &i_Volume;
        m_ExplosionRadius = i_Radius;
        m_CharacterExplosion = i_CharacterExplosion;
    }
    void Touch(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }
    RagdollData& Ragdoll() { return m_RagdollData; }
};

class BarrelTest : public CharacterTestScene
{
protected:
    static constexpr float k_Radius = 3.0f;

    BarrelTest()
    {
        // The listener list belongs to the class, not to this fixture, and the lambda holds this.
        // The destructor therefore has to remove the entry, or later deaths would call into a
        // destroyed fixture.
        CharacterBase::DieListeners.Add(this,
                                        [this](CharacterBase& i_Victim, const CharacterBase::DamageData&)
                                        { m_Dead.push_back(i_Victim.GetGameObject().Name()); });
    }
    ~BarrelTest() override { CharacterBase::DieListeners.RemoveAll(this); }

    // A barrel as the templates build it: a trigger box for bullets and the blast volume on a child
    // that waits inactive until the barrel starts.
    TestBarrel& SpawnBarrel(const std::string& i_Name, glm::vec3 i_Position, float i_Radius = k_Radius)
    {
        Engine::GameObject& object = Spawn(i_Name, i_Position);
        object.SetTag(std::string(TagName(eTags::Target)));
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize({0.8f, 1.2f, 0.8f});
        box.SetIsTrigger(true);
        Engine::GameObject& volumeObject = Spawn(i_Name + " Volume", i_Position, &object.GetTransform());
        // Switched off before the sphere and the volume are added, so they stay dormant until the
        // barrel's start activates the child.
        volumeObject.SetActive(false);
        auto& sphere = volumeObject.AddComponent<Engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        auto& volume = volumeObject.AddComponent<TestBlastVolume>();
        volume.Trigger = &sphere;
        auto& barrel = object.AddComponent<TestBarrel>();
        barrel.SetUp(volume, i_Radius, m_CharacterExplosion);
        return barrel;
    }

    static TestBlastVolume& Volume(const Barrel& i_Barrel)
    {
        // The argument true includes inactive children. Without it the volume of a barrel that has
        // not started yet would not be found, and the null result would be dereferenced.
        return *i_Barrel.GetGameObject().GetComponentInChildren<TestBlastVolume>(true);
    }

    // With 100 health a character outlives small hits but not the 999 of a blast. The main player
    // flag follows the type, so Type::Player alone makes someone the player the blast has to
    // spare.
    TestCharacter& Stand(const std::string& i_Name, glm::vec3 i_Position, Type i_Type)
    {
        TestCharacter& character = SpawnCharacter(i_Name, i_Position, 100);
        character.Type = i_Type;
        character.MainPlayer = i_Type == Type::Player;
        GiveCharacterBody(character);
        return character;
    }

    // A loose dynamic body with a small solid sphere, floating.
    Engine::Rigidbody& Loose(const std::string& i_Name, glm::vec3 i_Position)
    {
        Engine::GameObject& object = Spawn(i_Name, i_Position);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        // Without gravity, the velocity read after a burst comes from the push alone.
        body.SetUseGravity(false);
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.1f);
        return body;
    }

    // The radius of 5 differs from the blast radius of 3, so a test can tell the data handed to
    // ragdolls from the reach of the blast itself.
    const ExplosionData m_CharacterExplosion{RangeValue(7.0f, 9.0f), 5.0f, 1.5f};
    std::vector<std::string> m_Dead;
};

// A bullet bursts the barrel; everyone inside the blast but the player dies of 999 damage dealt
// by the barrel, with the barrel's push for their ragdolls; those outside are untouched.
TEST_F(BarrelTest, TheBlastKillsEnemiesAndBystandersInsideButNeverThePlayer)
{
    TestBarrel& barrel = SpawnBarrel("Barrel", glm::vec3(0.0f));
    // The enemy and the player stand 2 from the barrel and the bystander about 2.1, all inside the
    // radius of 3; the far enemy at 7 is outside.
    TestCharacter& enemy = Stand("Enemy", {2.0f, 0.0f, 0.0f}, Type::Enemy);
    TestCharacter& bystander = Stand("Bystander", {1.5f, 0.0f, 1.5f}, Type::Neutral);
    TestCharacter& player = Stand("Player", {-2.0f, 0.0f, 0.0f}, Type::Player);
    TestCharacter& farEnemy = Stand("Far Enemy", {7.0f, 0.0f, 0.0f}, Type::Enemy);
    // Gives the barrel time to start and open its volume, and the volume time to list those who
    // already stand in it.
    Frames(3);
    ASSERT_TRUE(Volume(barrel).GetGameObject().ActiveSelf()) << "the barrel's start opens its blast volume";

    SpawnBullet("Bullet", {0.0f, 0.6f, -3.0f}, {0.0f, 0.0f, 1.0f}, 1, 20.0f);
    Frames(15);

    EXPECT_TRUE(barrel.IsDie());
    EXPECT_FALSE(barrel.GetGameObject().ActiveSelf());
    // Comparing the whole list also shows that nobody else died and that no death was reported
    // twice.
    EXPECT_EQ(m_Dead, (std::vector<std::string>{"Enemy", "Bystander"}));
    EXPECT_EQ(player.Health(), 100);
    EXPECT_EQ(farEnemy.Health(), 100);
    // Health is not clamped at zero: 100 - 999 leaves -899, which proves the full damage was
    // dealt.
    EXPECT_EQ(enemy.Health(), 100 - 999);

    const CharacterBase::DamageData& damage = m_Events.LastDamage;
    // The damage names the barrel and leaves the character empty, so the kill is credited to no
    // shooter.
    EXPECT_EQ(damage.Barrel.Get(), &barrel);
    EXPECT_FALSE(damage.Character);
    ASSERT_TRUE(damage.ExplosionData.has_value());
    EXPECT_FLOAT_EQ(damage.ExplosionData->m_Radius, 5.0f);
    EXPECT_FLOAT_EQ(damage.ExplosionData->m_Force.Max, 9.0f);
    // Struck from just above the barrel, pushed straight away from it.
    EXPECT_NEAR(glm::distance(bystander.LastHitPosition, glm::vec3(0.0f, 0.5f, 0.0f)), 0.0f, 1e-5f);
    // The direction is level, about (0.71, 0, 0.71), although the hit point lies 0.5 above the
    // barrel's foot: height plays no part in it.
    EXPECT_NEAR(glm::distance(bystander.LastHitDirection, glm::normalize(glm::vec3(1.5f, 0.0f, 1.5f))), 0.0f,
                1e-5f);
    EXPECT_NEAR(glm::distance(enemy.LastHitDirection, glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(BarrelTest, ACharacterThatLeftTheBlastBeforeTheBurstIsNotHurt)
{
    TestBarrel& barrel = SpawnBarrel("Barrel", glm::vec3(0.0f));
    TestCharacter& runner = Stand("Runner", {2.0f, 0.0f, 0.0f}, Type::Enemy);
    TestCharacter& stayer = Stand("Stayer", {0.0f, 0.0f, 2.0f}, Type::Enemy);
    Frames(3);
    ASSERT_EQ(Volume(barrel).Characters.size(), 2u);
    // Placed 9 away, well outside the radius of 3. The frames that follow let the volume notice
    // the exit before the burst.
    runner.GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
    Frames(3);
    ASSERT_EQ(Volume(barrel).Characters.size(), 1u);

    // Kills the barrel directly, without a bullet; the burst uses the list as it stands at this
    // moment.
    barrel.setDie(TargetBase::DamageData(), glm::vec3(0.0f));
    EXPECT_EQ(runner.Health(), 100);
    EXPECT_TRUE(stayer.IsDie());
}

// One visitor to the blast volume. The flags choose what is put on it, CharacterType matters only
// with HasCharacter, and the last two numbers are the list sizes expected after it enters.
struct VisitorCase
{
    const char* Name;
    bool HasBody;
    bool Kinematic;
    bool TaggedCharacter;
    bool HasCharacter;
    Type CharacterType;
    std::size_t Characters;
    std::size_t Bodies;
};

class BarrelVolumeContactTest : public BarrelTest, public ::testing::WithParamInterface<VisitorCase>
{
};

// Who the blast volume lists, and that leaving takes the entry away again.
TEST_P(BarrelVolumeContactTest, ListsEnemiesBystandersAndLooseBodiesOnly)
{
    const VisitorCase& c = GetParam();
    // No frame is run in this test, so the barrel does not start and the lists change through the
    // calls below alone.
    TestBlastVolume& volume = Volume(SpawnBarrel("Barrel", glm::vec3(0.0f)));
    Engine::GameObject& visitor = Spawn("Visitor", {1.0f, 0.0f, 0.0f});
    if (c.TaggedCharacter)
        visitor.SetTag(std::string(TagName(eTags::Character)));
    if (c.HasBody)
    {
        auto& body = visitor.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(c.Kinematic);
        body.SetUseGravity(false);
    }
    if (c.HasCharacter)
        visitor.AddComponent<TestCharacter>().Type = c.CharacterType;
    auto& collider = visitor.AddComponent<Engine::BoxCollider>();

    volume.Enter(collider);
    EXPECT_EQ(volume.Characters.size(), c.Characters);
    EXPECT_EQ(volume.Rigidbodies.size(), c.Bodies);
    // Also called for visitors that were never listed, where it has to leave both lists empty.
    volume.Leave(collider);
    EXPECT_TRUE(volume.Characters.empty());
    EXPECT_TRUE(volume.Rigidbodies.empty());
}

// Every refused visitor misses one condition. The tag alone keeps a dynamic body out of the loose
// bodies, a kinematic body is not listed for pushing, and a tagged enemy without a body is not
// listed at all. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarrelVolumeContactTest,
    ::testing::Values(VisitorCase{"Enemy", true, true, true, true, Type::Enemy, 1, 0},
                      VisitorCase{"Bystander", true, true, true, true, Type::Neutral, 1, 0},
                      VisitorCase{"Player", true, true, true, true, Type::Player, 0, 0},
                      VisitorCase{"CharacterTagWithoutCharacter", true, false, true, false, Type::Enemy, 0,
                                  0},
                      VisitorCase{"CharacterWithoutTag", true, true, false, true, Type::Enemy, 0, 0},
                      VisitorCase{"LooseBody", true, false, false, false, Type::Enemy, 0, 1},
                      VisitorCase{"KinematicBody", true, true, false, false, Type::Enemy, 0, 0},
                      VisitorCase{"NoBody", false, false, true, true, Type::Enemy, 0, 0}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

// A character with two colliders inside stays listed until the last of them has left.
TEST_F(BarrelTest, ACharacterStaysListedUntilItsLastColliderLeaves)
{
    TestBlastVolume& volume = Volume(SpawnBarrel("Barrel", glm::vec3(0.0f)));
    TestCharacter& enemy = Stand("Enemy", {1.0f, 0.0f, 0.0f}, Type::Enemy);
    auto& first = *enemy.GetGameObject().GetComponent<Engine::BoxCollider>();
    auto& second = enemy.GetGameObject().AddComponent<Engine::SphereCollider>();
    volume.Enter(first);
    volume.Enter(second);
    // Two entries and one exit must leave exactly one listing. If the first exit removed the
    // character, an enemy still partly inside would survive the burst.
    volume.Leave(first);
    ASSERT_EQ(volume.Characters.size(), 1u);
    EXPECT_EQ(volume.Characters[0].Get(), &enemy);
    volume.Leave(second);
    EXPECT_TRUE(volume.Characters.empty());
}

// The barrel's own radius, or the configured one when it sets none; the loose bodies inside are
// pushed with 20 over a sphere 8 units larger, so the push fades to nothing at radius + 8.
TEST_F(BarrelTest, LooseBodiesArePushedOverTheBlastRadiusPlusEight)
{
    Engine::Tests::AssetFolder assets;
    // Written before the configuration is first asked for below, so the instance is loaded with
    // the radius of 5.
    assets.Write("config/GameConfig.json", R"({"ObjectsData": {"Barrel": {"ExplosionRadius": 5}}})");
    Data::RegisterGameDataTypes();
    ASSERT_NE(Data::GameConfig::Instance(), nullptr);

    struct Case
    {
        float OwnRadius;
        float Expected;
    };
    // A radius of 0 and a negative one both count as not set and fall back to the configured 5; 3
    // is kept.
    const Case cases[] = {{3.0f, 3.0f}, {0.0f, 5.0f}, {-1.0f, 5.0f}};
    float x = 0.0f;
    for (const Case& c : cases)
    {
        // Barrels stand 100 apart while the widest push reaches 13, so no burst touches the bodies
        // of another case.
        x += 100.0f;
        TestBarrel& barrel = SpawnBarrel("Barrel", {x, 0.0f, 0.0f}, c.OwnRadius);
        // The start settles the radius and copies it to the volume's sphere; both are checked
        // before the burst.
        Frames(1);
        EXPECT_FLOAT_EQ(barrel.ExplosionRadius(), c.Expected);
        EXPECT_FLOAT_EQ(Volume(barrel).Trigger->Radius(), c.Expected);

        // An own radius of 3 gives 11 and test distances of 1, 9 and 12; the configured 5 gives 13
        // and distances of 1, 11 and 14. The last body is thus always out of reach.
        const float pushRadius = c.Expected + 8.0f;
        // Listed by hand: the push reaches beyond the volume, to whatever the volume listed.
        const float distances[] = {1.0f, pushRadius - 2.0f, pushRadius + 1.0f};
        std::vector<Engine::Rigidbody*> bodies;
        for (const float distance : distances)
        {
            Engine::Rigidbody& body = Loose("Loose", {x + distance, 0.0f, 0.0f});
            Volume(barrel).Enter(*body.GetGameObject().GetComponent<Engine::Collider>());
            bodies.push_back(&body);
        }
        // The velocities are read with no frame in between, so the push has to take effect within
        // this call.
        barrel.setDie(TargetBase::DamageData(), glm::vec3(0.0f));
        for (std::size_t i = 0; i < bodies.size(); ++i)
        {
            // Measured to the nearest point of the body's sphere.
            const float fade = 1.0f - (distances[i] - 0.1f) / pushRadius;
            // For a push radius of 11, the body at 1 gets 20 * (1 - 0.9 / 11), about 18.4, and the
            // one at 9 about 3.8. At 12 the fade is negative and is cut to 0, so a body out of
            // reach is not pulled inwards.
            const float expected = fade > 0.0f ? 20.0f * fade : 0.0f;
            EXPECT_NEAR(glm::length(bodies[i]->Velocity()), expected, 1e-3f)
                << c.OwnRadius << " " << distances[i];
        }
        // The body floats level with the barrel's foot, yet it rises. As the speed checked above
        // is still the plain faded push, the lift tilts the direction without adding speed.
        EXPECT_GT(bodies[0]->Velocity().y, 0.0f) << "the push lifts";
    }
}

// Barrels never hurt each other: the blast throws a loose barrel that stands in it, which stays
// whole, and bursts where it lands when a bullet finds it, killing what stands around it there.
TEST_F(BarrelTest, AChainReactionGoesThroughThrownBarrelsAndBullets)
{
    // The second barrel stands 1.5 away, inside the first one's radius of 2. The enemy is 4.5 from
    // the first and out of its reach, but 3 from the second, where its body still touches that
    // volume.
    TestBarrel& first = SpawnBarrel("First", glm::vec3(0.0f), 2.0f);
    TestBarrel& second = SpawnBarrel("Second", {1.5f, 0.0f, 0.0f}, 3.0f);
    Engine::GameObject& secondObject = second.GetGameObject();
    // A dynamic body without the Character tag makes the second barrel a loose body to the first
    // one's volume, so it is pushed and not damaged.
    auto& secondBody = secondObject.AddComponent<Engine::Rigidbody>();
    secondBody.SetUseGravity(false);
    secondObject.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
    TestCharacter& nearSecond = Stand("Near Second", {4.5f, 0.0f, 0.0f}, Type::Enemy);
    Frames(3);
    ASSERT_EQ(Volume(first).Characters.size(), 0u);
    ASSERT_EQ(Volume(second).Characters.size(), 1u);

    first.setDie(TargetBase::DamageData(), glm::vec3(0.0f));
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_FALSE(second.IsDie());
    EXPECT_TRUE(secondObject.ActiveSelf());
    EXPECT_GT(secondBody.Velocity().x, 0.0f) << "thrown away from the first barrel";
    EXPECT_EQ(nearSecond.Health(), 100);

    // Turns the velocity from the push into actual movement, so the second barrel bursts away from
    // where it was placed.
    Frames(2);
    const glm::vec3 landed = secondObject.GetTransform().Position();
    EXPECT_GT(landed.x, 1.5f);
    TestBullet& bullet = SpawnBullet("Bullet", landed, {0.0f, 0.0f, 1.0f}, 1, 0.0f);
    // The bullet has no speed and no frame follows, so the contact is handed over directly. The
    // burst happens inside this call.
    second.Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());
    EXPECT_TRUE(second.IsDie());
    EXPECT_TRUE(nearSecond.IsDie());
}

// Whatever point the hit reports, the barrel's own pieces fly from just above its foot.
TEST_F(BarrelTest, TheBarrelsPiecesFlyFromItsMiddle)
{
    TestBarrel& barrel = SpawnBarrel("Barrel", {1.0f, 0.0f, 2.0f});
    EXPECT_EQ(barrel.Type(), TargetBase::eType::Barrel);
    // The piece lies 0.5 along +x from the barrel, at the same z and 0.3 above its foot. A push
    // straight along +x therefore has to come from that height on the barrel's own axis.
    Engine::Rigidbody& piece = SpawnPiece("Piece", {1.5f, 0.3f, 2.0f}, &barrel.GetTransform());
    barrel.Ragdoll().Bodies = {&piece};
    barrel.Ragdoll().ExplosionData = ExplosionData{RangeValue(10.0f), 3.0f, 0.0f};
    piece.SetUseGravity(false);

    // The reported point is far off on the positive side of all three axes. A push from there
    // would drive the piece towards -x, against what is checked below.
    barrel.setDie(TargetBase::DamageData(), {50.0f, 50.0f, 50.0f});
    const glm::vec3 velocity = piece.Velocity();
    EXPECT_GT(velocity.x, 1.0f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
    // The piece was a child of the barrel, whose object is switched off when it dies. It has to be
    // moved out to the level to go on flying.
    EXPECT_TRUE(IsInLevel(piece.GetGameObject()));
}

} // namespace
} // namespace Lumo::Game::Testing
