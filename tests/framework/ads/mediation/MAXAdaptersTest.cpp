/*
 * Drives the MAX adapters by raising SDK notifications by hand and checks what they ask of the SDK
 * and report to the game. The constructor boots and starts the facade, so every fixture test
 * begins with running adapters. A notification is only queued when it is raised; the adapter acts
 * on it in the next frame, which is why the tests run a frame before they look at the result. The
 * dummy screens and the consent rule are covered here too, the latter without a scene.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ads/mediation/AdsScreensDummy.h"
#include "framework/ads/mediation/MAXMediation.h"
#include "framework/core/Application.h"
#include "tests/framework/ads/AdsTestScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

constexpr const char* k_Interstitial = "lumo-interstitial-ios";
constexpr const char* k_Rewarded = "lumo-rewarded-ios";

class MAXAdaptersTest : public ::testing::Test
{
protected:
    // The start happens here, so a test body can only change settings that are read later.
    MAXAdaptersTest() { m_Scene.BootAndStart(); }

    MaxSdkNotifications& Sdk() { return m_Scene.Sdk().Notifications(); }
    MAXInterstitial& Interstitial() { return *m_Scene.Mediation().MAXInterstitial; }
    MAXRewardVideo& RewardVideo() { return *m_Scene.Mediation().MAXRewardVideo; }

    AdsTestScene m_Scene;
};

// The delay doubles from 2 s and stays at 16 s. Interstitials and rewarded videos go through the
// same steps; their load calls are recorded under different names, so retries of one kind do not
// disturb the count of the other.
TEST_F(MAXAdaptersTest, FailedLoadsBackOffTwoFourEightSixteenSixteenAndASuccessStartsOver)
{
    struct Kind
    {
        const char* Name;
        std::function<void()> Fail;
        std::function<void()> Load;
        std::function<double()> Delay;
        const char* LoadCall;
    };
    const Kind kinds[] = {
        {"interstitial", [&] { Sdk().OnInterstitialLoadFailedEvent.Invoke(k_Interstitial, 204); },
         [&] { Sdk().OnInterstitialLoadedEvent.Invoke(k_Interstitial); },
         [&] { return Interstitial().RetryDelay(); }, "LoadInterstitial"},
        {"rewarded", [&] { Sdk().OnRewardedAdLoadFailedEvent.Invoke(k_Rewarded, 204); },
         [&] { Sdk().OnRewardedAdLoadedEvent.Invoke(k_Rewarded); },
         [&] { return RewardVideo().RetryDelay(); }, "LoadRewardedAd"},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.Name);
        std::vector<double> delays;
        for (int failure = 0; failure < 5; ++failure)
        {
            // Counted anew in each round, because the retry of the round before has added a load.
            const std::size_t loads = m_Scene.Sdk().CountOf(kind.LoadCall);
            kind.Fail();
            m_Scene.RunFrames(1);
            delays.push_back(kind.Delay());
            // Brackets the retry: for a delay of 2 s nothing may load by 1.9 s, and exactly one
            // load must have been made by 2.1 s.
            m_Scene.RunSeconds(delays.back() - 0.1);
            EXPECT_EQ(m_Scene.Sdk().CountOf(kind.LoadCall), loads) << "not before the delay";
            m_Scene.RunSeconds(0.2);
            EXPECT_EQ(m_Scene.Sdk().CountOf(kind.LoadCall), loads + 1) << "loads again after the delay";
        }
        EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 16}));
        // Both notifications wait for the same frame and are handled in the order they were
        // raised, so the success resets the delay before the failure uses it.
        kind.Load();
        kind.Fail();
        m_Scene.RunFrames(1);
        EXPECT_EQ(kind.Delay(), 2.0) << "a success starts the sequence over";
    }
}

// The close is held back briefly after the dismissal so that a reward that follows can still turn
// it into a success. Each case must report exactly one close, so a reward at 100 ms neither
// changes the failure nor adds a second report.
TEST_F(MAXAdaptersTest, ARewardArrivingWithinFiftyMillisecondsOfTheDismissalStillCounts)
{
    struct Case
    {
        const char* Name;
        double RewardAfterHidden; // negative: before it
        bool Success;
    };
    const Case cases[] = {{"before the dismissal", -1.0, true},
                          {"30 ms after", 0.03, true},
                          {"100 ms after", 0.1, false},
                          {"never", 10.0, false}};
    m_Scene.Sdk().RewardedReady = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        std::vector<bool> closes;
        m_Scene.Ads().ShowRewardVideo(
            {}, "RV_Revive", {}, [&](const std::string&, bool i_Success) { closes.push_back(i_Success); },
            {});
        Sdk().OnRewardedAdDisplayedEvent.Invoke(k_Rewarded);
        m_Scene.RunFrames(1);
        // Raised ahead of the dismissal and delivered in the same frame, so the adapter knows of
        // the reward when it hears of the dismissal.
        if (c.RewardAfterHidden < 0.0)
            Sdk().OnRewardedAdReceivedRewardEvent.Invoke(k_Rewarded);
        Sdk().OnRewardedAdHiddenEvent.Invoke(k_Rewarded);
        m_Scene.RunFrames(1);
        if (c.RewardAfterHidden >= 0.0 && c.RewardAfterHidden < 1.0)
        {
            // One frame has already passed since the dismissal, so it is taken off. For 0.03 s
            // this rounds to one more frame, about 33 ms in all; for 0.1 s it is five more, 100 ms
            // in all.
            m_Scene.RunSeconds(c.RewardAfterHidden - 1.0 / 60.0);
            Sdk().OnRewardedAdReceivedRewardEvent.Invoke(k_Rewarded);
        }
        m_Scene.RunSeconds(0.2);
        EXPECT_EQ(closes, std::vector<bool>{c.Success});
        m_Scene.RunSeconds(0.2); // a late reward's own report is over before the next case
    }
}

TEST_F(MAXAdaptersTest, ShowingWithNothingReadyDoesNothingForVideosAndLoadsForInterstitials)
{
    bool heard = false;
    // Goes straight to the adapter, because the facade would decide about readiness first.
    RewardVideo().ShowRewardVideo(std::make_shared<RewardVideoEvents>(), false);
    m_Scene.RunFrames(3);
    EXPECT_EQ(m_Scene.Sdk().CountOf("ShowRewardedAd None"), 0u);

    const std::size_t loads = m_Scene.Sdk().CountOf("LoadInterstitial");
    auto events = std::make_shared<InterstitialEvents>();
    events->OpenEvent.Add(&heard, [&](const std::string&) { heard = true; });
    Interstitial().ShowInterstitial(events, false);
    // The load is asked for within the call itself; no frame has to run.
    EXPECT_EQ(m_Scene.Sdk().CountOf("LoadInterstitial"), loads + 1);
    EXPECT_FALSE(heard);
}

TEST_F(MAXAdaptersTest, ADisplayFailureReachesTheFailCallbackAndLoadsAgain)
{
    m_Scene.Sdk().RewardedReady = true;
    std::vector<int> codes;
    m_Scene.Ads().ShowRewardVideo({}, "RV_Revive", {}, {},
                                  [&](const std::string&, const IAdNetworkError& i_Error)
                                  { codes.push_back(i_Error.getCode()); });
    // Counted after the show, so the extra load can only come from the failure.
    const std::size_t loads = m_Scene.Sdk().CountOf("LoadRewardedAd");
    Sdk().OnRewardedAdFailedToDisplayEvent.Invoke(k_Rewarded, -24);
    EXPECT_TRUE(codes.empty()) << "only through the dispatcher";
    m_Scene.RunFrames(1);
    EXPECT_EQ(codes, std::vector<int>{-24});
    EXPECT_EQ(m_Scene.Sdk().CountOf("LoadRewardedAd"), loads + 1);
}

// The SDK's own RewardedReady stays false, so each successful request must have been served by the
// dummy screen. The buttons decide the outcome: Fail reports false, Reward reports true, and the
// screen is hidden afterwards.
TEST_F(MAXAdaptersTest, TheDummyScreensCloseWithTheRewardOrFailWithout)
{
    const bool wasDevelopmentBuild = Application::IsDevelopmentBuild();
    Application::SetDevelopmentBuild(true);
    m_Scene.Config().AdsMediation.m_UseDummyAdsOnDevice = true;
    Lumo::Engine::GameObject& object = m_Scene.Scene().CreateGameObject("Dummy");
    const auto makeButton = [&](const char* i_Name)
    { return &m_Scene.Scene().CreateGameObject(i_Name).AddComponent<Lumo::Engine::Button>(); };
    Lumo::Engine::GameObject& videoScreen = m_Scene.Scene().CreateGameObject("RewardVideoScreen");
    videoScreen.SetActive(false);
    // Kept inactive until the screen and buttons are assigned, so the component registers with its
    // references in place.
    object.SetActive(false);
    AdsScreensDummy& dummy = object.AddComponent<AdsScreensDummy>();
    dummy.RewardVideoScreen = &videoScreen;
    dummy.RewardVideoScreenCloseButton = makeButton("Reward");
    dummy.RewardVideoScreenFailButton = makeButton("Fail");
    object.SetActive(true);
    ASSERT_TRUE(dummy.IsRegistered());

    std::vector<bool> closes;
    const auto request = [&]
    {
        EXPECT_EQ(m_Scene.Ads().ShowRewardVideo(
                      {}, "RV_Revive", {},
                      [&](const std::string&, bool i_Success) { closes.push_back(i_Success); }, {}),
                  eRewardVideoCallResult::Success);
        EXPECT_TRUE(videoScreen.ActiveSelf());
    };
    request();
    dummy.RewardVideoScreenFailButton->OnPointerClick(Lumo::Engine::PointerEventData{});
    // Longer than the time a close is held back for a late reward, so the report is in before the
    // next request.
    m_Scene.RunSeconds(0.2);
    request();
    dummy.RewardVideoScreenCloseButton->OnPointerClick(Lumo::Engine::PointerEventData{});
    m_Scene.RunSeconds(0.2);
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(videoScreen.ActiveSelf());

    m_Scene.Config().AdsMediation.SetForceUseDummyAdsOnDevice(false);
    // Turning the switch off unregisters the dummy at once, without a frame.
    EXPECT_FALSE(dummy.IsRegistered());
    m_Scene.Scene().DestroyImmediate(object);
    EXPECT_TRUE(m_Scene.Config().AdsMediation.m_UseDummyAdsOnDevice)
        << "the switch is put back as it was found";
    // The build flag is global, so it goes back to what it was before the test.
    Application::SetDevelopmentBuild(wasDevelopmentBuild);
}

// The screen is due when it is required, no answer is stored and the state is not 2: required, not
// stored and state 1 gives true, while state 2 gives false. A stored answer or a missing
// requirement rules it out in the other cases.
TEST(MAXConsentTest, TheConsentScreenIsDueOnlyWhenRequiredUnansweredAndApplicable)
{
    const struct
    {
        bool Required;
        bool Stored;
        std::int32_t State;
        bool Due;
    } cases[] = {{true, false, 0, true}, {true, false, 1, true},   {true, false, 2, false},
                 {true, true, 1, false}, {false, false, 1, false}, {false, true, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Required << c.Stored << c.State);
        EXPECT_EQ(IsConsentScreenDue(c.Required, c.Stored, c.State), c.Due);
    }
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
