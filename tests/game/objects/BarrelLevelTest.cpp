#include "game/objects/Barrel.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <filesystem>

namespace Lumo::Game::Managers::Tests
{
namespace
{

using Extra = GameManager::eExtraGameState;

// The game's barrel template in a small level, between the player and a bystander, with one
// enemy far down the path so the level is not won by the blast.
constexpr std::string_view BarrelLevel = R"({
  "name": "Barrel Level",
  "components": [{"type": "LevelObject", "fields": {"m_Path": "Path"}}],
  "children": [
    {"name": "Player", "tag": "Character", "position": [-1.5, 0, 0],
     "components": [{"type": "TestPlayer", "fields": {"m_HealthData": {"Health": 10, "StartHealth": 10}}},
                    {"type": "Rigidbody", "fields": {"IsKinematic": true}},
                    {"type": "BoxCollider", "fields": {"Size": [0.6, 1.8, 0.6], "Center": [0, 0.9, 0]}}]},
    {"name": "Path", "components": [{"type": "Path", "fields": {"m_PathPoints": ["#p0", "#p1"]}}],
     "children": [
       {"name": "Point 0", "id": "p0", "components": [{"type": "PathPoint", "fields": {"IsControlPoint": true}}]},
       {"name": "Point 1", "id": "p1", "position": [0, 0, 20],
        "components": [{"type": "PathPoint", "fields": {"m_Enemies": ["#e1"]}}]}]},
    {"name": "Enemy 1", "id": "e1", "position": [0, 0, 25], "components": [{"type": "CharacterEnemyBase"}]},
    {"name": "Bystander", "tag": "Character", "position": [1.5, 0, 0.5],
     "components": [{"type": "TestNeutral"}, {"type": "Rigidbody", "fields": {"IsKinematic": true}},
                    {"type": "BoxCollider", "fields": {"Size": [0.6, 1.8, 0.6], "Center": [0, 0.9, 0]}}]},
    {"template": "templates/objects/Barrel.json", "name": "Barrel", "position": [0, 0, 0.5]}
  ]
})";

class BarrelLevelTest : public GameFlowTest
{
protected:
    BarrelLevelTest()
    {
        // The barrel and whatever the scene itself places; the fixture's own files stay.
        for (const char* folder : {"templates", "meshes", "materials", "anim"})
        {
            std::filesystem::create_directories(m_Assets->Path() / folder);
            std::filesystem::copy(RepositoryAssets() / folder, m_Assets->Path() / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing);
        }
        Write("levels/Test.json", BarrelLevel);
    }
};

// A bystander caught in a barrel's blast dies like any other victim, and the game manager's rule
// for bystanders loses the level without a continue; the player beside the barrel is untouched.
TEST_F(BarrelLevelTest, ABystanderInTheBlastLosesTheLevelAndThePlayerIsSpared)
{
    Boot({.DummyAds = true});
    Game().LevelStarted();
    Run(3);
    Characters::CharacterBase& player = Character("Player");
    Characters::CharacterBase& bystander = Character("Bystander");
    ASSERT_FALSE(bystander.IsDie());

    Kill("Barrel");
    EXPECT_TRUE(bystander.IsDie());
    EXPECT_EQ(player.Health(), 10);
    EXPECT_FALSE(Character("Enemy 1").IsDie()) << "out of reach";
    EXPECT_EQ(Game().ExtraGameState(), Extra::GameOver);
    EXPECT_EQ(Count("PreLevelFailedNoContinueListeners"), 1u);
    EXPECT_EQ(Count("OnLevelFailed"), 0u) << "no continue is offered for a bystander";
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 0u);
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
