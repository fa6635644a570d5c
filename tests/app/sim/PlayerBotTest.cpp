#include "app/harness/SimBot.h"
#include "app/sim/SimLevelRun.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Lumo::App::Sim
{
namespace
{

// The level line without its real time, which no run repeats.
std::string Played(const SimLevelResult& i_Level)
{
    SimLevelResult copy = i_Level;
    copy.RealMilliseconds = 0.0;
    return FormatLevelResultJson(copy);
}

SimLevelResult PlayFirstLevel(const std::uint32_t i_Seed)
{
    SimLevelRunSetup setup;
    setup.AssetsFolder = Game::Managers::Tests::RepositoryAssets();
    setup.Bot = "player";
    setup.Seed = i_Seed;
    const SimLevelRunResult run = RunLevels(setup);
    EXPECT_TRUE(run.Succeeded) << run.Problem;
    return run.Levels.empty() ? SimLevelResult{} : run.Levels.front();
}

// The typical player is a bot of its own name; a seed replays its play exactly, and its chance
// makes different seeds play differently. It plays slower than the competent bot: it reacts late
// and its aim swings, so the same level takes it more of the player's time.
TEST(PlayerBotTest, ASeedReplaysItsPlayAndSeedsDiffer)
{
    ASSERT_NE(SimBot::Create("player", 3), nullptr);
    const SimLevelResult first = PlayFirstLevel(3);
    EXPECT_EQ(Played(PlayFirstLevel(3)), Played(first));
    std::set<std::string> lines{Played(first)};
    for (const std::uint32_t seed : {4u, 5u, 6u})
        lines.insert(Played(PlayFirstLevel(seed)));
    EXPECT_GT(lines.size(), 1u) << "four seeds, one play";
    EXPECT_GT(first.PlayerSeconds, first.GameSeconds) << "slow motion counts in the player's time";

    SimLevelRunSetup aim;
    aim.AssetsFolder = Game::Managers::Tests::RepositoryAssets();
    aim.Seed = 3;
    const SimLevelRunResult competent = RunLevels(aim);
    ASSERT_TRUE(competent.Succeeded) << competent.Problem;
    if (first.Result == "won")
    {
        EXPECT_GT(first.PlayerSeconds, competent.Levels.front().PlayerSeconds);
    }
}

} // namespace
} // namespace Lumo::App::Sim
