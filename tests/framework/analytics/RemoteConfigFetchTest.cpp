/*
 * Runs FirebaseRemoteConfig fetches against JSON files in a scratch folder and against a loopback
 * HTTP server, then checks what reached the preference store, the completion, the problem text and
 * the log. A fetch takes three steps: set FetchSource, call Fetch with a completion, then call
 * DispatchFetch repeatedly until nothing is pending. The fixture wraps those steps for most tests,
 * while the frame-by-frame and abandoning tests drive them by hand. The rule checked throughout is
 * that a refused document leaves the store exactly as it was.
 */
#include "engine/core/Log.h"
#include "framework/analytics/FirebaseRemoteConfig.h"
#include "framework/core/Prefs.h"
#include "tests/LoopbackHttpServer.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using Lumo::Engine::Log;
using Lumo::Engine::LogLevel;
using ::testing::HasSubstr;

// The configuration's fetch over a fresh store, driven as the manager drives it, with the log's
// warnings captured.
class RemoteConfigFetchTest : public ::testing::Test
{
protected:
    RemoteConfigFetchTest()
    {
        Log::SetEnabled(true);
        // The sink copies the text into a std::string, because a string_view does not own the
        // characters it points at. It also captures this fixture, so it must not outlive it.
        Log::SetSink(
            [this](LogLevel i_Level, std::string_view i_Text)
            {
                if (i_Level == LogLevel::Warning)
                    m_Warnings.emplace_back(i_Text);
            });
        m_Config.StartUp();
    }
    // Replaces the sink before the members are destroyed; otherwise a later warning would be
    // pushed into a vector that no longer exists.
    ~RemoteConfigFetchTest() override { Log::SetSink({}); }

    // Fetches from the source and answers what the completion reported (nothing if it never ran).
    std::optional<bool> FetchFrom(const std::string& i_Source)
    {
        // An empty optional means the completion never ran, which a plain bool could not tell
        // apart from a reported false. The completion writes into this local by reference, so the
        // fetch is drained before the function returns.
        std::optional<bool> reported;
        m_Config.FetchSource = i_Source;
        m_Config.Fetch([&reported](bool i_Updated) { reported = i_Updated; });
        DrainFetch();
        return reported;
    }

    // Dispatches until the fetch has delivered (a safety bound only: nothing is timed).
    void DrainFetch()
    {
        // The steady clock cannot jump when the system time is changed, so the bound stays at 20
        // seconds.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_Config.IsFetchPending() && std::chrono::steady_clock::now() < giveUp)
        {
            m_Config.DispatchFetch();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion returns from the enclosing function and so needs one that returns
        // void. It could not stand in FetchFrom, which returns a value. It leaves only this
        // helper; the calling test carries on.
        ASSERT_FALSE(m_Config.IsFetchPending()) << "the fetch never delivered";
    }

    // Every stored key and value.
    std::vector<std::pair<std::string, Lumo::Engine::PrefValue>> StoredEntries()
    {
        // Copies the entries, so a snapshot taken before a fetch stays unchanged and can be
        // compared with one taken afterwards. The comparison covers order as well as keys and
        // values.
        std::vector<std::pair<std::string, Lumo::Engine::PrefValue>> entries;
        for (const Lumo::Engine::PrefEntry& entry : m_Scene.Store().Entries())
            entries.emplace_back(entry.Key, entry.Value);
        return entries;
    }

    std::string WriteDocument(const std::string& i_Text)
    {
        // The counter gives each document of a test its own name, remote-0.json and then
        // remote-1.json, so no document overwrites an earlier one.
        const auto path = m_Scene.Folder() / ("remote-" + std::to_string(m_Files++) + ".json");
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before its path is handed to a fetch. Binary mode keeps the byte
        // count equal to the text's length, which the size limit case relies on.
        std::ofstream(path, std::ios::binary) << i_Text;
        return path.string();
    }

    // Members are built in this order and destroyed in reverse, so the scene with its store exists
    // for the whole life of the configuration.
    FrameworkTestScene m_Scene;
    FirebaseRemoteConfig m_Config;
    std::vector<std::string> m_Warnings;
    int m_Files = 0;
};

TEST_F(RemoteConfigFetchTest, AFileDocumentStoresEachValueUnderItsKey)
{
    const std::optional<bool> reported = FetchFrom(WriteDocument(R"({"IsInterstitialEnabled": true,
        "InterstitialLevelCompleteCounter": 2, "ConfigVersion": "0.3", "IsRateUsEnabled": false})"));
    // Comparing the optional with true fails both for a reported false and for a completion that
    // never ran.
    ASSERT_EQ(reported, true) << m_Config.LastFetchProblem();
    EXPECT_TRUE(m_Config.IsInterstitialEnabled.Value());
    // A flag is kept in the store as an integer, with 1 for true.
    EXPECT_EQ(m_Scene.Store().GetInt("IsInterstitialEnabled"), 1);
    EXPECT_EQ(m_Config.InterstitialLevelCompleteCounter.Value(), 2);
    EXPECT_EQ(m_Config.ConfigVersion.Value(), "0.3");
    EXPECT_FALSE(m_Config.IsRateUsEnabled.Value());
    EXPECT_FALSE(m_Scene.Store().HasKey("MaxContinueAmount"))
        << "keys the document leaves out stay as they were";
    EXPECT_TRUE(m_Config.LastFetchProblem().empty());
    EXPECT_TRUE(m_Warnings.empty());
}

TEST_F(RemoteConfigFetchTest, ABadDocumentChangesNothingLogsOneLineAndReportsFalse)
{
    // Puts a known value in the store first, so a stray write of the 3 used in the cases below
    // would show up as a difference.
    m_Config.MaxContinueAmount.SetValue(2);
    const auto before = StoredEntries();
    // The object is valid JSON of 24 bytes, and the spaces bring it to 1048600, so size is the
    // only reason to refuse it.
    std::string huge = R"({"ConfigVersion": "0.9"})";
    huge.append(1024 * 1024, ' ');

    struct Case
    {
        std::string Document;
        std::string Problem;
    };
    // Each document is paired with a part of the message it must produce. In the case with
    // MaxContinueAmount 3 ahead of a wrong IsBannerEnabled, the first value is good, so storing
    // values while still checking them would be caught. 3000000000 is a whole number but exceeds
    // the largest 32-bit signed integer, 2147483647.
    const std::vector<Case> cases = {
        {"IsBannerEnabled = true", "not JSON"},
        {R"({"IsBannerEnabled": true)", "not JSON"},
        {R"([{"IsBannerEnabled": true}])", "not a JSON object"},
        {R"({"IsBannerEnabled": true, "IsCoinRainEnabled": true})",
         R"("IsCoinRainEnabled" is not a remote value)"},
        {"{\"Bad\\nKey\": 1}", R"("Bad\nKey" is not a remote value)"},
        {R"({"MaxContinueAmount": 3, "IsBannerEnabled": 1})",
         R"("IsBannerEnabled" must be true or false, not 1)"},
        {R"({"MaxContinueAmount": 2.5})", R"("MaxContinueAmount" must be a whole number, not 2.5)"},
        {R"({"MaxContinueAmount": "3"})", R"("MaxContinueAmount" must be a whole number, not "3")"},
        {R"({"MaxContinueAmount": 3000000000})", "must be a whole number"},
        {R"({"ConfigVersion": 3})", R"("ConfigVersion" must be a text, not 3)"},
        {huge, "over 1048576 bytes"},
    };
    for (const Case& c : cases)
    {
        // Warnings pile up across fetches, so they are cleared for the count of one to belong to
        // this case alone.
        m_Warnings.clear();
        EXPECT_EQ(FetchFrom(WriteDocument(c.Document)), false) << c.Problem;
        EXPECT_THAT(m_Config.LastFetchProblem(), HasSubstr(c.Problem));
        ASSERT_EQ(m_Warnings.size(), 1u) << c.Problem;
        EXPECT_THAT(m_Warnings[0], HasSubstr(c.Problem));
        // The Bad\nKey case needs this: its JSON escape decodes to a real line break inside the
        // key, and the message has to print it escaped to stay on one line.
        EXPECT_EQ(m_Warnings[0].find('\n'), std::string::npos) << m_Warnings[0];
        EXPECT_EQ(StoredEntries(), before) << c.Problem;
    }

    EXPECT_EQ(FetchFrom((m_Scene.Folder() / "missing.json").string()), false);
    EXPECT_THAT(m_Config.LastFetchProblem(), HasSubstr("cannot be read"));
    EXPECT_EQ(StoredEntries(), before);
}

TEST_F(RemoteConfigFetchTest, ADocumentFromAnAddressIsFetchedAndAServerErrorChangesNothing)
{
    Lumo::Testing::LoopbackHttpServer server;
    server.Serve("/remote.json", R"({"IsBannerEnabled": true, "InterstitialCoolDown": 30})",
                 "application/json");
    server.Fail("/down.json", 503);
    // One byte more than the limit of 1048576.
    server.Serve("/huge.json", std::string(1024 * 1024 + 1, ' '), "application/json");

    EXPECT_EQ(FetchFrom(server.Url("/remote.json")), true) << m_Config.LastFetchProblem();
    EXPECT_TRUE(m_Config.IsBannerEnabled.Value());
    EXPECT_EQ(m_Config.InterstitialCoolDown.Value(), 30);
    EXPECT_TRUE(m_Config.IsInterstitialTimeBased());

    const auto before = StoredEntries();
    EXPECT_EQ(FetchFrom(server.Url("/down.json")), false);
    EXPECT_THAT(m_Config.LastFetchProblem(), HasSubstr("503"));
    EXPECT_EQ(FetchFrom(server.Url("/huge.json")), false);
    EXPECT_THAT(m_Config.LastFetchProblem(), HasSubstr("over 1048576 bytes"));
    EXPECT_EQ(StoredEntries(), before);
    // One warning for each of the two failed fetches, and none from the successful one.
    EXPECT_EQ(m_Warnings.size(), 2u);
}

// Every value of the configuration, each different from its default (or from the other variant).
std::string FullDocument(int i_Variant)
{
    // Variant 0 gives the number 2 with flag false and inverse true; variant 1 gives 3 with the
    // two swapped. Storing one variant after the other therefore changes all the values.
    const int n = i_Variant + 2;
    const char* const flag = i_Variant == 0 ? "false" : "true";
    const char* const inverse = i_Variant == 0 ? "true" : "false";
    // Doubled braces are fmt's escape for literal ones; {0}, {1} and {2} stand for the number, the
    // flag and its inverse.
    return fmt::format(R"({{"ConfigVersion": "v{0}", "MaxContinueAmount": {0}, "ABTestVersion": "ab{0}",
        "IsAdsEnabled": {1}, "IsBannerEnabled": {2}, "IsInterstitialEnabled": {2},
        "InterstitalSessionStartEnabled": {2}, "InterstitialLevelCompleteCounter": {0},
        "InterstitialLevelFailedCounter": {0}, "InterstitialMinLevel": {0}, "IsRewardVideosEnabled": {1},
        "RewardVideoCoolDown": {0}, "InterstitialCoolDown": {0}, "IsTestSuiteEnabled": {2}, "IsRateUsEnabled": {1}}})",
                       n, flag, inverse);
}

TEST_F(RemoteConfigFetchTest, AFullDocumentIsStoredAFewValuesPerFrameAndReportedOnceComplete)
{
    int writesThisFrame = 0;
    int mostWritesInAFrame = 0;
    int totalWrites = 0;
    // The listener refers to locals of this test, so it is removed under the same key before the
    // test ends.
    Prefs::KeyWrittenListeners.Add(this,
                                   [&](const std::string&, const Lumo::Engine::PrefValue&)
                                   {
                                       ++writesThisFrame;
                                       ++totalWrites;
                                   });
    std::optional<bool> reported;
    m_Config.FetchSource = WriteDocument(FullDocument(0));
    m_Config.Fetch(
        [&](bool i_Updated)
        {
            reported = i_Updated;
            // The document has 15 keys, so a completion called after the 14th write would fail
            // here.
            EXPECT_EQ(totalWrites, 15) << "reported only once every value is stored";
        });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Written out instead of using DrainFetch, so that the writes of a single dispatch can be
    // counted.
    while (m_Config.IsFetchPending() && std::chrono::steady_clock::now() < giveUp)
    {
        writesThisFrame = 0;
        m_Config.DispatchFetch();
        mostWritesInAFrame = std::max(mostWritesInAFrame, writesThisFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reported, true);
    EXPECT_EQ(totalWrites, 15);
    // At one write per dispatch, the 15 values are spread over at least 15 dispatches.
    EXPECT_EQ(mostWritesInAFrame, 1);
    EXPECT_EQ(m_Config.ConfigVersion.Value(), "v2");
    EXPECT_FALSE(m_Config.IsAdsEnabled.Value());
    EXPECT_EQ(m_Config.InterstitialCoolDown.Value(), 2);

    // Abandoned while storing: the document is still stored whole, and nothing is reported.
    reported.reset();
    totalWrites = 0;
    m_Config.FetchSource = WriteDocument(FullDocument(1));
    m_Config.Fetch([&](bool i_Updated) { reported = i_Updated; });
    // Stops at the first write, which leaves the fetch halfway through storing with 14 values to
    // go. The deadline is the one set for the first fetch, so both share its 20 seconds.
    while (totalWrites == 0 && std::chrono::steady_clock::now() < giveUp)
    {
        m_Config.DispatchFetch();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(totalWrites, 1);
    // From this point abandoning only silences the completion. A fetch abandoned before its answer
    // arrives stores nothing, as the last test shows.
    m_Config.AbandonFetch();
    DrainFetch();
    EXPECT_EQ(totalWrites, 15);
    EXPECT_FALSE(reported.has_value());
    EXPECT_EQ(m_Config.InterstitialCoolDown.Value(), 3);
    Prefs::KeyWrittenListeners.RemoveAll(this);
}

TEST_F(RemoteConfigFetchTest, WithoutASourceNothingIsFetched)
{
    m_Config.FetchSource.clear();
    bool called = false;
    m_Config.Fetch([&called](bool) { called = true; });
    EXPECT_FALSE(m_Config.IsFetchPending());
    m_Config.DispatchFetch();
    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigFetchTest, AnAbandonedFetchStoresNothingAndCallsNothing)
{
    Lumo::Testing::LoopbackHttpServer server;
    server.Hold("/slow.json", R"({"IsBannerEnabled": true})");
    bool called = false;
    m_Config.FetchSource = server.Url("/slow.json");
    m_Config.Fetch([&called](bool) { called = true; });
    // Waits until the request has reached the server, so that the fetch is abandoned while it is
    // truly under way.
    while (server.Requests().empty())
        std::this_thread::yield();
    // Abandoning comes before the release; the other way round, the answer could be delivered as a
    // normal one.
    m_Config.AbandonFetch();
    server.ReleaseHeld();
    // The abandoned fetch is still drained, so the checks below run after the answer had its
    // chance to be stored.
    DrainFetch();
    EXPECT_FALSE(called);
    EXPECT_FALSE(m_Scene.Store().HasKey("IsBannerEnabled"));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
