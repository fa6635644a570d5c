#pragma once
// The game's single entry to advertising. It starts the mediation (after the remote configuration
// has updated, or after its own time-out), decides whether each ad type may show (the remote
// switches, the stored remove-ads flag, development dummy ads), shows banners, interstitials and
// rewarded videos through one adapter behind IMediationNetwork, routes every ad callback to the
// request's own callbacks and to the global listeners, keeps the rewarded-video availability that
// buttons observe (OnRewardVideoAvailabilityChange, from a poll every two seconds of game time,
// raised only on a change) and hands level loads to the interstitial pacing (InterstitialHandler).
// The game manager calls the level hooks; every reward of the game goes through ShowRewardVideo.
// A scene without any adapter (tests, tools) still plays dummy rewarded videos: with dummy ads on,
// the facade itself stands in for the ad, opens it at once and closes it with the reward on the
// next frame. Nothing here ever throws to its callers.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ads/AdCallbackSets.h"
#include "framework/ads/InterstitialHandler.h"
#include "framework/ads/eRewardVideoCallResult.h"
#include "framework/analytics/FirebaseRemoteConfig.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class AdsInterstitialPreview;
class AdsManager;
class IMediationNetwork;

class AdsManagerBase : public Singleton<AdsManager>
{
public:
    using RewardCallback = std::function<void()>;

    // Seconds of game time between two availability polls.
    static constexpr float k_RVAvailbilityCounterCheckerTimer = 2.0f;
    // The new availability, raised by the poll only when it changed.
    static inline Lumo::Engine::Event<bool> OnRewardVideoAvailabilityChange;
    static inline Lumo::Engine::Event<> OnAdsMediationInitialized;
    static inline Lumo::Engine::Event<> OnBannerShown;
    static inline Lumo::Engine::Event<> OnBannerHidden;
    // The listeners that hear every ad of each type (analytics, the dummy screens, the bookkeeping).
    static BannerEvents& BannerEventsGlobal();
    static InterstitialEvents& InterstitialEventsGlobal();
    static RewardVideoEvents& RewardVideoEventsGlobal();

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // The remote values the ads read (switches, pacing numbers, cool-downs): the remote settings
    // manager's, or (in scenes without one) the same values over the same store.
    const FirebaseRemoteConfigBase& RemoteConfig() const;

    bool IsAdsMediationRemotelyEnabled() const;
    bool IsBannerRemotelyEnabled() const;
    bool IsInterstitialRemotelyEnabled() const;
    bool IsRewardVideoRemotelyEnabled() const;
    bool IsRemovedAds() const;
    // A rewarded video can be shown now.
    bool IsRewardVideoLoaded() const;
    bool IsInterstitialLoaded() const;
    // Dummy placeholder ads instead of the mediation service: the stored flag in development builds,
    // or the run-time override.
    bool UseDummyAdsOnDevice() const;
    // The run-time override of the development tools (`--dummy-ads`); process-wide, off by default.
    static void SetDummyAdsForced(bool i_Forced) { s_DummyAdsForced = i_Forced; }
    static bool IsDummyAdsForced() { return s_DummyAdsForced; }

    // The rewarded-video request: checks in order initialised, mediation and rewarded videos
    // remotely enabled, then shows (a dummy one with dummy ads on) or answers that none is loaded.
    eRewardVideoCallResult ShowRewardVideo(RewardVideoSuccess i_OnSuccess, std::string_view i_Placement,
                                           RewardVideoOpen i_OnOpen, RewardVideoClose i_OnClose,
                                           RewardVideoFail i_OnFail);
    // The form the game's features use: i_OnSuccess runs when the video closes with the reward,
    // i_OnFail when it closes without (either may be empty). A refused request calls neither.
    eRewardVideoCallResult ShowRewardVideo(RewardCallback i_OnSuccess, RewardCallback i_OnFail,
                                           std::string_view i_Placement);
    // The placement of the last request that was shown.
    const std::string& LastRewardVideoPlacement() const { return m_RewardVideoPlacement; }

    void ShowInterstitial(InterstitialShown i_OnShown, std::string_view i_PlacementId,
                          InterstitialOpen i_OnOpen, InterstitialClose i_OnClose,
                          InterstitialShownFail i_OnShownFail);
    void LoadInterstitial();
    void ShowBanner(BannerShown i_OnShown, std::string_view i_PlacementId, BannerHidden i_OnHidden,
                    BannerFailed i_OnFailed, BannerDestroyed i_OnDestroyed);
    void HideBanner();
    void DestroyBanner();
    void RemoveAds();
    void ShowMediationDebugPanel();
    // The application was paused or resumed.
    void OnApplicationPause(bool i_Paused);

    // The remote configuration has updated (true: new values arrived); starts the mediation.
    void OnFirebaseRemotConfigUpdated(bool i_Updated);

    // A level has been loaded (before the level-loaded event); the interstitial pacing runs here.
    virtual void LevelLoaded();
    // The level was won (after the analytics report).
    virtual void LevelCompleted();
    // The level was lost with no continue left.
    virtual void LevelFailed();
    virtual void TryShowInterstitial(bool i_LevelCompleted);
    // The session-start interstitial, once the first interstitial has loaded.
    virtual void ShowInterstitialOnLaunch();

    // Debug operations of the test panel and shortcuts.
    void ShowInterstitialTimedBased_Debug();
    void ShowInterstitialNormal_Debug();
    void ShowRewardVideo_Debug();
    void InvokeInterstitialShown();
    void InvokeBannerShown();
    void InvokeBannerHidden();
    void InvokeDestroyBanner();
    // A development shortcut key drove the game loop (the debug entry points).
    void DebugKeyPressed() { m_WasDebugKeyPressed = true; }
    bool WasDebugKeyPressed() const { return m_WasDebugKeyPressed; }

    // Outcome of the last finished level, which the interstitial pacing reads.
    bool IsLastLevelCompleted() const { return m_IsLevelCompleted; }
    bool IsRewardVideoShownOnThisLevel() const { return m_IsRewardVideoShownOnThisLevel; }
    bool WasInitMediationCalled() const { return m_WasInitMediationCalled; }
    ::OrvaneSDKSlim::InterstitialHandler& Pacing() { return InterstitialHandler; }
    IMediationNetwork* Mediation() const;
    // Uses this adapter (a scene component implementing IMediationNetwork).
    void SetMediationNetwork(Lumo::Engine::Component* i_Adapter) { MediationNetwork = i_Adapter; }

    // Designer flag; no run-time use.
    bool GDPRConsent = true;
    // Design-tool switch: every ad type counts as enabled and loaded (cleared at start-up here).
    bool AdsAlwaysAvailableInEditor = false;
    // Show the banner once the mediation has started.
    bool AutoShowBanner = true;
    // Designer flags; no run-time use.
    bool ShowDummyBgPanelEditor = true;
    bool ShowDummyBgPanel = false;
    // Seconds from the mediation initialised to the banner and first interstitial load.
    float BannerDelayStart = 1.0f;
    // Seconds to wait for the remote configuration before starting the mediation anyway.
    std::int32_t RemoteConfigTimeoutSeconds = 0;
    // Count down on the preview panel before an interstitial.
    bool ShowInterstitialPreview = true;
    // The countdown panel; the scene's own when not assigned.
    Lumo::Engine::Ref<::OrvaneSDKSlim::AdsInterstitialPreview> AdsInterstitialPreview;
    // The adapter in use; the first MAXMediation below the manager when not assigned.
    Lumo::Engine::Ref<Lumo::Engine::Component> MediationNetwork;
    // The mediation reported itself initialised.
    bool IsInit = false;
    ::OrvaneSDKSlim::InterstitialHandler InterstitialHandler{*this};

protected:
    AdsManagerBase() = default;

    void OnAwakeEvent() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline bool s_DummyAdsForced = false;

    Lumo::Engine::Routine remoteConfigTimeout();
    Lumo::Engine::Routine delayedStart();
    void InitMediation();
    void onAdsMediationInitialized();
    void onRewardVideoClosed(const std::string& i_Placement, bool i_Success);
    void onInterstitialShown(const std::string& i_Placement);
    void subscribeGlobalListeners();
    void pollRewardVideoAvailability();
    void finishStandInRewardVideo();
    void setCoolDownCounter(std::int32_t i_Seconds);
    bool mayShowInterstitialOrBanner(bool i_TypeEnabled) const;
    ::OrvaneSDKSlim::AdsInterstitialPreview* interstitialPreview();

    FirebaseRemoteConfig m_RemoteConfig;
    std::shared_ptr<BannerEvents> m_BannerEventsDummy = std::make_shared<BannerEvents>();
    std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy = std::make_shared<InterstitialEvents>();
    std::shared_ptr<RewardVideoEvents> m_RewardVideoCallbacksDummy = std::make_shared<RewardVideoEvents>();
    float m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    bool m_RVAvailabilityState = false;
    bool m_WasInitMediationCalled = false;
    bool m_IsLevelCompleted = false;
    bool m_IsRewardVideoShownOnThisLevel = false;
    bool m_WasDebugKeyPressed = false;
    Lumo::Engine::RoutineHandle m_RemoteConfigTimeout;
    // The stand-in video of a scene without an adapter closes on the frame after it opened.
    std::int64_t m_StandInRewardVideoFrame = -1;
    std::string m_RewardVideoPlacement;
};

} // namespace OrvaneSDKSlim
