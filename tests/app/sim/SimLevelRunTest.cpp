/*
 * Plays levels 1 to 3 with a named bot through RunLevels and checks the results, then checks how
 * ParseSimArguments reads a level range and a bot from the command line. One shared setup fixes
 * the assets, the range and the seed, so the tests vary the bot and, once, the assets folder. A
 * run hands back its level results in playing order, or Succeeded as false with a Problem text,
 * which is why the tests look at Succeeded before they read the levels.
 */
#include "app/sim/SimLevelRun.h"

#include "app/sim/SimRun.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "tests/app/LinkedAssets.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <filesystem>
#include <fmt/ranges.h>
#include <fstream>
#include <gmock/gmock.h>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace Lumo::App::Sim
{
namespace
{

// The seed is fixed so that two runs with the same bot can be compared line by line. The level
// range is inclusive: 1 to 3 gives three results.
SimLevelRunSetup Levels(const std::string& i_Bot)
{
    SimLevelRunSetup setup;
    setup.AssetsFolder = Game::Managers::Tests::RepositoryAssets();
    setup.FirstLevel = 1;
    setup.LastLevel = 3;
    setup.Bot = i_Bot;
    setup.Seed = 7;
    return setup;
}

// Every level of the first world played by a bot ends the same way: the competent bot clears it,
// the one that never fires dies in it.
struct BotCase
{
    // Goes into the run's setup and also becomes the test's name suffix, so it has to be unique
    // among the cases and made of characters GoogleTest accepts in a name.
    const char* Bot;
    const char* Result;
};

class SimLevelRunBotTest : public ::testing::TestWithParam<BotCase>
{
};

TEST_P(SimLevelRunBotTest, EveryLevelEndsAsTheBotDeserves)
{
    const SimLevelRunResult run = RunLevels(Levels(GetParam().Bot));
    ASSERT_TRUE(run.Succeeded) << run.Problem;
    // Fatal on purpose: the check after the loop indexes levels 0 to 2 directly.
    ASSERT_EQ(run.Levels.size(), 3u);
    for (const SimLevelResult& level : run.Levels)
    {
        SCOPED_TRACE(FormatLevelResultText(level));
        EXPECT_EQ(level.Result, GetParam().Result);
        EXPECT_GT(level.GameSeconds, 0.0);
        if (level.Result == std::string("won"))
        {
            EXPECT_GT(level.Shots, 0);
            // A kill takes at least one hit while an enemy may take several, so hits may exceed
            // kills but not fall below them.
            EXPECT_GE(level.Hits, level.Kills);
            EXPECT_GT(level.Kills, 0);
            EXPECT_EQ(level.Deaths, 0);
        }
        else
        {
            EXPECT_EQ(level.Shots, 0) << "the idle bot never touches the screen";
            EXPECT_EQ(level.Deaths, 1);
        }
    }
    EXPECT_THAT(std::vector<std::int32_t>({run.Levels[0].Level, run.Levels[1].Level, run.Levels[2].Level}),
                ::testing::ElementsAre(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Bots, SimLevelRunBotTest,
                         ::testing::Values(BotCase{"aim", "won"}, BotCase{"idle", "lost"}),
                         [](const auto& i_Info) { return std::string(i_Info.param.Bot); });

// The same seed and bot replay the same levels: every line is the same apart from the real time
// the machine took.
TEST(SimLevelRunTest, TheSameSeedAndBotGiveTheSameLines)
{
    // Plays a whole new run on each call. A lambda that returns a value cannot use the ASSERT
    // macros, which return void, so a failed run is reported with EXPECT and yields whatever lines
    // there are. The regex turns a field such as "realMilliseconds":12.5 into "realMilliseconds":0
    // before lines are compared.
    const auto lines = []
    {
        std::vector<std::string> out;
        const SimLevelRunResult run = RunLevels(Levels("aim"));
        EXPECT_TRUE(run.Succeeded) << run.Problem;
        for (const SimLevelResult& level : run.Levels)
            out.push_back(std::regex_replace(FormatLevelResultJson(level),
                                             std::regex(R"("realMilliseconds":[0-9.]+)"),
                                             R"("realMilliseconds":0)"));
        return out;
    };
    const std::vector<std::string> first = lines();
    // Without this count, two runs that both gave no lines would compare as equal and pass.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(lines(), first);
}

// Bots start every level as a person does, with a tap on the welcome screen: one click of its
// TapToStart per level. A welcome screen whose button is switched off fails the run in one sentence
// instead of being stepped around.
TEST(SimLevelRunTest, EveryLevelStartsWithTheWelcomeScreensTap)
{
    int taps = 0;
    // The address of the counter is the key under which the listener is registered, and the same
    // key takes it off again.
    OrvaneSDKSlim::ExtendedButton::ClickListeners.Add(&taps,
                                                      [&taps](const OrvaneSDKSlim::ExtendedButton& i_Button)
                                                      {
                                                          if (i_Button.GetGameObject().Name() == "TapToStart")
                                                              ++taps;
                                                      });
    const SimLevelRunResult run = RunLevels(Levels("idle"));
    // Removed before the first ASSERT, which could leave the test early and keep a listener that
    // refers to a dead local.
    OrvaneSDKSlim::ExtendedButton::ClickListeners.RemoveAll(&taps);
    ASSERT_TRUE(run.Succeeded) << run.Problem;
    EXPECT_EQ(run.Levels.size(), 3u);
    EXPECT_EQ(taps, 3);

    const Tests::LinkedAssets assets;
    std::ostringstream welcome;
    welcome << std::ifstream(Game::Managers::Tests::RepositoryAssets() / "templates/ui/Welcome.json").rdbuf();
    // Must match the text of Welcome.json to the letter, spaces included. The search is asserted
    // first because replacing at npos would throw.
    const std::string button = R"("name": "TapToStart", "id": "tapToStart",)";
    std::string locked = welcome.str();
    ASSERT_NE(locked.find(button), std::string::npos);
    locked.replace(locked.find(button), button.size(),
                   R"("name": "TapToStart", "id": "tapToStart", "active": false,)");
    assets.Write("templates/ui/Welcome.json", locked);
    SimLevelRunSetup setup = Levels("aim");
    setup.AssetsFolder = assets.Root();
    const SimLevelRunResult refused = RunLevels(setup);
    EXPECT_FALSE(refused.Succeeded);
    EXPECT_THAT(refused.Problem,
                ::testing::HasSubstr("the welcome screen's TapToStart did not start level 1"));
    // The refusal comes at level 1, so no level has a result yet.
    EXPECT_TRUE(refused.Levels.empty());
}

TEST(SimLevelRunTest, TheCommandLineTakesALevelRangeAndAKnownBot)
{
    struct Case
    {
        std::vector<std::string_view> Arguments;
        bool Accepted;
        int First;
        int Last;
        const char* Bot;
    };
    // A single number stands for both ends, so "2" gives 2 to 2, and leaving out --bot gives
    // "aim". The refused ranges are reversed, start below 1 or are not numbers. Refused cases
    // leave the loop early, so their zeros and empty bot are never compared.
    const std::vector<Case> cases = {
        {{"--levels", "1-3", "--json"}, true, 1, 3, "aim"},
        {{"--levels", "2", "--bot", "idle"}, true, 2, 2, "idle"},
        {{"--levels", "3-1"}, false, 0, 0, ""},
        {{"--levels", "0-2"}, false, 0, 0, ""},
        {{"--levels", "a-b"}, false, 0, 0, ""},
        {{"--levels", "1-2", "--level", "1"}, false, 0, 0, ""},
        {{"--bot", "nobody"}, false, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        const auto parsed = ParseSimArguments(c.Arguments);
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.Arguments, " ")));
        // Fatal because std::get below would throw if the parser had returned its other
        // alternative.
        ASSERT_EQ(std::holds_alternative<SimOptions>(parsed), c.Accepted);
        if (!c.Accepted)
            continue;
        const SimOptions& options = std::get<SimOptions>(parsed);
        ASSERT_TRUE(options.Levels.has_value());
        EXPECT_EQ(options.Levels->First, c.First);
        EXPECT_EQ(options.Levels->Last, c.Last);
        EXPECT_EQ(options.Bot, c.Bot);
    }
}

} // namespace
} // namespace Lumo::App::Sim
