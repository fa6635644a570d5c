#include "game/managers/LevelEndFallback.h"

#include "game/data/LevelData.h"
#include "game/managers/GameManager.h"
#include "tests/game/managers/GameFlowFixture.h"

namespace Lumo::Game::Managers::Tests
{
namespace
{
using Data::LevelData;
using OrvaneSDKSlim::GameManagerV1::eGameState;
using Extra = GameManager::eExtraGameState;

class LevelEndFallbackTest : public GameFlowTest
{
protected:
    // Frames of the fallback's pause, a little less and a little more.
    static constexpr int k_BeforeMovingOn = 80;
    static constexpr int k_AfterMovingOn = 20;
};

struct EndCase
{
    const char* Name;
    bool DummyAds;
    std::vector<const char*> Kills;
    Extra Ended;
    const char* Event; // what the fallback tells the framework
    std::int32_t NextLevel;
};

// However a level ends, play goes on after the pause: a win is claimed and the next level is
// built, a loss (a continue on offer is declined) builds the same level again.
TEST_F(LevelEndFallbackTest, PlayMovesOnAfterEveryKindOfEnd)
{
    const std::vector<EndCase> cases = {
        {"won", false, {"Enemy 1", "Enemy 2", "Enemy 3", "Target 1"}, Extra::Finished, "OnLevelCompleted", 2},
        {"bystander killed", false, {"Bystander"}, Extra::GameOver, "OnLevelFailedNoContinue", 1},
        {"player died, continue offered", true, {"Player"}, Extra::GameOver, "OnLevelFailedNoContinue", 1},
    };
    for (const EndCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        m_Session.reset();
        m_Trace.clear();
        m_Data.reset();
        m_Data.emplace("lumo-fallback-data");
        Boot({.DummyAds = c.DummyAds});
        Game().LevelStarted();
        Run(1);
        for (const char* name : c.Kills)
            Kill(name);
        Run(k_BeforeMovingOn);
        EXPECT_EQ(Game().ExtraGameState(), c.Ended);
        EXPECT_EQ(LevelData::Level(), 1);
        EXPECT_EQ(Count(c.Event), 0u);
        EXPECT_EQ(Count("OnGameReset"), 0u);

        Run(k_AfterMovingOn);
        EXPECT_EQ(Count(c.Event), 1u);
        EXPECT_EQ(Count("OnGameReset"), 1u);
        EXPECT_EQ(Count("OnLevelLoaded"), 2u);
        EXPECT_EQ(LevelData::Level(), c.NextLevel);
        EXPECT_EQ(Game().GameState(), eGameState::Idle);
        EXPECT_EQ(Game().ExtraGameState(), Extra::Idle);
    }
}

// A restart asked for by someone else (a script, a screen) decides what comes next; the pending
// move is dropped instead of restarting a second time.
TEST_F(LevelEndFallbackTest, AnEarlierRestartCancelsTheMove)
{
    Boot();
    Game().LevelStarted();
    Run(1);
    Kill("Bystander");
    Run(10);
    Game().ResetGame();
    Run(k_BeforeMovingOn + k_AfterMovingOn);
    EXPECT_EQ(Count("OnGameReset"), 1u);
    EXPECT_EQ(Count("OnLevelFailedNoContinue"), 0u);
    EXPECT_EQ(LevelData::Level(), 1);
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
