/*
 * Follows ad requests from the game through the ads facade to a test SDK that records its calls.
 * The tests set remote switches and stored values, boot the scene, raise SDK notifications by hand
 * and then count the recorded calls or read the stored counters. Notifications take effect only
 * when frames run, so nearly every step is followed by some. Together they cover refusals,
 * placements, pacing between levels, removed ads, the delayed start and the countdown before an
 * interstitial.
 */
#include "framework/ads/AdsManager.h"
#include "framework/ads/MainThreadDispatcher.h"
#include "framework/ads/screens/AdsInterstitialPreview.h"
#include "framework/core/Application.h"
#include "tests/framework/ads/AdsTestScene.h"

#include <gtest/gtest.h>

namespace OrvaneSDKSlim::Tests
{
namespace
{

// Keeps the global development-build flag as it was found, and offers the two sequences most tests
// are made of: watching a rewarded video and moving to the next level.
class AdsManagerRequestsTest : public ::testing::Test
{
protected:
    AdsManagerRequestsTest() : m_WasDevelopmentBuild(Application::IsDevelopmentBuild()) {}
    ~AdsManagerRequestsTest() override { Application::SetDevelopmentBuild(m_WasDevelopmentBuild); }

    // A rewarded video that the SDK shows, rewards and dismisses; the close is reported 0.05 s later.
    void WatchRewardedVideo(bool i_ToTheEnd)
    {
        MaxSdkNotifications& sdk = m_Scene.Sdk().Notifications();
        sdk.OnRewardedAdDisplayedEvent.Invoke("lumo-rewarded-ios");
        // The reward has to come before the video is hidden, since the close then reports success
        // or failure.
        if (i_ToTheEnd)
            sdk.OnRewardedAdReceivedRewardEvent.Invoke("lumo-rewarded-ios");
        sdk.OnRewardedAdHiddenEvent.Invoke("lumo-rewarded-ios");
        // Enough frames to outlast the delay of the close; checks made sooner would miss its
        // effects.
        m_Scene.RunFrames(6);
    }
    // A level won (or lost) and the next level loaded, as the game manager reports them.
    void NextLevel(bool i_Won)
    {
        StorageManager& storage = m_Scene.Storage();
        if (i_Won)
        {
            // The attempt is counted before the facade hears of the win, and the level number
            // rises only afterwards, before the next level loads. A lost level leaves the number
            // alone.
            storage.SetGameWonSessionAttempts(storage.GameWonSessionAttempts() + 1);
            m_Scene.Ads().LevelCompleted();
            storage.SetCurrentLevel(storage.CurrentLevel() + 1);
        }
        else
        {
            storage.SetGameOverSessionAttempts(storage.GameOverSessionAttempts() + 1);
            m_Scene.Ads().LevelFailed();
        }
        m_Scene.Ads().LevelLoaded();
    }
    std::size_t InterstitialShows() const
    {
        // This is the placement under which paced interstitials are shown, and also those
        // requested below with "None".
        return m_Scene.Sdk().CountOf("ShowInterstitial interstitial_android");
    }

    // Declared before the scene, so the flag is read before the scene is built.
    bool m_WasDevelopmentBuild;
    AdsTestScene m_Scene;
};

TEST(AdsManagerRequestTableTest, RewardedVideoRequestsAreCheckedInOrder)
{
    const bool wasDevelopmentBuild = Application::IsDevelopmentBuild();
    struct Case
    {
        const char* Name;
        bool Started;
        bool AdsEnabled;
        bool VideosEnabled;
        bool Ready;
        bool Dummy;
        eRewardVideoCallResult Result;
        const char* Shown; // the SDK call, or none
    };
    // Each refused row fails one check while the later ones would pass, so the result shows which
    // check answered. In the last row dummy ads make up for the missing video.
    const Case cases[] = {
        {"not started", false, true, true, true, false, eRewardVideoCallResult::AdsMediationNotInitialized,
         nullptr},
        {"ads off", true, false, true, true, false,
         eRewardVideoCallResult::AdsMediationIsDisabledByRemoteSettings, nullptr},
        {"videos off", true, true, false, true, false,
         eRewardVideoCallResult::RewardVideoIsDisabledByRemoteSettings, nullptr},
        {"none ready", true, true, true, false, false, eRewardVideoCallResult::RewardVideoIsNotAvailable,
         nullptr},
        {"ready", true, true, true, true, false, eRewardVideoCallResult::Success, "ShowRewardedAd RV_Revive"},
        {"dummy, none ready", true, true, true, false, true, eRewardVideoCallResult::Success, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A new scene for every row, so that no start or switch carries over.
        AdsTestScene scene;
        // The dummy setting has an effect only in a development build, so all rows run as one.
        Application::SetDevelopmentBuild(true);
        scene.Config().AdsMediation.m_UseDummyAdsOnDevice = c.Dummy;
        scene.Boot();
        if (c.Started)
            scene.StartMediation();
        // The switches change after the start. The "ads off" row thus meets a running mediation
        // and gets the remote-settings result, not the one for a mediation that never started.
        scene.Remote().IsAdsEnabled.SetValue(c.AdsEnabled);
        scene.Remote().IsRewardVideosEnabled.SetValue(c.VideosEnabled);
        scene.Sdk().RewardedReady = c.Ready;
        bool opened = false;
        EXPECT_EQ(
            scene.Ads().ShowRewardVideo({}, "RV_Revive", [&](const std::string&) { opened = true; }, {}, {}),
            c.Result);
        // The dummy row succeeds without any call to the SDK.
        EXPECT_EQ(scene.Sdk().CountOf("ShowRewardedAd RV_Revive"), c.Shown != nullptr ? 1u : 0u);
        // The real video does not report opening here, because the SDK's displayed notification is
        // not raised.
        EXPECT_EQ(opened, c.Dummy) << "a dummy video opens at once (its placeholder screen takes over)";
    }
    Application::SetDevelopmentBuild(wasDevelopmentBuild);
}

TEST_F(AdsManagerRequestsTest, TheGameFormReportsTheCloseAndARequestForNoneKeepsThePlacement)
{
    m_Scene.BootAndStart();
    m_Scene.Sdk().RewardedReady = true;
    std::vector<std::string> closes;
    ASSERT_EQ(m_Scene.Ads().ShowRewardVideo([&] { closes.emplace_back("success"); },
                                            [&] { closes.emplace_back("fail"); }, "RV_SlotMachineOneMore"),
              eRewardVideoCallResult::Success);
    WatchRewardedVideo(true);
    // "None" falls back to the placement of the request before, which is why two shows are counted
    // for it below.
    ASSERT_EQ(m_Scene.Ads().ShowRewardVideo([&] { closes.emplace_back("success"); },
                                            [&] { closes.emplace_back("fail"); }, "None"),
              eRewardVideoCallResult::Success);
    WatchRewardedVideo(false);
    EXPECT_EQ(closes, (std::vector<std::string>{"success", "fail"}));
    EXPECT_EQ(m_Scene.Sdk().CountOf("ShowRewardedAd RV_SlotMachineOneMore"), 2u);
    // Two videos were opened but only the one that earned its reward counts as watched.
    EXPECT_EQ(m_Scene.Storage().TotalVideosWatched(), 1);
}

TEST_F(AdsManagerRequestsTest, TheFirstLevelLoadOfTheSessionIsNeverPaced)
{
    m_Scene.Remote().IsInterstitialEnabled.SetValue(true);
    // A counter of 1 asks for an interstitial after each completed level, so a missing one cannot
    // be blamed on the pacing.
    m_Scene.Remote().InterstitialLevelCompleteCounter.SetValue(1);
    m_Scene.BootAndStart();
    m_Scene.Sdk().InterstitialReady = true;
    m_Scene.Ads().LevelLoaded();
    EXPECT_EQ(InterstitialShows(), 0u);
    NextLevel(true);
    EXPECT_EQ(InterstitialShows(), 1u);
}

TEST_F(AdsManagerRequestsTest, ARewardedVideoWatchedToTheEndSuppressesOnlyTheNextPacedInterstitial)
{
    m_Scene.Remote().IsInterstitialEnabled.SetValue(true);
    m_Scene.Remote().InterstitialLevelCompleteCounter.SetValue(1);
    m_Scene.BootAndStart();
    m_Scene.Sdk().InterstitialReady = true;
    m_Scene.Sdk().RewardedReady = true;
    // Uses up the first load of the session, which is never paced, so that the later loads count.
    m_Scene.Ads().LevelLoaded();

    m_Scene.Ads().ShowRewardVideo({}, {}, "LevelCompleted_ClaimRV");
    WatchRewardedVideo(false);
    NextLevel(true);
    EXPECT_EQ(InterstitialShows(), 1u) << "a video closed without reward changes nothing";

    m_Scene.Ads().ShowRewardVideo({}, {}, "LevelCompleted_ClaimRV");
    // The reward sets the suppression; the load after the next win uses it up. The shows therefore
    // go 1, 1, 2 over the three wins.
    WatchRewardedVideo(true);
    EXPECT_TRUE(m_Scene.Ads().IsRewardVideoShownOnThisLevel());
    NextLevel(true);
    EXPECT_EQ(InterstitialShows(), 1u) << "suppressed after the rewarded video";
    NextLevel(true);
    EXPECT_EQ(InterstitialShows(), 2u) << "only that one";
}

TEST_F(AdsManagerRequestsTest, ARewardedVideoWithRewardRestartsTheCoolDownAndOneWithoutDoesNot)
{
    m_Scene.Remote().RewardVideoCoolDown.SetValue(40);
    m_Scene.BootAndStart();
    m_Scene.Sdk().RewardedReady = true;
    m_Scene.Ads().ShowRewardVideo({}, {}, "RV_Revive");
    WatchRewardedVideo(false);
    // A video closed early leaves the counter at its starting value.
    EXPECT_EQ(m_Scene.Storage().InterstitialCoolDownCounter, 0);
    m_Scene.Ads().ShowRewardVideo({}, {}, "RV_Revive");
    WatchRewardedVideo(true);
    // The counter holds the full 40 from the remote setting.
    EXPECT_EQ(m_Scene.Storage().InterstitialCoolDownCounter, 40);
}

TEST_F(AdsManagerRequestsTest, WithAdsRemovedBannersAndInterstitialsAreNeverRequestedButRewardedVideosAre)
{
    m_Scene.Remote().IsBannerEnabled.SetValue(true);
    m_Scene.Remote().IsInterstitialEnabled.SetValue(true);
    // Set before the boot, so that the delayed start already finds the ads removed.
    m_Scene.Storage().SetRemovedAds(true);
    m_Scene.BootAndStart();
    m_Scene.RunSeconds(1.5); // the delayed start would show the banner and load an interstitial
    // Both ads are ready, so a show that does not happen is due to the removed ads and not to an
    // empty SDK.
    m_Scene.Sdk().InterstitialReady = true;
    m_Scene.Sdk().RewardedReady = true;
    m_Scene.Ads().ShowInterstitial({}, "None", {}, {}, {});
    m_Scene.Ads().ShowBanner({}, "None", {}, {}, {});
    EXPECT_EQ(m_Scene.Sdk().CountOf("ShowBanner"), 0u);
    EXPECT_EQ(m_Scene.Sdk().CountOf("LoadInterstitial"), 0u);
    EXPECT_EQ(InterstitialShows(), 0u);
    EXPECT_EQ(m_Scene.Ads().ShowRewardVideo({}, {}, "RV_Revive"), eRewardVideoCallResult::Success);
}

TEST_F(AdsManagerRequestsTest, TheDelayedStartShowsTheBannerAndLoadsAnInterstitialWhenEnabled)
{
    m_Scene.Remote().IsBannerEnabled.SetValue(true);
    m_Scene.Remote().IsInterstitialEnabled.SetValue(true);
    int bannerShown = 0;
    // The event is shared by all tests and the lambda refers to a local, so the listener must be
    // removed before the test returns.
    AdsManagerBase::OnBannerShown.Add(&bannerShown, [&] { ++bannerShown; });
    m_Scene.BootAndStart();
    // Starting the mediation shows nothing yet; the delay is over by 1.1 s.
    EXPECT_EQ(m_Scene.Sdk().CountOf("ShowBanner"), 0u);
    m_Scene.RunSeconds(1.1);
    EXPECT_EQ(m_Scene.Sdk().CountOf("CreateBanner"), 1u);
    EXPECT_EQ(m_Scene.Sdk().CountOf("ShowBanner"), 1u);
    EXPECT_EQ(m_Scene.Sdk().CountOf("LoadInterstitial"), 1u);
    EXPECT_EQ(bannerShown, 1);
    m_Scene.Ads().HideBanner();
    // The second show must reuse the hidden banner.
    m_Scene.Ads().ShowBanner({}, "None", {}, {}, {});
    EXPECT_EQ(m_Scene.Sdk().CountOf("CreateBanner"), 1u) << "created once, then only shown and hidden";
    AdsManagerBase::OnBannerShown.RemoveAll(&bannerShown);
}

TEST_F(AdsManagerRequestsTest, MediationWaitsForAdsToBeEnabledByALaterRemoteUpdate)
{
    m_Scene.Remote().IsAdsEnabled.SetValue(false);
    m_Scene.Boot();
    m_Scene.RunFrames(2);
    EXPECT_EQ(m_Scene.Sdk().CountOf("InitializeSdk"), 0u);
    EXPECT_FALSE(m_Scene.Ads().WasInitMediationCalled());
    m_Scene.Remote().IsAdsEnabled.SetValue(true);
    // Changing the value alone starts nothing; it is this update call that makes the facade look
    // at the switch again.
    m_Scene.Ads().OnFirebaseRemotConfigUpdated(true);
    EXPECT_EQ(m_Scene.Sdk().CountOf("InitializeSdk"), 1u);
    m_Scene.Ads().OnFirebaseRemotConfigUpdated(true);
    EXPECT_EQ(m_Scene.Sdk().CountOf("InitializeSdk"), 1u) << "the start runs once";
    EXPECT_FALSE(m_Scene.Ads().IsInit);
    // Raising the event only queues it. The frame run below lets the dispatcher deliver it, and
    // only then is the facade initialised.
    m_Scene.Sdk().Notifications().OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{});
    EXPECT_FALSE(m_Scene.Ads().IsInit) << "the notification reaches the game only through the dispatcher";
    m_Scene.RunFrames(1);
    EXPECT_TRUE(m_Scene.Ads().IsInit);
    EXPECT_TRUE(m_Scene.Sdk().Consent);
}

TEST_F(AdsManagerRequestsTest, AnInterstitialComesAfterThePreviewCountdownUnlessThePreviewIsOff)
{
    m_Scene.Remote().IsInterstitialEnabled.SetValue(true);
    m_Scene.BootAndStart();
    m_Scene.Sdk().InterstitialReady = true;
    // The preview is not handed to the facade; being in the scene is enough for it to be used.
    AdsInterstitialPreview& preview =
        m_Scene.Scene().CreateGameObject("Preview").AddComponent<AdsInterstitialPreview>();
    m_Scene.Ads().ShowInterstitial({}, "None", {}, {}, {});
    // The ad must wait for the countdown, which ends between 1.4 and 1.6 s: three numbers at about
    // half a second each.
    m_Scene.RunSeconds(1.4);
    EXPECT_EQ(InterstitialShows(), 0u) << "3, 2 and 1 are shown first";
    m_Scene.RunSeconds(0.2);
    EXPECT_EQ(InterstitialShows(), 1u);

    // With the preview off the show happens inside the call, so no frame is run before the count.
    m_Scene.Ads().ShowInterstitialPreview = false;
    m_Scene.Ads().ShowInterstitial({}, "None", {}, {}, {});
    EXPECT_EQ(InterstitialShows(), 2u) << "at once";
    m_Scene.RunSeconds(0.5);
    EXPECT_FALSE(preview.IsCounting()) << "the first countdown has closed";
}

TEST_F(AdsManagerRequestsTest, TheSessionStartInterstitialShowsOnceWhenTheFirstOneHasLoaded)
{
    m_Scene.Remote().IsInterstitialEnabled.SetValue(true);
    m_Scene.Remote().InterstitalSessionStartEnabled.SetValue(true);
    m_Scene.BootAndStart();
    m_Scene.Sdk().InterstitialReady = true;
    // The loaded notification comes twice, but only the first may trigger the session-start show.
    for (int load = 0; load < 2; ++load)
    {
        m_Scene.Sdk().Notifications().OnInterstitialLoadedEvent.Invoke("lumo-interstitial-ios");
        m_Scene.RunFrames(1);
    }
    EXPECT_EQ(InterstitialShows(), 1u);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
