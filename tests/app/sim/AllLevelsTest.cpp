#include "app/sim/SimLevelRun.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Lumo::App::Sim
{
namespace
{

using Lumo::Testing::RepositoryAssets;

// One level the game ships: an authored one by its number, or a template of the generated worlds'
// pool, played from its file.
struct ShippedLevel
{
    std::string Name;
    std::int32_t Level = 0;
    std::optional<std::filesystem::path> File;
};

struct BotCase
{
    ShippedLevel Level;
    std::string Bot;
    std::string Result;
};

void PrintTo(const BotCase& i_Case, std::ostream* o_Stream)
{
    *o_Stream << i_Case.Level.Name << " with the " << i_Case.Bot << " bot";
}

// The levels come from the configuration, so a world that grows or a pool that changes is covered
// without touching this list.
std::vector<BotCase> ShippedLevelCases()
{
    std::ifstream in(RepositoryAssets() / "config/GameConfig.json");
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    if (config.is_discarded())
        return {};
    std::vector<ShippedLevel> levels;
    const nlohmann::json& worlds = config["WorldsData"];
    for (const nlohmann::json& world : worlds.value("m_Worlds", nlohmann::json::array()))
        for (const nlohmann::json& slot : world.value("m_LevelObjectDatas", nlohmann::json::array()))
        {
            const auto number = static_cast<std::int32_t>(levels.size() + 1);
            if (slot.contains("m_LevelObject"))
                levels.push_back({"Level" + std::to_string(number), number, std::nullopt});
        }
    // A level file stands in for every level; as level 1 it is the first authored level, so a boss
    // template plays too (a generated world's first slot takes only templates that are not bosses).
    for (const nlohmann::json& path : worlds["m_RandomWorldData"].value("m_Levels", nlohmann::json::array()))
    {
        const std::filesystem::path file = path.get<std::string>();
        levels.push_back({"Pool_" + file.stem().string(), 1, RepositoryAssets() / file});
    }
    std::vector<BotCase> cases;
    for (const ShippedLevel& level : levels)
    {
        cases.push_back({level, "aim", "won"});
        cases.push_back({level, "idle", "lost"});
    }
    return cases;
}

class AllLevelsTest : public ::testing::TestWithParam<BotCase>
{
};

// The aim bot clears every level the game ships without dying; the bot that never fires dies in
// each of them, so no level is won by standing still.
TEST_P(AllLevelsTest, EndsAsTheBotDeserves)
{
    const BotCase& param = GetParam();
    SimLevelRunSetup setup;
    setup.AssetsFolder = RepositoryAssets();
    setup.FirstLevel = param.Level.Level;
    setup.LastLevel = param.Level.Level;
    setup.LevelFile = param.Level.File;
    setup.Bot = param.Bot;
    setup.Seed = 7;
    const SimLevelRunResult run = RunLevels(setup);
    ASSERT_TRUE(run.Succeeded) << run.Problem;
    ASSERT_EQ(run.Levels.size(), 1u);
    const SimLevelResult& level = run.Levels.front();
    EXPECT_EQ(level.Result, param.Result) << FormatLevelResultText(level);
    EXPECT_EQ(level.Deaths, param.Bot == "aim" ? 0 : 1) << FormatLevelResultText(level);
}

INSTANTIATE_TEST_SUITE_P(Shipped, AllLevelsTest, ::testing::ValuesIn(ShippedLevelCases()),
                         [](const ::testing::TestParamInfo<BotCase>& i_Info)
                         { return i_Info.param.Level.Name + "_" + i_Info.param.Bot; });

// With fire by toggling in the store it is given, the aim bot taps to start firing, drags to aim and
// taps to stop: it clears the first level and the last authored one (a boss level) without dying.
TEST(AllLevelsToggleTest, TheAimBotWinsWithFireByToggling)
{
    const std::vector<BotCase> cases = ShippedLevelCases();
    const std::int32_t lastAuthored = std::accumulate(cases.begin(), cases.end(), 0,
                                                      [](std::int32_t i_Last, const BotCase& i_Case)
                                                      { return std::max(i_Last, i_Case.Level.Level); });
    ASSERT_GT(lastAuthored, 1);
    for (const std::int32_t number : {1, lastAuthored})
    {
        SCOPED_TRACE(number);
        const Lumo::Testing::TemporaryFolder data;
        ASSERT_TRUE(Engine::PreferencesStore::OpenInFolder(data.Path()).SetInt("IsFireToggle", 1));
        SimLevelRunSetup setup;
        setup.AssetsFolder = RepositoryAssets();
        setup.FirstLevel = number;
        setup.LastLevel = number;
        setup.DataFolder = data.Path();
        setup.Seed = 7;
        const SimLevelRunResult run = RunLevels(setup);
        ASSERT_TRUE(run.Succeeded) << run.Problem;
        ASSERT_EQ(run.Levels.size(), 1u);
        const SimLevelResult& level = run.Levels.front();
        EXPECT_EQ(level.Result, "won") << FormatLevelResultText(level);
        EXPECT_EQ(level.Deaths, 0) << FormatLevelResultText(level);
        // The game ran on that store (it counted its launch there), so the choice was in force.
        const Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(data.Path());
        EXPECT_EQ(store.GetInt("GameLaunchCount"), 1);
        EXPECT_EQ(store.GetInt("IsFireToggle"), 1);
    }
}

// An empty list would pass every run above without playing anything.
TEST(AllLevelsListTest, TheConfigurationListsAuthoredAndPoolLevels)
{
    const std::vector<BotCase> cases = ShippedLevelCases();
    const auto pool = std::count_if(cases.begin(), cases.end(),
                                    [](const BotCase& i_Case) { return i_Case.Level.File.has_value(); });
    EXPECT_GE(pool, 2 * 8);
    EXPECT_GT(static_cast<std::ptrdiff_t>(cases.size()) - pool, 0);
}

} // namespace
} // namespace Lumo::App::Sim
