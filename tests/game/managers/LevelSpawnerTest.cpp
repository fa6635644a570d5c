/*
 * Checks how LevelSpawner builds, clears and rebuilds a level under its root, and how the built
 * LevelObject counts what is left to kill. Most tests boot the whole game through GameFlowTest,
 * which records framework events in a trace that Count() reads. A reset clears at once but builds
 * in later frames, so tests run frames before they look at the new level. The last test does
 * without that fixture, because it must start the spawner while no asset database is set.
 */
#include "game/managers/LevelSpawner.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/core/GameManagerBase.h"
#include "game/GameTypes.h"
#include "game/managers/LevelObject.h"
#include "tests/TemporaryFolder.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <gmock/gmock.h>

namespace Lumo::Game::Managers::Tests
{
namespace
{
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

class LevelSpawnerTest : public GameFlowTest
{
protected:
    // Looks the level up on each call, because a reset replaces it; a pointer kept from before a
    // reset refers to the old level.
    LevelObject* Level() const { return LevelSpawner::Instance()->LevelObject(); }
};

TEST_F(LevelSpawnerTest, BuildsTheCurrentLevelUnderItsRootWithTheBackdropAtThePlayer)
{
    Boot();
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->GetGameObject().Name(), "Test Level");
    EXPECT_EQ(Level()->GetTransform().Parent(), LevelSpawner::Root());
    EXPECT_EQ(&LevelSpawner::Root()->GetGameObject(), &Object("LevelSpawner"));
    const Engine::GameObject& backdrop = Object("StartBack");
    EXPECT_EQ(backdrop.GetTransform().Parent(), LevelSpawner::Root());
    EXPECT_EQ(backdrop.GetTransform().Position(), Object("Player").GetTransform().Position());
    EXPECT_EQ(Level()->Characters().size(), 5u); // player, three enemies, bystander
    EXPECT_EQ(Level()->Targets().size(), 2u);
}

TEST_F(LevelSpawnerTest, TwoResetsInOneFrameClearTwiceAndBuildOnce)
{
    Boot();
    LevelObject* const old = Level();
    m_Trace.clear();
    // The qualified name bypasses virtual dispatch, so just the base class's reset runs, twice
    // within one frame.
    Game().GameManagerBase::ResetGame();
    Game().GameManagerBase::ResetGame();
    EXPECT_EQ(Count("OnGameReset"), 2u);
    // The old object is only marked here and can still be asked, as no frame has run since the
    // reset. After the next frames the pointer serves for comparing addresses and must not be
    // dereferenced.
    EXPECT_TRUE(old->GetGameObject().IsDestroyed());
    Run(1); // the old level is gone; the new one is built in this frame's routines
    Run(1);
    EXPECT_EQ(Count("InitCompletedListeners"), 1u);
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level(), old);
    EXPECT_EQ(Scene().FindObjectsOfType<LevelObject>().size(), 1u);
    EXPECT_EQ(LevelSpawner::Root()->ChildCount(), 2u); // the level and its backdrop
}

TEST_F(LevelSpawnerTest, EverythingLeftUnderTheRootGoesWithTheNextBuild)
{
    Boot();
    // Parented to the root but not part of the level, so it shows that clearing covers whatever
    // hangs there and not just what the spawner built.
    Engine::GameObject& debris = Scene().CreateGameObject("Debris", LevelSpawner::Root());
    const Engine::Ref<Engine::GameObject> debrisRef = &debris;
    Game().GameManagerBase::ResetGame();
    Run(2);
    EXPECT_TRUE(debrisRef.IsNull());
    EXPECT_EQ(LevelSpawner::Root()->ChildCount(), 2u);
}

TEST_F(LevelSpawnerTest, NoPlayerNoBackdrop)
{
    Write("levels/Empty.json", R"({"name": "Empty", "components": [{"type": "LevelObject"}]})");
    Boot({}, R"(["levels/Empty.json"])");
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Scene().Find("StartBack"), nullptr);
    // Completion is still announced when the level has no player to place a backdrop at.
    EXPECT_EQ(Count("InitCompletedListeners"), 1u);
    EXPECT_EQ(Level()->Path(), nullptr);
    EXPECT_EQ(Level()->EnemyCount(), 0);
}

TEST_F(LevelSpawnerTest, EnemyCountCountsLivingEnemiesAndMustKillTargetsOnly)
{
    Boot();
    struct Step
    {
        const char* Kill;
        int Left;
    };
    // The kills add up over the steps. The count starts at 4, three enemies plus the must-kill
    // Target 1; the Bystander, Target 2 and the Player leave it unchanged, and the other four
    // deaths bring it to 0.
    const Step steps[] = {{"Bystander", 4}, {"Target 2", 4}, {"Enemy 1", 3}, {"Target 1", 2},
                          {"Enemy 2", 1},   {"Player", 1},   {"Enemy 3", 0}};
    EXPECT_EQ(Level()->EnemyCount(), 4);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.Kill);
        Kill(step.Kill);
        EXPECT_EQ(Level()->EnemyCount(), step.Left);
    }
}

TEST_F(LevelSpawnerTest, ALevelWithoutEnemiesIsWonByTheFirstDeath)
{
    Write("levels/Calm.json", R"({"name": "Calm", "components": [{"type": "LevelObject"}], "children": [
        {"name": "Player", "components": [{"type": "TestPlayer"}]},
        {"name": "Crate", "components": [{"type": "TargetBase"}]}]})");
    Boot({}, R"(["levels/Calm.json"])");
    EXPECT_EQ(Level()->EnemyCount(), 0);
    // An enemy count of 0 does not win the level by itself. The win comes with a death: the Crate
    // is not counted as an enemy, yet killing it completes the level because nothing is left.
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 0u);
    Kill("Crate");
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 1u);
    EXPECT_EQ(Game().ExtraGameState(), GameManager::eExtraGameState::Finished);
}

// Without a configuration there is no level to build yet: the spawner waits frame by frame and
// builds as soon as one is there.
TEST(LevelSpawnerWaitTest, AMissingLevelTemplateIsWaitedForFrameByFrame)
{
    const Lumo::Testing::TemporaryFolder folder("lumo-spawner");
    const auto write = [&folder](const std::string& i_Path, std::string_view i_Text)
    {
        std::filesystem::create_directories((folder.Path() / i_Path).parent_path());
        std::ofstream(folder.Path() / i_Path) << i_Text;
    };
    write("assets/project/TagsAndLayers.json", ReadText(RepositoryAssets() / "project/TagsAndLayers.json"));
    write("assets/levels/L.json", R"({"name": "L", "components": [{"type": "LevelObject"}]})");
    write("assets/config/GameConfig.json",
          R"({"WorldsData": {"m_Worlds": [{"m_LevelObjectDatas": [{"m_LevelObject": "levels/L.json"}]}]}})");
    Game::RegisterGameTypes();

    // The main database is shared by the whole process, so the previous one is remembered and put
    // back before the local one used below goes out of scope.
    Engine::AssetDatabase* const previous = Engine::AssetDatabase::Main();
    Engine::AssetDatabase::SetMain(nullptr);
    Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(folder.Path() / "data");
    Engine::Engine engine;
    {
        OrvaneSDKSlim::Application::Session session(engine.GetScene(), &store);
        int built = 0;
        // The listener refers to a local variable in a static list, so it has to be removed under
        // the same key before that variable disappears.
        LevelSpawner::InitCompletedListeners.Add(&built, [&built] { ++built; });
        LevelSpawner& spawner = engine.GetScene().CreateGameObject("Spawner").AddComponent<LevelSpawner>();
        // Ten frames without a database must neither build anything nor make the spawner give up.
        engine.RunFrames(10);
        EXPECT_EQ(built, 0);
        EXPECT_EQ(spawner.LevelObject(), nullptr);

        Engine::AssetDatabase assets(folder.Path() / "assets");
        Engine::AssetDatabase::SetMain(&assets);
        // One frame is enough: the waiting spawner notices the database and finishes the build
        // within it.
        engine.RunFrames(1);
        EXPECT_EQ(built, 1);
        ASSERT_NE(spawner.LevelObject(), nullptr);
        EXPECT_EQ(spawner.LevelObject()->GetGameObject().Name(), "L");
        LevelSpawner::InitCompletedListeners.RemoveAll(&built);
        Engine::AssetDatabase::SetMain(previous);
    }
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
