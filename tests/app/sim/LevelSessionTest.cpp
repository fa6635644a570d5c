#include "app/sim/SimLevelRun.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/core/StorageKeys.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

using ::testing::ElementsAre;

SimLevelRunSetup Levels(const std::int32_t i_First, const std::int32_t i_Last, const std::string& i_Bot)
{
    SimLevelRunSetup setup;
    setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
    setup.FirstLevel = i_First;
    setup.LastLevel = i_Last;
    setup.Bot = i_Bot;
    setup.Seed = 7;
    return setup;
}

std::size_t CountOf(const std::vector<SimTraceLine>& i_Trace, const SimTraceKind i_Kind,
                    const std::string& i_Name)
{
    return static_cast<std::size_t>(std::count_if(
        i_Trace.begin(), i_Trace.end(),
        [&](const SimTraceLine& i_Line) { return i_Line.Kind == i_Kind && i_Line.Name == i_Name; }));
}

// One session plays the range as a player would: the game launches once, the store it keeps is
// the one given, the wins add up in it, and each level line is out as soon as its level ends,
// before the next level is built.
TEST(LevelSessionTest, OneSessionCarriesTheStoreFromLevelToLevel)
{
    const Lumo::Testing::TemporaryFolder data("lumo-level-session");
    SimLevelRunSetup setup = Levels(1, 3, "aim");
    setup.DataFolder = data.Path();
    std::vector<std::string> order;
    setup.Trace = [&order](const SimTraceLine& i_Line)
    {
        if (i_Line.Kind == SimTraceKind::Level)
            order.push_back(fmt::format("built {}", i_Line.Name));
    };
    const SimLevelRunResult run =
        RunLevels(setup, [&order](const SimLevelResult& i_Level)
                  { order.push_back(fmt::format("ended {} {}", i_Level.Level, i_Level.Result)); });
    ASSERT_TRUE(run.Succeeded) << run.Problem;
    EXPECT_THAT(order, ElementsAre("built levels/world1/Level1.json", "ended 1 won",
                                   "built levels/world1/Level2.json", "ended 2 won",
                                   "built levels/world1/Level3.json", "ended 3 won"));

    const Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(data.Path());
    EXPECT_EQ(store.GetInt(OrvaneSDKSlim::StorageKeys::GameLaunchCount), 1);
    // Each win, the last one too, is counted once its reward is claimed.
    EXPECT_EQ(store.GetInt(OrvaneSDKSlim::StorageKeys::TotalGameWins), 3);
    EXPECT_EQ(store.GetInt(OrvaneSDKSlim::StorageKeys::HighScoreLevel), 4);
}

// Every coin the bot collects and every reward it claims reaches the stored wallet once, through
// the flying icons: the level lines credit what they collected, the stored balance is the sum of
// the coins and the claims, and a second run on the same data folder adds to it.
TEST(LevelSessionTest, EveryCollectedCoinIsCreditedOnceAndTheWalletKeepsItAcrossRuns)
{
    const Lumo::Testing::TemporaryFolder data("lumo-level-session");
    SimLevelRunSetup setup = Levels(1, 5, "aim");
    setup.DataFolder = data.Path();
    std::int32_t expected = 0;
    for (int run = 1; run <= 2; ++run)
    {
        SCOPED_TRACE(fmt::format("run {}", run));
        const SimLevelRunResult played = RunLevels(setup, nullptr);
        ASSERT_TRUE(played.Succeeded) << played.Problem;
        std::int32_t collected = 0;
        std::int32_t slotPrizes = 0;
        std::int32_t claimed = 0;
        for (const SimLevelResult& level : played.Levels)
        {
            EXPECT_EQ(level.CoinsCredited, level.Coins) << "level " << level.Level;
            collected += level.Coins;
            slotPrizes += level.SlotCoins;
            claimed += level.Claimed;
            EXPECT_EQ(level.Claimed > 0, level.Result == "won") << "level " << level.Level;
        }
        EXPECT_GT(collected, 0) << "the first levels lay gems on the path";
        EXPECT_GT(claimed, 0) << "the aim bot wins the first levels";
        expected += collected + claimed + slotPrizes;
        const Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(data.Path());
        EXPECT_EQ(store.GetInt(OrvaneSDKSlim::StorageKeys::CoinCount), expected);
    }
}

// The aim bot takes the slot machine's free pull on the main menu before its first level, and not
// again while the cooldown runs: a second run on the same data folder starts its calendar over,
// which reads as a clock moved back and only lengthens the wait.
TEST(LevelSessionTest, TheAimBotTakesTheFreeSlotPullOnlyWhenTheCooldownHasRunOut)
{
    const Lumo::Testing::TemporaryFolder data("lumo-level-session");
    SimLevelRunSetup setup = Levels(1, 3, "aim");
    setup.DataFolder = data.Path();
    std::vector<SimTraceLine> trace;
    setup.Trace = [&trace](const SimTraceLine& i_Line) { trace.push_back(i_Line); };
    for (const std::size_t pulls : {1u, 0u})
    {
        trace.clear();
        const SimLevelRunResult played = RunLevels(setup, nullptr);
        ASSERT_TRUE(played.Succeeded) << played.Problem;
        ASSERT_EQ(played.Levels.size(), 3u);
        EXPECT_EQ(CountOf(trace, SimTraceKind::Event, "SlotPull"), pulls);
        EXPECT_EQ(CountOf(trace, SimTraceKind::Event, "SlotResult"), pulls);
        EXPECT_EQ(CountOf(trace, SimTraceKind::Screen, "SlotMachine"), 2 * pulls); // opened and closed
        for (const SimLevelResult& level : played.Levels)
            EXPECT_EQ(level.Result, "won") << "level " << level.Level;
    }
}

// A level limit in frames ends every level as a timeout, and the run still walks the whole
// range; so does a bot that loses.
TEST(LevelSessionTest, LevelsThatAreNotWonAreSkippedSoTheRangeEnds)
{
    struct Case
    {
        const char* Bot;
        std::optional<std::int64_t> FrameLimit;
        const char* Result;
    };
    for (const Case& c : {Case{"aim", 30, "timeout"}, Case{"idle", std::nullopt, "lost"}})
    {
        SCOPED_TRACE(c.Bot);
        SimLevelRunSetup setup = Levels(2, 4, c.Bot);
        setup.FrameLimit = c.FrameLimit;
        const SimLevelRunResult run = RunLevels(setup);
        ASSERT_TRUE(run.Succeeded) << run.Problem;
        ASSERT_EQ(run.Levels.size(), 3u);
        for (std::size_t i = 0; i < run.Levels.size(); ++i)
        {
            EXPECT_EQ(run.Levels[i].Level, static_cast<std::int32_t>(2 + i));
            EXPECT_EQ(run.Levels[i].Result, c.Result);
        }
        if (c.FrameLimit)
        {
            EXPECT_NEAR(run.Levels.front().GameSeconds, 0.5, 0.02);
        }
    }
}

// A death offers a continue (the bot declines it on the failed screen) when a rewarded video is
// loaded: with dummy ads, or once the local ad network has filled one; with a network that fills
// nothing it does not.
TEST(LevelSessionTest, ALoadedRewardedVideoOffersAContinueWhenThePlayerDies)
{
    const struct
    {
        const char* Name;
        bool DummyAds;
        float NoFillRate;
        bool Offered;
    } cases[] = {{"no fill", false, 1.0f, false},
                 {"dummy ads, no fill", true, 1.0f, true},
                 {"filled", false, 0.0f, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        std::vector<SimTraceLine> trace;
        SimLevelRunSetup setup = Levels(1, 1, "idle");
        setup.DummyAds = c.DummyAds;
        setup.AdNetwork.NoFillRate = c.NoFillRate;
        setup.Trace = [&trace](const SimTraceLine& i_Line) { trace.push_back(i_Line); };
        const SimLevelRunResult run = RunLevels(setup);
        ASSERT_TRUE(run.Succeeded) << run.Problem;
        EXPECT_EQ(run.Levels.front().Result, "lost");
        EXPECT_EQ(CountOf(trace, SimTraceKind::Event, "OnLevelFailed"), c.Offered ? 1u : 0u);
        EXPECT_EQ(CountOf(trace, SimTraceKind::Event, "PreLevelFailedNoContinueListeners"),
                  c.Offered ? 0u : 1u);
    }
}

// With interstitials paced after every won level, the one due at each level load plays before the
// welcome screen, is watched to its end and closed, and the range goes on; the ads repeat with the
// seed of the ad network.
TEST(LevelSessionTest, PacedInterstitialsAreWatchedAndTheRangePlaysOn)
{
    const Lumo::Testing::TemporaryFolder folder("lumo-paced-interstitials");
    const std::string document = (folder.Path() / "remote.json").string();
    std::ofstream(document) << R"({"IsInterstitialEnabled": true, "InterstitialLevelCompleteCounter": 1})";
    const auto adLines = [&](std::int32_t i_Seed)
    {
        std::vector<std::string> lines;
        SimLevelRunSetup setup = Levels(1, 3, "aim");
        setup.RemoteConfig = document;
        setup.AdNetwork.NoFillRate = 0.3f;
        setup.AdNetwork.Seed = i_Seed;
        setup.Trace = [&lines](const SimTraceLine& i_Line)
        {
            if (i_Line.Kind == SimTraceKind::Ad && i_Line.Detail != "remote configuration updated")
                lines.push_back(fmt::format("{} {} {}", i_Line.Frame, i_Line.Name, i_Line.Detail));
        };
        const SimLevelRunResult run = RunLevels(setup);
        EXPECT_TRUE(run.Succeeded) << run.Problem;
        EXPECT_EQ(run.Levels.size(), 3u);
        return lines;
    };
    const std::vector<std::string> first = adLines(5);
    const auto count = [&](const std::string& i_Text)
    {
        return std::count_if(first.begin(), first.end(),
                             [&](const std::string& i_Line)
                             { return i_Line.find(i_Text) != std::string::npos; });
    };
    EXPECT_EQ(count("shown interstitial"), count("close interstitial"));
    EXPECT_GE(count("shown interstitial"), 1);
    EXPECT_EQ(adLines(5), first);
}

// A fresh start per level plays each level exactly as it plays alone, wherever it sits in the range.
TEST(LevelSessionTest, FreshLevelsPlayAsTheyWouldAlone)
{
    const auto line = [](const SimLevelResult& i_Level)
    {
        SimLevelResult withoutRealTime = i_Level;
        withoutRealTime.RealMilliseconds = 0.0;
        return FormatLevelResultJson(withoutRealTime);
    };
    SimLevelRunSetup range = Levels(2, 3, "aim");
    range.FreshLevels = true;
    SimLevelRunSetup alone = Levels(3, 3, "aim");
    alone.FreshLevels = true;
    const SimLevelRunResult inRange = RunLevels(range);
    const SimLevelRunResult byItself = RunLevels(alone);
    ASSERT_TRUE(inRange.Succeeded && byItself.Succeeded) << inRange.Problem << byItself.Problem;
    ASSERT_EQ(inRange.Levels.size(), 2u);
    EXPECT_EQ(line(inRange.Levels[1]), line(byItself.Levels[0]));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
