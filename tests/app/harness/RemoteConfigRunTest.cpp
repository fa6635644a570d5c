/*
 * Boots a session against a local HTTP server and follows one remote configuration document from
 * its address into the preferences store and the trace. The session lives in an inner block,
 * because some results are checked while it runs and others only after it has ended.
 */
#include "app/harness/SimSession.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/analytics/RemoteSettingsManager.h"
#include "tests/LoopbackHttpServer.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;

// A run given a remote configuration document fetches it from its address at the start, stores
// its values and traces the update once; the override ends with the run.
TEST(RemoteConfigRunTest, ARunFetchesItsDocumentStoresItAndTracesTheUpdateOnce)
{
    // Declared before the session, so the server still answers for as long as the session can ask.
    Lumo::Testing::LoopbackHttpServer server;
    server.Serve("/remote.json", R"({"IsInterstitialEnabled": true, "InterstitialLevelCompleteCounter": 2})",
                 "application/json");
    const Lumo::Testing::TemporaryFolder data("lumo-remote-run");
    std::vector<std::string> updates;
    SimSetup setup;
    setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
    setup.DataFolder = data.Path();
    setup.RemoteConfig = server.Url("/remote.json");
    setup.Trace = [&updates](const SimTraceLine& i_Line)
    {
        if (i_Line.Name == "OnFirebaseRemotConfigUpdated")
            updates.push_back(i_Line.Detail);
    };
    {
        // The block destroys the session at its end; the check for an empty override below depends
        // on that.
        std::string problem;
        std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(session, nullptr) << problem;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The fetch takes real time, not simulated time, so frames run with a short sleep between
        // them until the update is traced or twenty seconds have passed.
        while (updates.empty() && std::chrono::steady_clock::now() < giveUp)
        {
            ASSERT_TRUE(session->RunFrame(problem)) << problem;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // These further frames give a repeated update the chance to show, which would break the
        // single element expected below.
        ASSERT_TRUE(session->RunFrames(240, problem)) << problem;
        // The document's true is stored as the integer 1.
        EXPECT_EQ(session->Prefs().GetInt("IsInterstitialEnabled"), 1);
        EXPECT_EQ(session->Prefs().GetInt("InterstitialLevelCompleteCounter"), 2);
    }
    EXPECT_THAT(updates, ElementsAre("updated"));
    EXPECT_TRUE(OrvaneSDKSlim::RemoteSettingsManager::FetchSourceOverride().empty());
    EXPECT_THAT(server.Requests(),
                Contains(::testing::Field(&Lumo::Testing::LoopbackHttpServer::ReceivedRequest::Path,
                                          "/remote.json")));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
