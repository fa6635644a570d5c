#include "app/sim/SimLevelRun.h"
#include "app/sim/SimRun.h"
#include "tests/RepositoryAssets.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

namespace Lumo::App::Sim
{
namespace
{

using Lumo::Testing::RepositoryAssets;

// Readers of the line find the earlier fields where they always were; later fields come after.
TEST(LevelReportTest, TheJsonLineKeepsItsFieldsInOrder)
{
    SimLevelResult result;
    result.Level = 19;
    result.Result = "won";
    result.Shots = 12;
    result.Kills = 5;
    result.Coins = 7;
    result.Claimed = 150;
    result.PlayerSeconds = 21.5;
    const nlohmann::ordered_json line = nlohmann::ordered_json::parse(FormatLevelResultJson(result));
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "result", "gameSeconds", "realMilliseconds", "shots",
                                              "hits", "kills", "deaths", "continuesUsed", "coins",
                                              "coinsCredited", "claimed", "slotCoins", "playerSeconds"}));
    EXPECT_EQ(line["coins"], 7);
    EXPECT_EQ(line["claimed"], 150);
    EXPECT_EQ(line["shots"], 12);
    EXPECT_EQ(line["playerSeconds"], 21.5);
}

// The pool's street lays five gems on the path the player runs, so a bot that lives to the end
// has picked them all up; the bot that dies early has fewer.
TEST(LevelReportTest, CoinsCountTheGemsThePlayerRanThrough)
{
    SimLevelRunSetup setup;
    setup.AssetsFolder = RepositoryAssets();
    setup.LevelFile = RepositoryAssets() / "levels/pool/Street.json";
    setup.Seed = 7;
    const SimLevelRunResult aim = RunLevels(setup);
    ASSERT_TRUE(aim.Succeeded) << aim.Problem;
    setup.Bot = "idle";
    const SimLevelRunResult idle = RunLevels(setup);
    ASSERT_TRUE(idle.Succeeded) << idle.Problem;
    EXPECT_GE(aim.Levels.front().Coins, 5) << FormatLevelResultText(aim.Levels.front());
    EXPECT_LT(idle.Levels.front().Coins, aim.Levels.front().Coins)
        << FormatLevelResultText(idle.Levels.front());
}

// A bot on a level file plays the level to its end; a script or a length keeps the run of frames.
TEST(LevelReportTest, ALevelFileWithABotIsPlayedAsALevel)
{
    struct Case
    {
        std::vector<std::string_view> Arguments;
        bool PlaysLevel;
    };
    const std::vector<Case> cases = {
        {{"--level-file", "x.json", "--bot", "aim"}, true},
        {{"--level-file", "x.json", "--bot", "idle", "--json", "--seed", "42"}, true},
        {{"--level-file", "x.json"}, false},
        {{"--level-file", "x.json", "--bot", "aim", "--seconds", "5"}, false},
        {{"--level-file", "x.json", "--bot", "aim", "--frames", "60"}, false},
        {{"--level-file", "x.json", "--bot", "aim", "--script", "s.json"}, false},
        {{"--level-file", "x.json", "--bot", "aim", "--trace"}, false},
        {{"--bot", "aim"}, false},
    };
    for (const Case& c : cases)
    {
        const auto parsed = ParseSimArguments(c.Arguments);
        ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<std::string>(parsed);
        const SimOptions& options = std::get<SimOptions>(parsed);
        EXPECT_EQ(options.Levels.has_value(), c.PlaysLevel) << c.Arguments.size() << " arguments";
        if (options.Levels)
        {
            EXPECT_EQ(options.Levels->First, options.Levels->Last);
        }
    }
}

} // namespace
} // namespace Lumo::App::Sim
