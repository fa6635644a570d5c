/*
 * Sends damage into characters and checks what comes out: the report lines collected in m_Events,
 * the character's own flags and whether its game object is still active. Hits go through the Hit
 * helper, or straight to Damage when the hit point matters. The death fixtures hang a skin, an
 * effect object and two rigid bodies below a victim, run one frame, and then check which of them
 * leave its hierarchy when it dies. DieListeners is shared by the whole class, so a test that adds
 * an entry removes it again under the same key.
 */
#include "engine/anim/Animator.h"
#include "game/characters/Ragdoll.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class CharacterBaseTest : public CharacterTestScene
{
protected:
    // The hit lands on the victim's own position and travels along +z, so only the damage and its
    // record vary between the tests that use this.
    void Hit(CharacterBase& io_Victim, int i_Damage, const CharacterBase::DamageData& i_Data = {})
    {
        io_Victim.Damage(io_Victim.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 1.0f), i_Data, i_Damage);
    }
};

struct DamageCase
{
    // Becomes part of the test's name through the generator at the instantiation, so it must be
    // unique in the suite, non-empty and made of letters and digits.
    const char* Name;
    // Serves as the start health too, so reported progress is measured against it: 2 left of 3
    // prints as 0.67.
    int Health;
    std::vector<int> Hits;
    // The lines of all hits in one list, compared in order and in full, so an extra report fails a
    // case just as a missing one does.
    std::vector<std::string> Expected;
};

class CharacterDamageTest : public CharacterBaseTest, public ::testing::WithParamInterface<DamageCase>
{
};

// Each hit on a living character reports the new health, then the damage, then (at zero or
// below) the one death; nothing at all is reported for hits on a dead character.
TEST_P(CharacterDamageTest, HitsReportHealthDamageAndOneDeath)
{
    const DamageCase& c = GetParam();
    TestCharacter& victim = SpawnCharacter("Victim", glm::vec3(0.0f), c.Health);
    for (const int damage : c.Hits)
        Hit(victim, damage);
    EXPECT_THAT(m_Events.Lines, ElementsAreArray(c.Expected));
}

// A survived hit gives two lines and the fatal one three, so three hits of 1 on health 3 give 2 +
// 2 + 3 = 7. Health is not clamped but progress is: 5 off 2 prints -3 beside 0.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterDamageTest,
    ::testing::Values(
        DamageCase{"ThreeHitsOfOne",
                   3,
                   {1, 1, 1},
                   {"health Victim 2 0.67", "damage Victim 1", "health Victim 1 0.33", "damage Victim 1",
                    "health Victim 0 0.00", "damage Victim 1", "die Victim active=true"}},
        DamageCase{"OverkillLeavesNegativeHealth",
                   2,
                   {5},
                   {"health Victim -3 0.00", "damage Victim 5", "die Victim active=true"}},
        DamageCase{"ZeroDamageStillReports", 2, {0}, {"health Victim 2 1.00", "damage Victim 0"}},
        DamageCase{"HitsAfterDeathRaiseNothing",
                   1,
                   {1, 1, 999},
                   {"health Victim 0 0.00", "damage Victim 1", "die Victim active=true"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

// The order cannot be read off afterwards, so the listener samples it: while it runs, the victim
// already counts as dead but its object is still active. The object is off by the time Damage
// returns.
TEST_F(CharacterBaseTest, DeathSwitchesTheCharacterOffAfterTheListenersRan)
{
    TestCharacter& victim = SpawnCharacter("Victim", glm::vec3(0.0f), 1);
    bool sawDead = false;
    CharacterBase::DieListeners.Add(this,
                                    [&sawDead](CharacterBase& i_Victim, const CharacterBase::DamageData&)
                                    { sawDead = i_Victim.IsDie() && i_Victim.GetGameObject().ActiveSelf(); });
    Hit(victim, 1);
    // The entry refers to a local of this test, so it has to leave the shared list before sawDead
    // goes out of scope.
    CharacterBase::DieListeners.RemoveAll(this);

    EXPECT_TRUE(sawDead);
    EXPECT_TRUE(victim.IsDie());
    EXPECT_FALSE(victim.GetGameObject().ActiveSelf());
}

TEST_F(CharacterBaseTest, TheDamageRecordReachesTheListenersAsGiven)
{
    TestCharacter& shooter = SpawnCharacter("Shooter");
    TestCharacter& victim = SpawnCharacter("Victim", glm::vec3(0.0f), 1);
    CharacterBase::DamageData data(shooter);
    data.IsHeadshot = true;
    Hit(victim, 1, data);
    EXPECT_EQ(m_Events.LastDamage.Character.Get(), &shooter);
    EXPECT_TRUE(m_Events.LastDamage.IsHeadshot);
    // Barrel was never filled in, so it must arrive null and not be completed on the way.
    EXPECT_TRUE(m_Events.LastDamage.Barrel.IsNull());
}

// A listener that kills the victim again from inside the death (a second hit in the same frame)
// raises nothing more.
TEST_F(CharacterBaseTest, ASecondHitFromInsideTheDeathIsIgnored)
{
    TestCharacter& victim = SpawnCharacter("Victim", glm::vec3(0.0f), 1);
    // The nested hit enters Damage while the outer call is still notifying. If the victim did not
    // count as dead by then, each death would raise another and the calls would never end.
    CharacterBase::DieListeners.Add(this, [this](CharacterBase& i_Victim, const CharacterBase::DamageData&)
                                    { Hit(i_Victim, 1); });
    Hit(victim, 1);
    CharacterBase::DieListeners.RemoveAll(this);
    EXPECT_THAT(m_Events.Lines,
                ElementsAre("health Victim 0 0.00", "damage Victim 1", "die Victim active=true"));
}

TEST_F(CharacterBaseTest, HealthProgressFollowsTheStartHealth)
{
    TestCharacter& character = SpawnCharacter("Hero", glm::vec3(0.0f), 4);
    character.SetHealth(3);
    EXPECT_FLOAT_EQ(character.HealthProgress(), 0.75f);
    character.SetHealth(9);
    EXPECT_FLOAT_EQ(character.HealthProgress(), 1.0f);

    // Setting the start health sets the health with it, which is reported.
    m_Events.Lines.clear();
    // Health stands at 9 here and comes down to 5, so the setter overwrites it and does more than
    // raise it.
    character.SetStartHealth(5);
    EXPECT_EQ(character.StartHealth(), 5);
    EXPECT_EQ(character.Health(), 5);
    EXPECT_THAT(m_Events.Lines, ElementsAre("health Hero 5 1.00"));
}

// Templates that never set a start health (its default is 0) must not divide by zero.
TEST_F(CharacterBaseTest, WithoutAStartHealthProgressIsFullOrEmpty)
{
    TestCharacter& character = SpawnCharacter("Hero");
    // Health comes first and start health second. With a start of 0 the health alone decides: 1
    // reads as full, 0 and -2 as empty.
    character.SetHealthData(1, 0);
    EXPECT_FLOAT_EQ(character.HealthProgress(), 1.0f);
    character.SetHealth(0);
    EXPECT_FLOAT_EQ(character.HealthProgress(), 0.0f);
    character.SetHealth(-2);
    EXPECT_FLOAT_EQ(character.HealthProgress(), 0.0f);
}

TEST_F(CharacterBaseTest, TheBaseAnswersItsDefaults)
{
    Engine::GameObject& object = Spawn("Plain");
    // The plain base class is used, not TestCharacter, so that no override in a test class can
    // hide a default.
    const CharacterBase& plain = object.AddComponent<CharacterBase>();
    EXPECT_EQ(plain.TypeCharacter(), CharacterBase::eTypeCharacter::Enemy);
    EXPECT_EQ(plain.TypeWarrior(), CharacterBase::eTypeWarrior::Shooter);
    EXPECT_FLOAT_EQ(plain.Velocity(), 3.0f);
    EXPECT_FLOAT_EQ(plain.VelocityKof(), 1.0f);
    EXPECT_FALSE(plain.IsMainPlayer());
    EXPECT_TRUE(plain.IsCanGetHit());
    // Health 1 on a start health of 0 is the pair set by hand in the test before, so a fresh
    // character reads as full.
    EXPECT_EQ(plain.Health(), 1);
    EXPECT_EQ(plain.StartHealth(), 0);
    EXPECT_EQ(plain.Skin(), nullptr);
    EXPECT_EQ(plain.m_Animator(), nullptr);
}

// The skin hook runs exactly two frames after the character starts, once.
TEST_F(CharacterBaseTest, SkinUpdatedFinishRunsTwoFramesAfterStart)
{
    TestCharacter& character = SpawnCharacter("Hero");
    std::vector<int> finishes;
    for (int frame = 0; frame < 5; ++frame)
    {
        Frames(1);
        // Sampled after every frame: the start falls in the first, so the count turns to 1 in the
        // third. The two further samples show that the hook does not repeat.
        finishes.push_back(character.SkinUpdatedFinishes);
    }
    EXPECT_THAT(finishes, ElementsAre(0, 0, 1, 1, 1));
}

TEST_F(CharacterBaseTest, AnimationEventsReachTheCharacterWhileItIsEnabled)
{
    TestCharacter& character = SpawnCharacter("Hero");
    auto& animator = character.GetGameObject().AddComponent<Engine::Animator>();
    character.SetAnimator(animator);
    // The animator arrives after the spawn has enabled the character. Going off and on runs the
    // enable step again, this time with an animator to subscribe to.
    character.SetEnabled(false);
    character.SetEnabled(true);

    animator.AnimationEventListeners("HitCreated");
    character.SetEnabled(false);
    // Raised while the character is disabled; a subscription that outlived the disable would add a
    // second entry to Calls.
    animator.AnimationEventListeners("KickCreated");
    EXPECT_THAT(character.Calls, ElementsAre("HitCreated"));
}

// A skin with a ragdoll under a dying character: the death effect and the ragdoll leave the
// character's object, so they stay in the level after it is switched off.
class CharacterDeathTest : public CharacterBaseTest
{
protected:
    // Builds the victim with the effect and the skin below it, the bones below the skin, and hips
    // and head below the bones. Positions are in world space at each level, which is why z stays 5
    // all the way down.
    CharacterDeathTest()
        : m_Victim(SpawnCharacter("Victim", {0.0f, 0.0f, 5.0f}, 1)),
          m_Particle(Spawn("DieParticle", {0.0f, 1.0f, 5.0f}, &m_Victim.GetTransform())),
          m_SkinObject(Spawn("Skin", {0.0f, 0.0f, 5.0f}, &m_Victim.GetTransform())),
          m_Skin(m_SkinObject.AddComponent<TestSkin>()),
          m_Bones(Spawn("Bones", {0.0f, 0.0f, 5.0f}, &m_SkinObject.GetTransform())),
          m_Hips(SpawnPiece("Hips", {0.0f, 1.0f, 5.0f}, &m_Bones.GetTransform())),
          m_Head(SpawnPiece("Head", {0.0f, 1.7f, 5.0f}, &m_Bones.GetTransform()))
    {
        // The effect starts switched off, so finding it active after the hit shows that the death
        // switched it on.
        m_Particle.SetActive(false);
        m_Victim.SetDieParticle(m_Particle);
        m_Victim.SetSkin(m_Skin);
        auto& ragdoll = m_SkinObject.AddComponent<Characters::Ragdoll>();
        // Only the bones node is listed to be moved out; hips and head are its children and travel
        // with it.
        ragdoll.SetTransforms({&m_Bones.GetTransform()});
        ragdoll.SetBodies({&m_Hips, &m_Head});
        m_Skin.SetRagdoll(ragdoll);
        Frames(1);
    }

    // References are bound in declaration order and later ones use earlier ones: the bones need
    // the skin object, which needs the victim. Keep that order when adding members.
    TestCharacter& m_Victim;
    Engine::GameObject& m_Particle;
    Engine::GameObject& m_SkinObject;
    TestSkin& m_Skin;
    Engine::GameObject& m_Bones;
    Engine::Rigidbody& m_Hips;
    Engine::Rigidbody& m_Head;
};

TEST_F(CharacterDeathTest, TheDieEffectAndTheRagdollOutliveTheCharacter)
{
    Hit(m_Victim, 1);

    EXPECT_FALSE(m_Victim.GetGameObject().ActiveInHierarchy());
    // ActiveInHierarchy takes the parents into account, so anything still below the switched-off
    // victim would read false.
    EXPECT_TRUE(m_Particle.ActiveInHierarchy());
    EXPECT_TRUE(IsInLevel(m_Particle));
    EXPECT_TRUE(m_Bones.ActiveInHierarchy());
    EXPECT_TRUE(IsInLevel(m_Bones));
    for (const Engine::Rigidbody* body : {&m_Hips, &m_Head})
    {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(body->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(IsInLevel(body->GetGameObject()));
    }
    // World poses are kept on the way out.
    EXPECT_NEAR(m_Particle.GetTransform().Position().y, 1.0f, 1e-5f);
    // Checked before any further frame runs, so gravity has not moved the head yet.
    EXPECT_NEAR(m_Head.GetTransform().Position().y, 1.7f, 1e-5f);

    // The released ragdoll falls under gravity while the character stays switched off.
    Frames(10);
    // With frames of 0.02 s and a gravity of 9.81, ten frames are 0.2 s and a fall of about 0.2
    // units, from 1.7 to roughly 1.5.
    EXPECT_LT(m_Head.GetTransform().Position().y, 1.6f);
    EXPECT_FALSE(m_Victim.GetGameObject().ActiveInHierarchy());

    // They go when the level is removed.
    const Engine::Ref<Engine::GameObject> particle = &m_Particle;
    const Engine::Ref<Engine::Rigidbody> head = &m_Head;
    // The fixture's plain references to the released objects must not be used after this call. The
    // checks go through the Refs taken before it, which read null once their object is gone.
    Managers::LevelSpawner::RemoveAllChild(*Managers::LevelSpawner::Root());
    EXPECT_TRUE(particle.IsNull());
    EXPECT_TRUE(head.IsNull());
}

TEST_F(CharacterDeathTest, TheHitsExplosionThrowsTheRagdollAwayFromTheHit)
{
    CharacterBase::DamageData data;
    data.ExplosionData = Objects::ExplosionData{Objects::RangeValue(50.0f), 5.0f, 0.0f};
    // The hit point is one unit from the hips and about 1.22 from the head (1 along z, 0.7 up),
    // both inside the radius of 5. The head is pushed partly upward, hence its lower bound on z.
    m_Victim.Damage({0.0f, 1.0f, 4.0f}, glm::vec3(0.0f, 0.0f, 1.0f), data, 1);
    // The blast centre is in front of the hips, so they fly off along +z.
    EXPECT_GT(m_Hips.Velocity().z, 1.0f);
    EXPECT_GT(m_Head.Velocity().z, 0.0f);
}

// Without an explosion in the damage record the configured death explosion applies; with no
// configuration loaded that is a release without a push.
TEST_F(CharacterDeathTest, WithoutAnExplosionTheConfiguredOneIsUsed)
{
    Hit(m_Victim, 1);
    // No frame runs between the hit and this check, so gravity cannot add any speed of its own.
    EXPECT_NEAR(glm::length(m_Hips.Velocity()), 0.0f, 1e-4f);
    EXPECT_FALSE(m_Hips.IsKinematic());
}

class ConfiguredDeathTest : public CharacterDeathTest
{
protected:
    // The base fixture has already spawned the victim and run its frame when this body writes the
    // file, so the setting takes effect only if it is read after that.
    ConfiguredDeathTest()
    {
        // Min and Max are equal, so the range leaves a single force and the result does not depend
        // on a draw.
        m_Folder.Write("config/GameConfig.json", R"({"CharactersData": {"CharacterBasic": {"DieExplosionData":
            {"m_Force": {"Min": 50, "Max": 50}, "m_Radius": 5, "m_UpModiefer": 0}}}})");
    }

    Engine::Tests::AssetFolder m_Folder;
};

TEST_F(ConfiguredDeathTest, TheConfiguredDeathExplosionThrowsTheRagdoll)
{
    // Same hit point as in the test with an explicit explosion but an empty record, so the push
    // can only come from the configuration.
    m_Victim.Damage({0.0f, 1.0f, 4.0f}, glm::vec3(0.0f, 0.0f, 1.0f), {}, 1);
    EXPECT_GT(m_Hips.Velocity().z, 1.0f);
}

// Neither a skin nor an effect is set, so the death has to pass over both and still report and
// switch the object off.
TEST_F(CharacterBaseTest, ACharacterWithoutSkinOrEffectStillDies)
{
    TestCharacter& victim = SpawnCharacter("Victim", glm::vec3(0.0f), 1);
    Hit(victim, 1);
    EXPECT_FALSE(victim.GetGameObject().ActiveSelf());
    EXPECT_THAT(m_Events.Lines,
                ElementsAre("health Victim 0 0.00", "damage Victim 1", "die Victim active=true"));
}

} // namespace
} // namespace Lumo::Game::Testing
