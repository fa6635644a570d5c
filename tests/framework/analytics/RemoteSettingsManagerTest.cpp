/*
 * Runs RemoteSettingsManager inside a scene and checks that each session raises its update event
 * once, whether the fetch or the timeout comes first. A test chooses the source through a static
 * override, creates the manager, and then runs frames, which advance both the timeout and the
 * fetch. The fixture collects the reported values in a list, so a second report shows up as an
 * extra element. The last test covers the registry lookup, the two cache modes and the clearing of
 * stored preferences.
 */
#include "framework/analytics/RemoteSettingsManager.h"

#include "framework/core/Managers.h"
#include "tests/LoopbackHttpServer.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The manager in a running scene, with the update events it raised.
class RemoteSettingsManagerTest : public ::testing::Test
{
protected:
    RemoteSettingsManagerTest()
    {
        // The event is static and outlives this fixture, so the destructor has to remove the
        // listener, which captures this.
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(this, [this](bool i_Updated)
                                                                { m_Reported.push_back(i_Updated); });
    }
    ~RemoteSettingsManagerTest() override
    {
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated.RemoveAll(this);
        // The override is static too; left in place, it would send a later test's manager to this
        // fixture's server.
        RemoteSettingsManager::SetFetchSourceOverride({});
    }

    RemoteSettingsManager& CreateManager()
    {
        return m_Scene.Scene().CreateGameObject("RemoteSettings").AddComponent<RemoteSettingsManager>();
    }

    // A manager whose session fetches the loopback server's path.
    RemoteSettingsManager& CreateManagerFetching(std::string_view i_Path)
    {
        // Set before the manager exists, so the source is already known when its session starts to
        // fetch.
        RemoteSettingsManager::SetFetchSourceOverride(m_Server.Url(i_Path));
        return CreateManager();
    }

    // Runs frames until the update was reported (a safety bound only: frames are not timed).
    void RunUntilReported()
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_Reported.empty() && std::chrono::steady_clock::now() < giveUp)
        {
            m_Scene.RunFrames(1);
            // The server answers in real time while frames run as fast as they can, so the pause
            // gives the answer time to arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(m_Reported.empty()) << "no update was reported";
    }

    // Declared before the scene and so destroyed after it, which keeps the server up while the
    // managers are torn down.
    Lumo::Testing::LoopbackHttpServer m_Server;
    FrameworkTestScene m_Scene;
    std::vector<bool> m_Reported;
};

TEST_F(RemoteSettingsManagerTest, WithNoSourceTheTimeoutReportsFalseOnceAfterItsSeconds)
{
    RemoteSettingsManager& manager = CreateManager();
    EXPECT_EQ(manager.FirebaseRemoteConfig.ConfigDefaults.size(), 15u) << "set up when created";
    EXPECT_EQ(manager.FirebaseRemoteConfigTimeout, 3.0f);

    // Brackets the 3.0 second timeout: nothing may be reported by frame 170, and the report must
    // be there by frame 190. The further 600 frames would reveal a timeout that fires again.
    m_Scene.RunFrames(170);
    EXPECT_THAT(m_Reported, IsEmpty());
    m_Scene.RunFrames(20);
    EXPECT_THAT(m_Reported, ElementsAre(false));
    m_Scene.RunFrames(600);
    EXPECT_THAT(m_Reported, ElementsAre(false));
    EXPECT_TRUE(manager.IsRemoteConfigUpdateReported());
}

TEST_F(RemoteSettingsManagerTest, AFetchThatWinsReportsTrueOnceAndTheTimeoutAddsNothing)
{
    m_Server.Serve("/remote.json",
                   R"({"IsInterstitialEnabled": true, "InterstitialLevelCompleteCounter": 2})");
    RemoteSettingsManager& manager = CreateManagerFetching("/remote.json");

    RunUntilReported();
    EXPECT_THAT(m_Reported, ElementsAre(true));
    EXPECT_TRUE(manager.FirebaseRemoteConfig.IsInterstitialEnabled.Value());
    EXPECT_EQ(manager.FirebaseRemoteConfig.InterstitialLevelCompleteCounter.Value(), 2);
    // Goes well beyond the 190 frames within which the default timeout fires, so a timeout still
    // running after the fetch won would add a second element.
    m_Scene.RunFrames(300);
    EXPECT_THAT(m_Reported, ElementsAre(true));
}

TEST_F(RemoteSettingsManagerTest, ALateAnswerAfterTheTimeoutRaisesNothingAndStoresNothing)
{
    m_Server.Hold("/slow.json", R"({"IsBannerEnabled": true})");
    RemoteSettingsManager& manager = CreateManagerFetching("/slow.json");
    // Shortened after creation but before any frame has run. The report is then expected within 40
    // frames, far fewer than the default of 3 seconds needs.
    manager.FirebaseRemoteConfigTimeout = 0.5f;

    m_Scene.RunFrames(40);
    ASSERT_THAT(m_Reported, ElementsAre(false));
    m_Server.ReleaseHeld();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Frames must go on after the report, because the late answer is taken in while they run.
    // Checking the store earlier would prove nothing.
    while (manager.FirebaseRemoteConfig.IsFetchPending() && std::chrono::steady_clock::now() < giveUp)
        m_Scene.RunFrames(1);
    ASSERT_FALSE(manager.FirebaseRemoteConfig.IsFetchPending());
    EXPECT_THAT(m_Reported, ElementsAre(false));
    EXPECT_FALSE(m_Scene.Store().HasKey("IsBannerEnabled"));
}

TEST_F(RemoteSettingsManagerTest, ARefusedDocumentReportsFalseAtOnceInsteadOfWaitingForTheTimeout)
{
    // A text where a flag is required, so the document arrives intact but is refused.
    m_Server.Serve("/remote.json", R"({"IsBannerEnabled": "yes"})");
    RemoteSettingsManager& manager = CreateManagerFetching("/remote.json");

    RunUntilReported();
    EXPECT_THAT(m_Reported, ElementsAre(false));
    EXPECT_FALSE(m_Scene.Store().HasKey("IsBannerEnabled"));
    // The problem names the key, which ties the false report to the refused document and not to a
    // silent server.
    EXPECT_THAT(manager.FirebaseRemoteConfig.LastFetchProblem(), ::testing::HasSubstr("IsBannerEnabled"));
}

TEST_F(RemoteSettingsManagerTest, TheRegistryReachesTheManagerAndTheModesSetTheCacheInterval)
{
    Lumo::Engine::GameObject& registry = m_Scene.Scene().CreateGameObject("Managers");
    Managers& managers = registry.AddComponent<Managers>();
    RemoteSettingsManager& manager = registry.AddComponent<RemoteSettingsManager>();
    // Called once both components are on the object, since the settings manager did not exist yet
    // when the registry was added.
    managers.Reset();
    EXPECT_EQ(managers.RemoteSettings.Get(), &manager);

    manager.SetTestMode();
    EXPECT_EQ(manager.FirebaseRemoteConfig.FetchTimeSpanHours, 0);
    manager.SetProductionMode();
    EXPECT_EQ(manager.FirebaseRemoteConfig.FetchTimeSpanHours, 6);

    // Gives the store something to lose, so that finding it empty afterwards means something.
    m_Scene.Store().SetInt("CoinsAmount", 5);
    manager.ClearStoredPreferences();
    EXPECT_TRUE(m_Scene.Store().Entries().empty());
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
