/*
 * Checks that the current and highest level kept by LevelData, the level stored in StorageManager
 * and the template found through GameConfig agree with each other. The level functions are called
 * on the class, while Init needs an object, so the fixture holds one next to its scene. GoogleTest
 * builds a new fixture for each test. Tests about a started game call Init before moving the
 * level, and the last one follows the same level number through the configuration's worlds.
 */
#include "game/data/LevelData.h"

#include "framework/core/StorageManager.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataTypes.h"
#include "tests/framework/core/FrameworkTestScene.h"
#include "tests/game/data/LevelTemplates.h"

#include <gtest/gtest.h>

namespace Lumo::Game::Data::Tests
{
namespace
{

using OrvaneSDKSlim::StorageManager;

class LevelDataTest : public ::testing::Test
{
protected:
    StorageManager& Storage() { return *StorageManager::Instance(); }

    // Declared before m_LevelData, so the scene is built first and destroyed last.
    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
    LevelData m_LevelData;
};

TEST_F(LevelDataTest, TheLevelIsNeverBelowOne)
{
    for (const std::int32_t level : {0, -3})
    {
        LevelData::SetLevel(level);
        EXPECT_EQ(LevelData::Level(), 1);
        EXPECT_EQ(Storage().CurrentLevel(), 1);
    }
    LevelData::SetLevel(4);
    EXPECT_EQ(LevelData::Level(), 4);
    EXPECT_EQ(LevelData::MaxLevel(), 4);
}

TEST_F(LevelDataTest, InitOnAFirstStartBeginsAtLevelOne)
{
    m_LevelData.Init();
    EXPECT_EQ(LevelData::Level(), 1);
    EXPECT_EQ(LevelData::MaxLevel(), 1);
}

TEST_F(LevelDataTest, InitResumesAtTheHighestLevelReachedAfterARestart)
{
    m_LevelData.Init();
    LevelData::SetLevel(6);
    // Going back to 3 leaves the highest level at 6, so Init has two different levels to choose
    // between after the restart.
    LevelData::SetLevel(3);
    // Stored while level 3 is current. The game resumes at level 6, so this count of 1 must not
    // show up there.
    Storage().SetGameOverSessionAttempts(1);
    m_Scene.Restart();

    m_LevelData.Init();
    EXPECT_EQ(LevelData::Level(), 6);
    EXPECT_EQ(LevelData::MaxLevel(), 6);
    EXPECT_EQ(Storage().CurrentLevelAttempts(), 0) << "another level than the one the attempt was on";
}

// The game manager's bump after a win: up one and back, which leaves the highest level one ahead.
void HighLevelBump()
{
    // After a bump from level 3 the highest level is 4 and the current one 3, so a repeated call
    // stops here.
    if (LevelData::MaxLevel() != LevelData::Level())
        return;
    LevelData::SetLevel(LevelData::Level() + 1);
    LevelData::SetLevel(LevelData::Level() - 1);
}

TEST_F(LevelDataTest, WinningTheHighestLevelRaisesTheHighestLevelOnlyAndOnlyOnce)
{
    m_LevelData.Init();
    LevelData::SetLevel(3);
    HighLevelBump();
    EXPECT_EQ(LevelData::Level(), 3);
    EXPECT_EQ(LevelData::MaxLevel(), 4);
    HighLevelBump();
    EXPECT_EQ(LevelData::MaxLevel(), 4) << "a second bump for the same win is harmless";

    LevelData::SetLevel(2);
    HighLevelBump();
    EXPECT_EQ(LevelData::MaxLevel(), 4) << "replaying a lower level raises nothing";
}

TEST_F(LevelDataTest, GetLevelIsTheCurrentLevelsTemplateFromTheRootConfiguration)
{
    LevelTemplates templates;
    // Levels 1 and 2 are authored as A and B. Level 3 is past them and comes from the random pool,
    // which holds C alone.
    templates.Folder().Write("config/GameConfig.json", R"({"WorldsData": {"m_Worlds": [
        {"m_LevelObjectDatas": [{"m_LevelObject": "levels/A.json"}, {"m_LevelObject": "levels/B.json"}]}],
        "m_RandomWorldData": {"m_Levels": ["levels/C.json"]}}})");
    RegisterGameDataTypes();
    GameConfig* const config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(OrvaneSDKSlim::GameConfigBase::Instance(), config);

    config->Init();
    ASSERT_NE(config->LevelData.GetLevel(), nullptr);
    EXPECT_EQ(config->LevelData.GetLevel()->Path(), "levels/A.json");
    LevelData::SetLevel(2);
    EXPECT_EQ(config->LevelData.GetLevel()->Path(), "levels/B.json");
    EXPECT_EQ(config->WorldsData.CurrentLevel(), config->WorldsData.GetLevel(2));
    EXPECT_EQ(config->WorldsData.WorldIndex(), 0);
    LevelData::SetLevel(3);
    EXPECT_EQ(config->LevelData.GetLevel()->Path(), "levels/C.json");
    EXPECT_EQ(config->WorldsData.WorldIndex(), 1);
    // Two authored levels come first and a generated world holds four by default, so this one
    // covers levels 3 to 6.
    EXPECT_EQ(config->WorldsData.WorldLevelStart(), 3);
    EXPECT_EQ(config->WorldsData.WorldLevelFinish(), 6);
}

} // namespace
} // namespace Lumo::Game::Data::Tests
