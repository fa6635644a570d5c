/*
 * Plays hits, kills, a barrel blast and gun shots in a running level and checks which sounds and
 * haptic patterns come out. The constructor adds assets and a level to the base fixture's folder,
 * SetUp boots from them and starts play, and the tests pass their events to Frame, which reads the
 * answer from the session's trace. Steps within a test share one level, so health lost in one step
 * carries over to the next.
 */
#include "framework/core/StorageManager.h"
#include "game/objects/WeaponBase.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <filesystem>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Lumo::Game::Managers::Tests
{
namespace
{

using Characters::CharacterBase;

// The player with health to spare and the game's pistol, an enemy that takes three hits, the
// game's barrel far from everyone, and a second enemy down the path so that the level stays open.
constexpr std::string_view FeedbackLevel = R"({
  "name": "Feedback Level",
  "components": [{"type": "LevelObject", "fields": {"m_Path": "Path"}}],
  "children": [
    {"name": "Player", "tag": "Character",
     "components": [{"type": "TestPlayer", "fields": {"m_HealthData": {"Health": 10, "StartHealth": 10}}}]},
    {"template": "templates/weapons/PlayerPistol.json", "name": "Gun", "position": [0, 1, 0]},
    {"name": "Path", "components": [{"type": "Path", "fields": {"m_PathPoints": ["#p0", "#p1"]}}],
     "children": [
       {"name": "Point 0", "id": "p0", "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true, "m_Enemies": ["#e1"]}}]},
       {"name": "Point 1", "id": "p1", "position": [0, 0, 20],
        "components": [{"type": "PathPoint", "fields": {"m_Enemies": ["#e2"]}}]}]},
    {"name": "Enemy 1", "id": "e1", "position": [0, 0, 8],
     "components": [{"type": "CharacterEnemyBase", "fields": {"m_HealthData": {"Health": 3, "StartHealth": 3}}}]},
    {"name": "Enemy 2", "id": "e2", "position": [0, 0, 25], "components": [{"type": "CharacterEnemyBase"}]},
    {"template": "templates/objects/Barrel.json", "name": "Barrel", "position": [30, 0, 30]}
  ]
})";

// What the game's sound and haptic listeners made of the events raised in one frame.
struct Feedback
{
    // Names in the order traced, repeats included, so an equality check also fails on an extra or
    // doubled sound.
    std::vector<std::string> Sounds;
    std::vector<std::string> Haptics;
};

class GameFeedbackTest : public GameFlowTest
{
protected:
    GameFeedbackTest()
    {
        for (const char* folder : {"templates", "meshes", "materials", "anim"})
        {
            std::filesystem::create_directories(m_Assets->Path() / folder);
            // The base constructor has already put meshes, materials and some template folders
            // here; without skip_existing the copy would throw on the first file that exists.
            std::filesystem::copy(RepositoryAssets() / folder, m_Assets->Path() / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing);
        }
        // Replaces the standard level that the base constructor wrote under the same path, the one
        // Boot loads by default.
        Write("levels/Test.json", FeedbackLevel);
    }

    void SetUp() override
    {
        Boot();
        Game().LevelStarted();
        Run(3);
    }

    // Raises the events, runs the frame and answers the sounds started and the patterns played.
    template <typename Events> Feedback Frame(Events i_Events)
    {
        // Emptied before the events, as feedback may be traced while they are raised or during the
        // frame that follows.
        m_Trace.clear();
        i_Events();
        Run(1);
        return {Traced(App::Sim::SimTraceKind::Sound), Traced(App::Sim::SimTraceKind::Haptic)};
    }

    // Names the attacker, unlike Kill, because the haptics depend on who did the damage.
    static void Hurt(CharacterBase& i_Victim, CharacterBase& i_Attacker, int i_Amount)
    {
        i_Victim.Damage(i_Victim.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 1.0f),
                        CharacterBase::DamageData(i_Attacker), i_Amount);
    }
};

using Names = std::vector<std::string>;

TEST_F(GameFeedbackTest, ThePlayersHitsAndKillsOnEnemiesAndThePlayerHurtSoundAndVibrate)
{
    CharacterBase& player = Character("Player");
    CharacterBase& enemy = Character("Enemy 1");
    CharacterBase& other = Character("Enemy 2");

    Feedback hit = Frame([&] { Hurt(enemy, player, 1); });
    EXPECT_EQ(hit.Haptics, Names{"LightImpact"}) << "EnemyGetHit";
    EXPECT_EQ(hit.Sounds, Names{}) << "the bullet sounds its own hit";

    Feedback kill = Frame(
        [&]
        {
            // Enemy 1 is down to 2 of its 3 health after the first step, so the second of these
            // hits kills it: the frame holds a hit and a kill, yet one pattern is expected.
            Hurt(enemy, player, 1);
            Hurt(enemy, player, 1);
        });
    ASSERT_TRUE(enemy.IsDie());
    EXPECT_EQ(kill.Haptics, Names{"MediumImpact"}) << "EnemyDie outranks the hit of the same frame";
    EXPECT_EQ(kill.Sounds, Names{"EnemyDie"});

    // Enemy 2 is victim and attacker at once, so the player is on neither side.
    Feedback friendly = Frame([&] { Hurt(other, other, 1); });
    EXPECT_EQ(friendly.Haptics, Names{}) << "only the player's own damage is felt";

    Feedback hurt = Frame([&] { Hurt(player, other, 1); });
    EXPECT_EQ(hurt.Sounds, Names{"PlayerHit"});
    EXPECT_EQ(hurt.Haptics, Names{"HeavyImpact"}) << "PlayerGetHit";
    EXPECT_FALSE(player.IsDie());
}

TEST_F(GameFeedbackTest, ABarrelExplodesAndThePlayersShotsAreFeltButNotTheEnemies)
{
    Feedback blast = Frame([&] { Kill("Barrel"); });
    EXPECT_EQ(blast.Sounds, Names{"Explosion"});
    EXPECT_EQ(blast.Haptics, Names{"HeavyImpact"}) << "BarrelExplosion";

    Objects::WeaponBase& gun = *Object("Gun").GetComponent<Objects::WeaponBase>();
    const glm::vec3 ahead(0.0f, 0.0f, 1.0f);
    // A failed ASSERT_NE leaves just the lambda, so Frame still runs its frame and returns what
    // was traced.
    Feedback shot =
        Frame([&] { ASSERT_NE(gun.ShootByDirection(&Character("Player"), ahead, 20.0f, false), nullptr); });
    EXPECT_EQ(shot.Sounds, Names{"Shot"});
    EXPECT_EQ(shot.Haptics, Names{"SoftImpact"}) << "PlayerShoot";

    // The same gun with an enemy as the shooter: the sound stays, the pattern goes.
    Feedback enemyShot = Frame([&] { gun.ShootByDirection(&Character("Enemy 2"), -ahead, 20.0f, false); });
    EXPECT_EQ(enemyShot.Sounds, Names{"Shot"});
    EXPECT_EQ(enemyShot.Haptics, Names{});
}

TEST_F(GameFeedbackTest, WithVibrationOffTheSoundsStayAndNothingVibrates)
{
    OrvaneSDKSlim::StorageManager::Instance()->SetIsVibrationOn(false);
    // Three damage takes all of Enemy 1's health in one hit; with vibration on, a kill by the
    // player is felt as MediumImpact.
    Feedback kill = Frame([&] { Hurt(Character("Enemy 1"), Character("Player"), 3); });
    EXPECT_EQ(kill.Sounds, Names{"EnemyDie"});
    EXPECT_EQ(kill.Haptics, Names{});
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
