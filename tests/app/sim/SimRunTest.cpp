/*
 * Runs the simulator in-process through RunSim and checks its trace lines, its summary and the
 * Problem sentence of a failed run. The fixture keeps the options, a temporary folder for scripts
 * and saves, and the trace of the latest run; a test fills in the options, calls Run and reads the
 * trace back. Options carry over between runs within one test, and a data folder set there carries
 * the preferences store along too. Two tests do without Run: one boots sessions directly to
 * inspect the built level, the other validates the assets folder.
 */
#include "app/sim/SimRun.h"

#include "app/harness/SimSession.h"
#include "engine/assets/AssetValidator.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/GameTypes.h"
#include "game/managers/LevelObject.h"
#include "game/managers/LevelSpawner.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs `lumo sim` in-process on the repository's assets, keeping the trace.
class SimRunTest : public ::testing::Test
{
protected:
    SimRunTest() { m_Options.AssetsFolder = Game::Managers::Tests::RepositoryAssets(); }

    // Puts a script or level file into the test's own temporary folder and returns its full path,
    // ready to be used as an option. Writing the same name again replaces the earlier file.
    std::filesystem::path WriteFile(const std::string& i_Name, std::string_view i_Text) const
    {
        const std::filesystem::path path = m_Folder.Path() / i_Name;
        std::ofstream(path, std::ios::binary) << i_Text;
        return path;
    }

    // Clears the trace first, so after a second run in the same test the trace holds that run's
    // lines alone. The options are left as they are.
    SimRunResult Run()
    {
        m_Trace.clear();
        return RunSim(m_Options, [this](const SimTraceLine& i_Line) { m_Trace.push_back(i_Line); });
    }

    // Event, death and script lines as "kind name" in order.
    std::vector<std::string> Story(std::initializer_list<std::string_view> i_Events) const
    {
        std::vector<std::string> story;
        for (const SimTraceLine& line : m_Trace)
        {
            // Deaths pass whatever names were asked for, while events pass only when listed. That
            // lets a test pin down where an event falls among the deaths without naming the other
            // events of the run.
            const bool wanted = line.Kind == SimTraceKind::Death ||
                                (line.Kind == SimTraceKind::Event &&
                                 std::find(i_Events.begin(), i_Events.end(), line.Name) != i_Events.end());
            if (wanted)
                story.push_back(std::string(KindName(line.Kind)) + " " + line.Name);
        }
        return story;
    }

    // GoogleTest builds a new fixture for each test, so files and saves in this folder are not
    // shared between tests.
    Lumo::Testing::TemporaryFolder m_Folder{"lumo-simrun"};
    SimOptions m_Options;
    std::vector<SimTraceLine> m_Trace;
};

// The first level plays its three encounters three times along the street: nine enemies.
constexpr std::string_view KillLevel1 = R"json({"actions": [
    {"time": 0.5, "action": "Call", "target": "LevelStarted"},
    {"time": 1.0, "action": "Kill", "target": "Enemy 1"},
    {"time": 1.1, "action": "Kill", "target": "Enemy 2"},
    {"time": 1.2, "action": "Kill", "target": "Enemy 3"},
    {"time": 1.3, "action": "Kill", "target": "Enemy 1 (2)"},
    {"time": 1.4, "action": "Kill", "target": "Enemy 2 (2)"},
    {"time": 1.5, "action": "Kill", "target": "Enemy 3 (2)"},
    {"time": 1.6, "action": "Kill", "target": "Enemy 1 (3)"},
    {"time": 1.7, "action": "Kill", "target": "Enemy 2 (3)"},
    {"time": 2.0, "action": "Kill", "target": "Enemy 3 (3)"}]})json";

TEST_F(SimRunTest, KillingEveryEnemyOfTheFirstLevelTracesTheWinInOrder)
{
    m_Options.Script = WriteFile("kill.json", KillLevel1);
    // The simulation steps at 60 frames a second, so 3.0 seconds is the 180 frames the summary
    // must report. The last kill is due at 2.0 seconds, which leaves a second for the win to be
    // traced.
    m_Options.Seconds = 3.0;
    const SimRunResult result = Run();
    ASSERT_TRUE(result.Succeeded) << result.Problem;
    EXPECT_THAT(Story({"OnLevelLoaded", "OnLevelStarted", "PreLevelCompletedListeners"}),
                ElementsAre("event OnLevelLoaded", "event OnLevelStarted", "death Enemy 1", "death Enemy 2",
                            "death Enemy 3", "death Enemy 1 (2)", "death Enemy 2 (2)", "death Enemy 3 (2)",
                            "death Enemy 1 (3)", "death Enemy 2 (3)", "death Enemy 3 (3)",
                            "event PreLevelCompletedListeners"));
    EXPECT_EQ(result.Summary.Frames, 180);
    EXPECT_EQ(result.Summary.Level, 1);
    // Winning shows in the extra state: the main state still reads Playing when the run stops.
    EXPECT_EQ(result.Summary.GameState, "Playing");
    EXPECT_EQ(result.Summary.ExtraGameState, "Finished");
    // Each death is traced when the script plays the kill.
    const auto death =
        std::find_if(m_Trace.begin(), m_Trace.end(),
                     [](const SimTraceLine& i_Line) { return i_Line.Kind == SimTraceKind::Death; });
    ASSERT_NE(death, m_Trace.end());
    // The first kill is scripted for 1.0 second, and 1.0 x 60 is frame 60. The time is compared
    // with a tolerance because it is a floating-point value.
    EXPECT_EQ(death->Frame, 60);
    EXPECT_NEAR(death->Time, 1.0, 1e-4);
    EXPECT_EQ(death->Detail, "character Enemy");
}

TEST_F(SimRunTest, RestartingResumesAtTheHighestLevelReached)
{
    // Naming a data folder makes the store outlive the run, which is what the second start below
    // depends on.
    m_Options.DataFolder = m_Folder.Path() / "save";
    m_Options.Script = WriteFile("kill.json", KillLevel1);
    // 150 frames are 2.5 seconds, half a second past the last scripted kill at 2.0.
    m_Options.Frames = 150;
    ASSERT_TRUE(Run().Succeeded);
    {
        // The inner block closes this store before the next run opens the same folder. Winning
        // level 1 has already stored 2 as the highest level.
        const Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(*m_Options.DataFolder);
        EXPECT_EQ(store.GetInt("HighScoreLevel"), 2);
        EXPECT_EQ(store.GetInt("GameLaunchCount"), 1);
    }

    // The second start: level 2, whose two encounters each have a target that must be destroyed too.
    m_Options.Script = WriteFile("kill2.json", R"json({"actions": [
        {"time": 0.5, "action": "Call", "target": "LevelStarted"},
        {"time": 0.6, "action": "Kill", "target": "Enemy 1"},
        {"time": 0.7, "action": "Kill", "target": "Enemy 2"},
        {"time": 0.8, "action": "Damage", "target": "Enemy 3", "amount": 1},
        {"time": 0.9, "action": "Kill", "target": "Enemy 3"},
        {"time": 1.0, "action": "Damage", "target": "Target 1", "amount": 1},
        {"time": 1.1, "action": "Kill", "target": "Enemy 1 (2)"},
        {"time": 1.2, "action": "Kill", "target": "Enemy 2 (2)"},
        {"time": 1.3, "action": "Kill", "target": "Enemy 3 (2)"},
        {"time": 1.4, "action": "Damage", "target": "Target 1 (2)", "amount": 1}]})json");
    // Ends before the game moves on to the next level.
    m_Options.Frames = 120;
    // No level is set in the options, so the 2 in the summary comes from the saved progress. 120
    // frames are 2.0 seconds, and the last scripted action is at 1.4.
    const SimRunResult second = Run();
    ASSERT_TRUE(second.Succeeded) << second.Problem;
    EXPECT_EQ(second.Summary.Level, 2);
    EXPECT_EQ(second.Summary.ExtraGameState, "Finished");
    // Enemy 3 is first damaged by 1 and then killed but appears once, while one point of damage is
    // enough to bring down a target. The completion event has to wait for the second target, after
    // all six enemies are dead.
    EXPECT_THAT(Story({"PreLevelCompletedListeners"}),
                ElementsAre("death Enemy 1", "death Enemy 2", "death Enemy 3", "death Target 1",
                            "death Enemy 1 (2)", "death Enemy 2 (2)", "death Enemy 3 (2)",
                            "death Target 1 (2)", "event PreLevelCompletedListeners"));
    const Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(*m_Options.DataFolder);
    EXPECT_EQ(store.GetInt("HighScoreLevel"), 3);
    // The count goes from 1 to 2 because both runs opened the same store.
    EXPECT_EQ(store.GetInt("GameLaunchCount"), 2);
}

// The shipped example scripts: one buys a skin in the shop and wears it, one revives a fallen
// player, for coins when the wallet covers the price and for a video otherwise.
TEST_F(SimRunTest, TheExampleScriptsBuyAndWearASkinAndReviveForCoinsOrAVideo)
{
    const std::filesystem::path scripts = Lumo::Testing::RepositoryRoot() / "tools/sim-scripts";
    m_Options.DataFolder = m_Folder.Path() / "save";
    // Fills the wallet before the game starts. The store is a temporary object that is gone at the
    // end of this statement, before Run opens the folder.
    Engine::PreferencesStore::OpenInFolder(*m_Options.DataFolder).SetInt("CoinCount", 700);
    m_Options.Script = scripts / "buy-and-wear-skin.json";
    m_Options.Seconds = 4.0;
    ASSERT_TRUE(Run().Succeeded);
    // The order matters as well: the purchase has to be traced before the skin is worn.
    EXPECT_THAT(Story({"Purchase", "SkinWorn"}), ElementsAre("event Purchase", "event SkinWorn"));
    {
        const Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(*m_Options.DataFolder);
        EXPECT_EQ(store.GetInt("SkinsData.PlayerSkin.IsOpenAgent"), 1);
        EXPECT_EQ(store.GetString("Lumo.Game.Data.SkinsPlayerData.SkinName"), "Agent");
        // 400 of the 700 coins are left after the purchase, and the first revive below is paid
        // from them.
        EXPECT_EQ(store.GetInt("CoinCount"), 400);
    }

    // The data folder stays the same, so the revive runs start from the wallet the shop run left
    // behind. The idle bot is there to lose, which gives the script a fallen player to revive.
    m_Options.Script = scripts / "revive.json";
    m_Options.Bot = "idle";
    m_Options.DummyAds = true;
    m_Options.WatchAds = true;
    m_Options.Seconds = 12.0;
    // The same script runs twice and the wallet decides the outcome: 400 coins cover the price of
    // 200, then 150 do not and the video is used. Swapping the two entries would break the test.
    for (const char* paid : {"for 200 coins", "for a rewarded video"})
    {
        SCOPED_TRACE(paid);
        ASSERT_TRUE(Run().Succeeded);
        const auto revive =
            std::find_if(m_Trace.begin(), m_Trace.end(),
                         [](const SimTraceLine& i_Line)
                         { return i_Line.Kind == SimTraceKind::Event && i_Line.Name == "Revive"; });
        // Fatal because the next line reads through the iterator.
        ASSERT_NE(revive, m_Trace.end());
        EXPECT_EQ(revive->Detail, paid);
        EXPECT_THAT(Story({"OnLevelContinue"}), ::testing::Contains("event OnLevelContinue"));
        // The first revive spent 200 of the 400 left; the second finds too few coins for another.
        Engine::PreferencesStore::OpenInFolder(*m_Options.DataFolder).SetInt("CoinCount", 150);
    }
}

TEST_F(SimRunTest, WithoutADataFolderTheRunLeavesNoStoreBehind)
{
    m_Options.Frames = 2;
    // Two runs in a row without a data folder. If the first left its store behind, the second
    // would count launch 2 instead of 1.
    ASSERT_TRUE(Run().Succeeded);
    ASSERT_TRUE(Run().Succeeded);
    const auto launches =
        std::count_if(m_Trace.begin(), m_Trace.end(),
                      [](const SimTraceLine& i_Line)
                      { return i_Line.Kind == SimTraceKind::Store && i_Line.Name == "GameLaunchCount"; });
    EXPECT_EQ(launches, 1);
    // Relies on the launch count being the first line of the trace; a store write placed ahead of
    // it would make this read another value.
    EXPECT_EQ(std::get<std::int32_t>(*m_Trace.front().Value), 1); // a fresh store again
}

TEST_F(SimRunTest, PlaysALevelFileFromOutsideTheAssets)
{
    // The level file lies in the temporary folder, yet its child template is given by a path
    // within the assets. The level therefore holds ten enemies: the lone one and the nine of the
    // nested Level1.
    m_Options.LevelFile = WriteFile("Outside.json", R"({"name": "Outside",
        "components": [{"type": "LevelObject", "fields": {"m_IsBoss": true}}],
        "children": [{"name": "Lone Enemy", "components": [{"type": "CharacterEnemyBase"}]},
                     {"template": "levels/world1/Level1.json", "name": "Nested copy"}]})");
    m_Options.Script =
        WriteFile("kill.json", R"json({"actions": [{"time": 0.2, "action": "Kill", "target": "Lone Enemy"},
        {"time": 0.3, "action": "Kill", "target": "Enemy 1"}, {"time": 0.3, "action": "Kill", "target": "Enemy 2"},
        {"time": 0.4, "action": "Kill", "target": "Enemy 3"}, {"time": 0.4, "action": "Kill", "target": "Enemy 1 (2)"},
        {"time": 0.4, "action": "Kill", "target": "Enemy 2 (2)"}, {"time": 0.4, "action": "Kill", "target": "Enemy 3 (2)"},
        {"time": 0.4, "action": "Kill", "target": "Enemy 1 (3)"}, {"time": 0.4, "action": "Kill", "target": "Enemy 2 (3)"},
        {"time": 0.4, "action": "Kill", "target": "Enemy 3 (3)"}]})json");
    // 30 frames are half a second, and the last kills are scripted for 0.4.
    m_Options.Frames = 30;
    const SimRunResult result = Run();
    ASSERT_TRUE(result.Succeeded) << result.Problem;
    // Finishing takes all ten deaths, so this also shows that the nested level's enemies are
    // counted.
    EXPECT_EQ(result.Summary.ExtraGameState, "Finished");
    EXPECT_THAT(Story({"PreLevelCompletedListeners"}).back(), "event PreLevelCompletedListeners");
}

TEST_F(SimRunTest, GeneratedWorldsFollowTheAuthoredOnesAndEndWithTheBoss)
{
    // Eighteen authored levels in three worlds (the first ending with its boss at 5), then generated
    // worlds of four: levels 19 to 22, the boss at 22.
    for (const std::int32_t level : {4, 5, 19, 22})
    {
        SCOPED_TRACE(level);
        std::string problem;
        // A new folder for each level keeps saved progress from one pass out of the next. It is
        // declared before the session and so is destroyed after it, when the session no longer
        // needs its files.
        const Lumo::Testing::TemporaryFolder data("lumo-simrun-data");
        SimSetup setup;
        setup.AssetsFolder = m_Options.AssetsFolder;
        setup.DataFolder = data.Path();
        setup.Level = level;
        // Boot takes the setup by move, so it is built anew in each pass and not read again
        // afterwards.
        std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(session, nullptr) << problem;
        ASSERT_TRUE(session->RunFrames(3, problem)) << problem;
        // The spawner is reached through its global instance, which here belongs to the session
        // just booted. The pointer is used only while that session is alive.
        const Game::Managers::LevelObject* const built =
            Game::Managers::LevelSpawner::Instance()->LevelObject();
        ASSERT_NE(built, nullptr);
        // Level 4 is an ordinary authored level and 5 its world's boss. Generated levels begin at
        // 19, and a world of four puts the boss at 19 + 3 = 22.
        EXPECT_EQ(built->IsBoss(), level == 5 || level == 22);
        EXPECT_GT(built->EnemyCount(), 0);
    }
}

TEST_F(SimRunTest, FailuresAreOneSentenceNamingWhatWentWrong)
{
    // Setup spoils one option of an otherwise valid run, and Problem is text the resulting
    // sentence must contain. Some entries are just the beginning or the end of the sentence, so
    // the match is on a substring.
    struct Case
    {
        const char* Name;
        std::function<void(SimOptions&)> Setup;
        const char* Problem;
    };
    const Case cases[] = {
        {"no assets", [](SimOptions& o) { o.AssetsFolder = "/nonexistent/assets"; },
         "there is no assets folder at '/nonexistent/assets'; run from the repository or give --assets DIR."},
        {"missing object",
         [this](SimOptions& o)
         {
             // The script's 0.1 comes back as "0.100 s": times are reported with three decimals.
             o.Script = WriteFile("missing.json",
                                  R"({"actions": [{"time": 0.1, "action": "Kill", "target": "Ghost"}]})");
         },
         "the script's Kill at 0.100 s names 'Ghost', and there is no active object of that name."},
        {"no button",
         [this](SimOptions& o)
         {
             o.Script = WriteFile("press.json",
                                  R"({"actions": [{"time": 0.3, "action": "Press", "target": "Enemy 1"}]})");
         },
         "the script's Press at 0.300 s names 'Enemy 1', which has no button."},
        {"bad script",
         [this](SimOptions& o) { o.Script = WriteFile("bad.json", R"({"actions": [{"action": "Fly"}]})"); },
         "the script cannot be used: "},
        {"missing level file", [](SimOptions& o) { o.LevelFile = "/nonexistent/level.json"; },
         "there is no level file at '/nonexistent/level.json'."},
        {"level file without a level object",
         [this](SimOptions& o) { o.LevelFile = WriteFile("plain.json", R"({"name": "Plain"})"); },
         "has no LevelObject on its root object."},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // Starts from default options each time, or the script or level file of an earlier case
        // would still be set and fail first. This wipes the assets folder from the constructor as
        // well, so it is set again before the case makes its own change.
        m_Options = SimOptions();
        m_Options.AssetsFolder = Game::Managers::Tests::RepositoryAssets();
        // Half a second is long enough to reach the scripted actions at 0.1 and 0.3.
        m_Options.Frames = 30;
        test.Setup(m_Options);
        const SimRunResult result = Run();
        EXPECT_FALSE(result.Succeeded);
        EXPECT_THAT(result.Problem, HasSubstr(test.Problem));
        // One sentence is checked as no line break and a full stop at the end.
        EXPECT_EQ(result.Problem.find('\n'), std::string::npos);
        EXPECT_EQ(result.Problem.back(), '.');
    }
}

TEST_F(SimRunTest, TheJsonTraceIsOneObjectPerLine)
{
    m_Options.Script = WriteFile("kill.json", KillLevel1);
    // 130 frames reach just past the last kill at 2.0 seconds, frame 120, so the trace includes
    // the whole fight.
    m_Options.Frames = 130;
    const SimRunResult result = Run();
    ASSERT_TRUE(result.Succeeded);
    // The line break is left to whoever prints the line: the formatter must not add one, or a
    // reader that splits the output on line breaks would get broken objects.
    for (const SimTraceLine& line : m_Trace)
    {
        const std::string json = FormatTraceJson(line);
        EXPECT_THAT(json, StartsWith(R"({"frame":)"));
        EXPECT_EQ(json.back(), '}');
        EXPECT_EQ(json.find('\n'), std::string::npos);
    }
    // The summary opens with "kind" where a trace line opens with "frame", so a reader can tell
    // them apart from the first key.
    EXPECT_THAT(FormatSummaryJson(result.Summary), StartsWith(R"({"kind":"summary","frames":130,)"));
}

// With every game type registered, the game's assets - the persistent scene, the configuration
// and every level - load without a single problem.
TEST(GameAssetsTest, EveryAssetOfTheGameLoads)
{
    // Must come before the validation, which needs the component types named in the assets to be
    // known.
    Game::RegisterGameTypes();
    const Engine::AssetValidation validation =
        Engine::ValidateAssets(Game::Managers::Tests::RepositoryAssets());
    // Reports each problem as a failure of its own without stopping, so one run shows them all.
    for (const Engine::AssetProblem& problem : validation.Problems)
        ADD_FAILURE() << problem.ToString();
    // Guards against passing on an empty or wrong folder, where there would be no problems because
    // nothing was checked.
    EXPECT_GT(validation.Checked, 8u);
}

} // namespace
} // namespace Lumo::App::Sim::Tests
