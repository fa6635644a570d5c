/*
 * Runs the local ad network with its worker thread, from a load request to the game's callbacks.
 * The fixture sets the network's timings, builds the canvas with two panels and a banner strip,
 * and records the ads activity log; each test then starts the facade itself. Answers are raised on
 * the worker and reach the adapters through the dispatcher, so the tests advance frames until a
 * condition holds. The seed tests use a bare network without facade or panels and look only at the
 * sequence of answers and the checks on the settings.
 */
#include "framework/ads/local/LocalAdNetwork.h"

#include "engine/core/Time.h"
#include "framework/ads/AdsActivity.h"
#include "framework/ads/local/LocalAdPanel.h"
#include "framework/ads/local/LocalBannerStrip.h"
#include "tests/framework/ads/AdsTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

constexpr const char* k_Rewarded = "lumo-rewarded-ios";

// The facade and the MAX adapters over a real local ad network with its panels and banner strip.
class LocalAdNetworkTest : public ::testing::Test
{
protected:
    // The override is set before the network component exists, so the network starts with the
    // test's timings. The canvas stays inactive until its panels and strip are assigned, so the
    // network becomes active with its references in place.
    explicit LocalAdNetworkTest(LocalAdNetworkSettings i_Settings = Quick())
    {
        SetLocalAdNetworkOverride(i_Settings);
        Lumo::Engine::GameObject& canvas = m_Scene.Scene().CreateGameObject("AdsCanvas");
        canvas.SetActive(false);
        m_Network = &canvas.AddComponent<LocalAdNetwork>();
        m_Network->m_InterstitialPanel = &MakePanel("Interstitial", false);
        m_Network->m_RewardedPanel = &MakePanel("Rewarded", true);
        Lumo::Engine::GameObject& strip = m_Scene.Scene().CreateGameObject("BannerStrip");
        strip.SetActive(false);
        m_Network->m_BannerStrip = &strip.AddComponent<LocalBannerStrip>();
        canvas.SetActive(true);
        AdsActivityLog::Listeners.Add(this, [this](const AdsActivity& i_Activity)
                                      { m_Activity.push_back(i_Activity.Action + " " + i_Activity.Detail); });
    }
    // Both the listener list and the override outlive the fixture. This body runs before the
    // members are destroyed, so nothing is logged into m_Activity after it is gone.
    ~LocalAdNetworkTest() override
    {
        AdsActivityLog::Listeners.RemoveAll(this);
        SetLocalAdNetworkOverride(std::nullopt);
    }

    // The tests rely on these numbers: a load takes 0.5 s, and a rewarded video closed after 1 s
    // is only half watched.
    static LocalAdNetworkSettings Quick()
    {
        LocalAdNetworkSettings settings;
        settings.LatencySeconds = 0.5f;
        settings.InitSeconds = 0.1f;
        settings.RewardedSeconds = 2.0f;
        settings.InterstitialSeconds = 1.0f;
        return settings;
    }

    LocalAdPanel& MakePanel(const char* i_Name, bool i_Rewarded)
    {
        Lumo::Engine::GameObject& object = m_Scene.Scene().CreateGameObject(i_Name);
        object.SetActive(false);
        LocalAdPanel& panel = object.AddComponent<LocalAdPanel>();
        panel.m_IsRewarded = i_Rewarded;
        return panel;
    }
    // Runs frames until the condition holds (false after the limit).
    template <typename Condition> bool RunUntil(Condition i_Condition, double i_Seconds = 5.0)
    {
        for (int frame = 0; frame < static_cast<int>(i_Seconds * 60.0); ++frame)
        {
            if (i_Condition())
                return true;
            m_Scene.RunFrames(1);
        }
        return i_Condition();
    }

    // Without the fake SDK, the network placed by the constructor serves the adapters.
    AdsTestScene m_Scene{false};
    LocalAdNetwork* m_Network = nullptr;
    std::vector<std::string> m_Activity;
};

TEST_F(LocalAdNetworkTest, ALoadIsAnsweredOnTheWorkerAfterItsLatencyAndReachesTheGameOnlyThroughTheDispatcher)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id notifiedOn;
    // Negative means not notified yet.
    double notifiedAt = -1.0;
    m_Network->Notifications().OnRewardedAdLoadedEvent.Add(this,
                                                           [&](const std::string&)
                                                           {
                                                               notifiedOn = std::this_thread::get_id();
                                                               notifiedAt = m_Network->Worker()->Clock();
                                                           });
    m_Scene.BootAndStart();
    ASSERT_TRUE(RunUntil([&] { return m_Scene.Ads().IsInit; }));
    // Taken once the facade is ready, when the load is already in the activity log. The answer is
    // then expected between 0.5 s and about 0.533 s later, the latency plus less than two frames.
    const double requestedAt = Lumo::Engine::Time::UnscaledTime();
    ASSERT_NE(std::find(m_Activity.begin(), m_Activity.end(), "load rewarded"), m_Activity.end());
    EXPECT_FALSE(m_Scene.Ads().IsRewardVideoLoaded());

    ASSERT_TRUE(RunUntil([&] { return notifiedAt >= 0.0; }));
    EXPECT_NE(notifiedOn, mainThread);
    EXPECT_EQ(notifiedOn, m_Network->Worker()->ThreadId());
    EXPECT_GE(notifiedAt - requestedAt, 0.5 - 1e-6);
    EXPECT_LT(notifiedAt - requestedAt, 0.5 + 2.0 / 60.0);
    // The network answered in this frame; the adapter hears it from the dispatcher in the same frame,
    // after the network's per-frame step.
    EXPECT_EQ(m_Activity.back(), "loaded rewarded");
    EXPECT_TRUE(m_Scene.Ads().IsRewardVideoLoaded());
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    m_Network->Notifications().OnRewardedAdLoadedEvent.RemoveAll(this);
}

// The first video is closed after 1 s of its 2 s and reports failure; the second is closed with no
// time left and reports success. Only the second one counts in the total of watched videos.
TEST_F(LocalAdNetworkTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd)
{
    m_Scene.BootAndStart();
    LocalAdPanel& panel = *m_Network->m_RewardedPanel;
    std::vector<bool> closes;
    const auto show = [&]
    {
        // Waits for a loaded video each time, so the second call also proves that another one was
        // loaded after the first was closed.
        EXPECT_TRUE(RunUntil([&] { return m_Scene.Ads().IsRewardVideoLoaded(); }));
        EXPECT_EQ(m_Scene.Ads().ShowRewardVideo([&] { closes.push_back(true); },
                                                [&] { closes.push_back(false); }, "RV_Revive"),
                  eRewardVideoCallResult::Success);
        EXPECT_TRUE(panel.IsOpen());
        EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    };
    show();
    m_Scene.RunSeconds(1.0);
    panel.CloseDown();
    EXPECT_TRUE(RunUntil([&] { return !closes.empty(); }));

    show();
    // The 3 s limit leaves room for the full 2 s of the video.
    EXPECT_TRUE(RunUntil([&] { return panel.SecondsLeft() <= 0.0f; }, 3.0));
    panel.CloseDown();
    EXPECT_TRUE(RunUntil([&] { return closes.size() == 2; }));
    EXPECT_EQ(closes, (std::vector<bool>{false, true}))
        << "the reward arrives after the dismissal and still counts";
    EXPECT_EQ(m_Scene.Storage().TotalVideosWatched(), 1);
}

// The banner has to be enabled before the start, because the test expects the strip to appear
// without asking for it.
TEST_F(LocalAdNetworkTest, TheBannerStripShowsOnceTheBannerHasLoadedAndHidesWithIt)
{
    m_Scene.Remote().IsBannerEnabled.SetValue(true);
    m_Scene.BootAndStart();
    LocalBannerStrip& strip = *m_Network->m_BannerStrip;
    EXPECT_TRUE(RunUntil([&] { return strip.IsShown(); }));
    m_Scene.Ads().HideBanner();
    m_Scene.RunFrames(1);
    EXPECT_FALSE(strip.IsShown());
    m_Scene.Ads().ShowBanner({}, "None", {}, {}, {});
    // One frame is far shorter than the 0.5 s latency, so the strip comes back without waiting for
    // a new load.
    m_Scene.RunFrames(1);
    EXPECT_TRUE(strip.IsShown());
}

// The fill and error draws of one seed, as the adapters hear them over twelve loads.
std::vector<std::string> Outcomes(std::int32_t i_Seed)
{
    LocalAdNetworkSettings settings;
    settings.LatencySeconds = 0.0f;
    settings.NoFillRate = 0.5f;
    settings.ErrorRate = 0.2f;
    settings.ErrorCode = -7;
    settings.Seed = i_Seed;
    SetLocalAdNetworkOverride(settings);
    FrameworkTestScene scene;
    LocalAdNetwork& network = scene.Scene().CreateGameObject("Network").AddComponent<LocalAdNetwork>();
    std::vector<std::string> outcomes;
    // The notifications arrive on the network's worker thread, so both handlers take the lock
    // before they append.
    std::mutex lock;
    network.Notifications().OnRewardedAdLoadedEvent.Add(&outcomes,
                                                        [&](const std::string&)
                                                        {
                                                            const std::scoped_lock held(lock);
                                                            outcomes.emplace_back("ad");
                                                        });
    network.Notifications().OnRewardedAdLoadFailedEvent.Add(&outcomes,
                                                            [&](const std::string&, std::int32_t i_Code)
                                                            {
                                                                const std::scoped_lock held(lock);
                                                                outcomes.push_back(std::to_string(i_Code));
                                                            });
    // All twelve loads are asked for before a frame runs. With no latency they are due at once,
    // and two frames are enough to answer them.
    for (int load = 0; load < 12; ++load)
        network.LoadRewardedAd(k_Rewarded);
    scene.RunFrames(2);
    // Cleared here so that the next network does not start with this seed.
    SetLocalAdNetworkOverride(std::nullopt);
    return outcomes;
}

// Finding both an ad and a 204 in the sequence shows that the draws vary; a network that always
// gave the same answer would repeat as well.
TEST(LocalAdNetworkSeedTest, NoFillAndErrorsRepeatWithTheSeed)
{
    const std::vector<std::string> first = Outcomes(7);
    ASSERT_EQ(first.size(), 12u) << "every load is answered once its latency has passed";
    EXPECT_EQ(Outcomes(7), first);
    EXPECT_NE(Outcomes(8), first);
    EXPECT_NE(std::find(first.begin(), first.end(), "204"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "ad"), first.end());
}

// 0.7 and 0.4 are each valid rates but add up to 1.1, so only the check on the sum can object. The
// settings are reset before the negative latency, so that it is the only problem left.
TEST(LocalAdNetworkSeedTest, SettingsOutsideTheirRangesAreNamed)
{
    LocalAdNetworkSettings settings;
    EXPECT_TRUE(settings.Problem().empty());
    settings.NoFillRate = 0.7f;
    settings.ErrorRate = 0.4f;
    EXPECT_NE(settings.Problem().find("add up to at most 1"), std::string_view::npos);
    settings = {};
    settings.LatencySeconds = -1.0f;
    EXPECT_FALSE(settings.Problem().empty());
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
