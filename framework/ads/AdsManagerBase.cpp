/*
 * Decides whether an ad request may go ahead and passes it to the mediation adapter with a
 * callback set. Start-up waits for the remote configuration or a time-out, then initializes the
 * adapter once and, after a delay, shows the banner and loads an interstitial. Each request checks
 * its gates, resets the set of its ad type and then shows a dummy or a real ad. The manager also
 * listens to the global sets, which is how shown interstitials and completed videos update the
 * stored totals and the cool-down. Level events decide at the next level load whether the pacing
 * is asked for an interstitial.
 */
#include "framework/ads/AdsManagerBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsActivity.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/MainThreadDispatcher.h"
#include "framework/ads/mediation/IMediationNetwork.h"
#include "framework/ads/mediation/MAXMediation.h"
#include "framework/ads/screens/AdsInterstitialPreview.h"
#include "framework/analytics/RemoteSettingsManager.h"
#include "framework/core/Application.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/StorageManager.h"
#include "framework/core/eExecutionOrderBase.h"

namespace OrvaneSDKSlim
{

namespace
{
constexpr std::string_view k_DebugPlacement = "Debug";
}

// The global sets are function-local statics: they are built at first use, so listeners can
// subscribe before a manager exists, and they outlive it.
BannerEvents& AdsManagerBase::BannerEventsGlobal()
{
    static BannerEvents global;
    return global;
}

InterstitialEvents& AdsManagerBase::InterstitialEventsGlobal()
{
    static InterstitialEvents global;
    return global;
}

RewardVideoEvents& AdsManagerBase::RewardVideoEventsGlobal()
{
    static RewardVideoEvents global;
    return global;
}

int AdsManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::AdsManager);
}

void AdsManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("GDPRConsent", GDPRConsent);
    io_Reflector.Field("AdsAlwaysAvailableInEditor", AdsAlwaysAvailableInEditor);
    io_Reflector.Field("AutoShowBanner", AutoShowBanner);
    io_Reflector.Field("ShowDummyBgPanelEditor", ShowDummyBgPanelEditor);
    io_Reflector.Field("ShowDummyBgPanel", ShowDummyBgPanel);
    io_Reflector.Field("BannerDelayStart", BannerDelayStart);
    io_Reflector.Field("RemoteConfigTimeoutSeconds", RemoteConfigTimeoutSeconds);
    io_Reflector.Field("ShowInterstitialPreview", ShowInterstitialPreview);
    io_Reflector.Field("AdsInterstitialPreview", AdsInterstitialPreview);
    io_Reflector.Field("IMediationNetwork", MediationNetwork);
}

const FirebaseRemoteConfigBase& AdsManagerBase::RemoteConfig() const
{
    // Asking never creates the remote settings manager; without one the values read the same store.
    if (!RemoteSettingsManager::IsInstanceNull())
        return RemoteSettingsManager::Instance()->FirebaseRemoteConfig;
    return m_RemoteConfig;
}

IMediationNetwork* AdsManagerBase::Mediation() const
{
    // Gives null when no adapter is held or when the held component does not implement the
    // interface, so callers check the result.
    return dynamic_cast<IMediationNetwork*>(MediationNetwork.Get());
}

// Prepares the adapter, the dispatcher and the listeners before the time-out starts. The mediation
// itself is not initialized here but by the time-out or by the remote configuration event,
// whichever comes first.
void AdsManagerBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    // There is no design tool at run time.
    AdsAlwaysAvailableInEditor = false;
    // An adapter assigned in the scene wins; the child search is the fallback.
    if (MediationNetwork.IsNull())
        MediationNetwork = GetComponentInChildren<MAXMediation>(true);
    if (GetComponent<MainThreadDispatcher>() == nullptr)
        GetGameObject().AddComponent<MainThreadDispatcher>();
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(this,
                                                            &AdsManagerBase::OnFirebaseRemotConfigUpdated);
    // The counter starts at the full interstitial cool-down, so a new session begins as if an
    // interstitial had just been shown.
    setCoolDownCounter(RemoteConfig().InterstitialCoolDown.Value());
    subscribeGlobalListeners();
    // The handle is kept so that the configuration event can stop the wait.
    m_RemoteConfigTimeout = StartRoutine(remoteConfigTimeout());
}

void AdsManagerBase::OnDestroy()
{
    Singleton::OnDestroy();
    // The events below are static and outlive this object, so its listeners must be taken off here
    // or they would be called on a destroyed manager.
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.RemoveAll(this);
    BannerEventsGlobal().ShownEvent.RemoveAll(this);
    BannerEventsGlobal().HiddenEvent.RemoveAll(this);
    InterstitialEventsGlobal().ShownEvent.RemoveAll(this);
    RewardVideoEventsGlobal().CloseEvent.RemoveAll(this);
}

// ResetCallbacks takes the global listeners into each request's set, so these hear ads whichever
// caller asked for them. They are registered under this, which is what OnDestroy removes them by.
void AdsManagerBase::subscribeGlobalListeners()
{
    BannerEventsGlobal().ShownEvent.Add(this, [](const std::string&) { OnBannerShown.Invoke(); });
    BannerEventsGlobal().HiddenEvent.Add(this, [](const std::string&) { OnBannerHidden.Invoke(); });
    InterstitialEventsGlobal().ShownEvent.Add(this, &AdsManagerBase::onInterstitialShown);
    RewardVideoEventsGlobal().CloseEvent.Add(this, &AdsManagerBase::onRewardVideoClosed);
}

Lumo::Engine::Routine AdsManagerBase::remoteConfigTimeout()
{
    // Counts real time, so a paused or slowed game does not delay the ads.
    co_await Lumo::Engine::WaitForSecondsRealtime(static_cast<float>(RemoteConfigTimeoutSeconds));
    AdsActivityLog::Report("start", "remote configuration time-out");
    InitMediation();
}

// Both outcomes start the mediation: a failed update means going on with the values at hand, and
// the flag changes the log line alone.
void AdsManagerBase::OnFirebaseRemotConfigUpdated(bool i_Updated)
{
    AdsActivityLog::Report("start",
                           i_Updated ? "remote configuration updated" : "remote configuration not updated");
    StopRoutine(m_RemoteConfigTimeout);
    InitMediation();
}

void AdsManagerBase::InitMediation()
{
    IMediationNetwork* const mediation = Mediation();
    // The called flag is set only once the other two conditions hold. If the time-out finds ads
    // disabled, nothing is marked, and a later update that enables them can still initialize;
    // after a successful pass, further calls return here.
    if (mediation == nullptr || !IsAdsMediationRemotelyEnabled() || m_WasInitMediationCalled)
        return;
    m_WasInitMediationCalled = true;
    // Subscribed before Init so that an interstitial that becomes ready during initialization is
    // not missed.
    if (RemoteConfig().InterstitalSessionStartEnabled.Value())
        mediation->OnInterstitialAdReadyEvent().Add(this, &AdsManagerBase::ShowInterstitialOnLaunch);
    // Initialization may finish after this manager is destroyed, so the callback holds a Ref and
    // checks it rather than capturing this.
    const Lumo::Engine::Ref<AdsManagerBase> self(this);
    mediation->Init(
        [self]
        {
            if (AdsManagerBase* const ads = self.Get())
                ads->onAdsMediationInitialized();
        });
}

void AdsManagerBase::onAdsMediationInitialized()
{
    // Set before the event is raised, so a listener can already request ads from inside its
    // callback.
    IsInit = true;
    OnAdsMediationInitialized.Invoke();
    StartRoutine(delayedStart());
}

// The switches are read after the wait, so a configuration change during the delay still counts.
// ShowBanner and LoadInterstitial then apply their own gates, including removed ads.
Lumo::Engine::Routine AdsManagerBase::delayedStart()
{
    co_await Lumo::Engine::WaitForSecondsRealtime(BannerDelayStart);
    if (IsBannerRemotelyEnabled() && AutoShowBanner)
        ShowBanner({}, k_NonePlacement, {}, {}, {});
    if (IsInterstitialRemotelyEnabled())
        LoadInterstitial();
}

// Runs for the first ready event and then unsubscribes, whether or not an interstitial was shown,
// so later loads don't open ads by themselves.
void AdsManagerBase::ShowInterstitialOnLaunch()
{
    if (RemoteConfig().InterstitalSessionStartEnabled.Value())
        ShowInterstitial({}, k_NonePlacement, {}, {}, {});
    if (IMediationNetwork* const mediation = Mediation())
        mediation->OnInterstitialAdReadyEvent().Remove(this, &AdsManagerBase::ShowInterstitialOnLaunch);
}

// OnAwakeEvent clears AdsAlwaysAvailableInEditor, so from then on the remote value decides here
// and in the three checks below, unless something sets the flag again.
bool AdsManagerBase::IsAdsMediationRemotelyEnabled() const
{
    return AdsAlwaysAvailableInEditor || RemoteConfig().IsAdsEnabled.Value();
}

bool AdsManagerBase::IsBannerRemotelyEnabled() const
{
    return RemoteConfig().IsBannerEnabled.Value() || AdsAlwaysAvailableInEditor;
}

bool AdsManagerBase::IsInterstitialRemotelyEnabled() const
{
    return RemoteConfig().IsInterstitialEnabled.Value() || AdsAlwaysAvailableInEditor;
}

bool AdsManagerBase::IsRewardVideoRemotelyEnabled() const
{
    return RemoteConfig().IsRewardVideosEnabled.Value() || AdsAlwaysAvailableInEditor;
}

bool AdsManagerBase::IsRemovedAds() const
{
    const StorageManager* const storage = StorageManager::Instance();
    // Without a storage manager the ads count as not removed.
    return storage != nullptr && storage->RemovedAds();
}

bool AdsManagerBase::UseDummyAdsOnDevice() const
{
    // The forced flag wins in every build; the configured one counts in development builds alone.
    if (s_DummyAdsForced)
        return true;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr && config->AdsMediation.m_UseDummyAdsOnDevice &&
           Application::IsDevelopmentBuild();
}

bool AdsManagerBase::IsRewardVideoLoaded() const
{
    const IMediationNetwork* const mediation = Mediation();
    const bool loaded = IsAdsMediationRemotelyEnabled() && IsInit && mediation != nullptr &&
                        mediation->IsRewardVideoAvailable();
    // With dummy ads on, this is true even before initialization. ShowRewardVideo makes its own
    // checks first, so true here does not promise that a request succeeds.
    return loaded || UseDummyAdsOnDevice();
}

bool AdsManagerBase::IsInterstitialLoaded() const
{
    const IMediationNetwork* const mediation = Mediation();
    const bool loaded = IsAdsMediationRemotelyEnabled() && IsInit && mediation != nullptr &&
                        mediation->IsInterstitialAvailable();
    return loaded || UseDummyAdsOnDevice();
}

// Checks initialization, then the general switch, then the rewarded video switch, and returns the
// first reason that fails. Those refusals leave the previous request's set untouched. A refusal
// raises no callback, so the caller has to read the result. Removed ads are not checked, since
// rewarded videos stay available to players who bought them off.
eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(RewardVideoSuccess i_OnSuccess,
                                                       std::string_view i_Placement, RewardVideoOpen i_OnOpen,
                                                       RewardVideoClose i_OnClose, RewardVideoFail i_OnFail)
{
    // Without an adapter there is no mediation to wait for: only the stand-in can play.
    IMediationNetwork* const mediation = Mediation();
    const bool standIn = mediation == nullptr && UseDummyAdsOnDevice();
    if (!IsInit && mediation != nullptr)
        return eRewardVideoCallResult::AdsMediationNotInitialized;
    if (!IsAdsMediationRemotelyEnabled())
    {
        Lumo::Engine::Log::Error("{} : ShowRewardVideo() Ads Mediation is disabled by RemoteSettings",
                                 GetGameObject().Name());
        return eRewardVideoCallResult::AdsMediationIsDisabledByRemoteSettings;
    }
    if (!IsRewardVideoRemotelyEnabled())
    {
        Lumo::Engine::Log::Error("{} : ShowRewardVideo() RewardVideo is disabled by RemoteSettings",
                                 GetGameObject().Name());
        return eRewardVideoCallResult::RewardVideoIsDisabledByRemoteSettings;
    }
    m_RewardVideoCallbacksDummy->ResetCallbacks(RewardVideoEventsGlobal(), std::move(i_OnSuccess),
                                                std::move(i_OnOpen), std::move(i_OnClose),
                                                std::move(i_OnFail), i_Placement);
    // Read from the set after the reset rather than from the parameter, so a request with "None"
    // is logged and stored under the placement that was kept.
    const std::string& placement = m_RewardVideoCallbacksDummy->PlacementId;
    if (UseDummyAdsOnDevice())
    {
        AdsActivityLog::Report("request", "rewarded " + placement + ": dummy");
        m_RewardVideoPlacement = placement;
        if (standIn)
        {
            // Marks the frame so that finishStandInRewardVideo ends the ad on a later one. The
            // caller thus gets its result before the success and close callbacks run.
            m_StandInRewardVideoFrame = Lumo::Engine::Time::FrameCount();
            m_RewardVideoCallbacksDummy->OnOpened();
        }
        else
            mediation->ShowRewardVideo(m_RewardVideoCallbacksDummy, true);
        return eRewardVideoCallResult::Success;
    }
    // This also covers a missing adapter: with no adapter and no dummy ads nothing is loaded, so
    // the call below has an adapter to use.
    if (!IsRewardVideoLoaded())
    {
        AdsActivityLog::Report("request", "rewarded " + placement + ": none loaded");
        return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    }
    AdsActivityLog::Report("request", "rewarded " + placement);
    m_RewardVideoPlacement = placement;
    mediation->ShowRewardVideo(m_RewardVideoCallbacksDummy, false);
    return eRewardVideoCallResult::Success;
}

eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(RewardCallback i_OnSuccess, RewardCallback i_OnFail,
                                                       std::string_view i_Placement)
{
    // Both callbacks hang on the close event, whose flag picks one of them: true runs onSuccess,
    // false runs onFail. Neither runs when the request is refused, because no ad opens and so none
    // closes.
    RewardVideoClose onClose =
        [onSuccess = std::move(i_OnSuccess), onFail = std::move(i_OnFail)](const std::string&, bool i_Success)
    {
        const RewardCallback& callback = i_Success ? onSuccess : onFail;
        if (callback)
            callback();
    };
    return ShowRewardVideo({}, i_Placement, {}, std::move(onClose), {});
}

// The common gate of interstitials and banners. It includes the adapter check, which is why
// callers use Mediation() without testing it again once this returns true.
bool AdsManagerBase::mayShowInterstitialOrBanner(bool i_TypeEnabled) const
{
    return IsInit && IsAdsMediationRemotelyEnabled() && i_TypeEnabled && !IsRemovedAds() &&
           Mediation() != nullptr;
}

// A request refused by the gate returns silently and raises no callback. After the gate the order
// is dummy ad, load when nothing is ready, countdown preview, then a direct show.
void AdsManagerBase::ShowInterstitial(InterstitialShown i_OnShown, std::string_view i_PlacementId,
                                      InterstitialOpen i_OnOpen, InterstitialClose i_OnClose,
                                      InterstitialShownFail i_OnShownFail)
{
    if (!mayShowInterstitialOrBanner(IsInterstitialRemotelyEnabled()))
        return;
    m_InterstitialEventsDummy->ResetCallbacks(InterstitialEventsGlobal(), std::move(i_OnOpen),
                                              std::move(i_OnClose), std::move(i_OnShown),
                                              std::move(i_OnShownFail), i_PlacementId);
    IMediationNetwork* const mediation = Mediation();
    if (UseDummyAdsOnDevice())
    {
        AdsActivityLog::Report("request", "interstitial: dummy");
        mediation->ShowInterstitial(m_InterstitialEventsDummy, true);
        return;
    }
    if (!IsInterstitialLoaded())
    {
        AdsActivityLog::Report("request", "interstitial: none loaded, load instead");
        // This request ends with a load: the ad is not shown when it arrives, and the caller has
        // to ask again.
        LoadInterstitial();
        return;
    }
    if (::OrvaneSDKSlim::AdsInterstitialPreview* const preview = interstitialPreview();
        ShowInterstitialPreview && preview != nullptr)
    {
        AdsActivityLog::Report("request", "interstitial after the countdown");
        const Lumo::Engine::Ref<AdsManagerBase> self(this);
        // The ad is shown after the countdown, so the manager and its adapter are looked up again
        // then. The callback set is also read at that moment, so a request made during the
        // countdown replaces the handlers of this one.
        preview->Show(
            [self]
            {
                AdsManagerBase* const ads = self.Get();
                if (IMediationNetwork* const adapter = ads != nullptr ? ads->Mediation() : nullptr)
                    adapter->ShowInterstitial(ads->m_InterstitialEventsDummy, false);
            },
            {});
        return;
    }
    AdsActivityLog::Report("request", "interstitial");
    mediation->ShowInterstitial(m_InterstitialEventsDummy, false);
}

::OrvaneSDKSlim::AdsInterstitialPreview* AdsManagerBase::interstitialPreview()
{
    // Searched for when no preview is held, and then kept. The class name is fully qualified
    // because the member of the same name hides it inside this class.
    if (AdsInterstitialPreview.IsNull())
        AdsInterstitialPreview = GetScene().FindObjectOfType<::OrvaneSDKSlim::AdsInterstitialPreview>(true);
    return AdsInterstitialPreview.Get();
}

void AdsManagerBase::LoadInterstitial()
{
    if (mayShowInterstitialOrBanner(IsInterstitialRemotelyEnabled()))
        Mediation()->LoadInterstitial();
}

void AdsManagerBase::ShowBanner(BannerShown i_OnShown, std::string_view i_PlacementId,
                                BannerHidden i_OnHidden, BannerFailed i_OnFailed,
                                BannerDestroyed i_OnDestroyed)
{
    if (!mayShowInterstitialOrBanner(IsBannerRemotelyEnabled()))
        return;
    m_BannerEventsDummy->ResetCallbacks(BannerEventsGlobal(), std::move(i_OnShown), std::move(i_OnHidden),
                                        std::move(i_OnFailed), std::move(i_OnDestroyed), i_PlacementId);
    Mediation()->ShowBanner(m_BannerEventsDummy);
}

// Checks neither the remote switches nor the removed ads, unlike ShowBanner, so a banner already
// on screen can still be taken down after ads were switched off.
void AdsManagerBase::HideBanner()
{
    if (IMediationNetwork* const mediation = Mediation(); IsInit && mediation != nullptr)
        mediation->HideBanner();
}

void AdsManagerBase::DestroyBanner()
{
    if (IMediationNetwork* const mediation = Mediation(); IsInit && mediation != nullptr)
        mediation->DestroyBanner();
}

// Takes down the current banner and stores nothing. Later banners and interstitials are refused
// through IsRemovedAds, which reads the storage.
void AdsManagerBase::RemoveAds()
{
    HideBanner();
}

void AdsManagerBase::ShowMediationDebugPanel()
{
    if (IMediationNetwork* const mediation = Mediation())
        mediation->ShowMediationDebugger();
}

void AdsManagerBase::OnApplicationPause(bool i_Paused)
{
    if (IMediationNetwork* const mediation = Mediation())
        mediation->OnAppPause(i_Paused);
}

void AdsManagerBase::setCoolDownCounter(std::int32_t i_Seconds)
{
    if (StorageManager* const storage = StorageManager::Instance())
        storage->InterstitialCoolDownCounter = i_Seconds;
}

void AdsManagerBase::onRewardVideoClosed(const std::string&, bool i_Success)
{
    // A video closed early neither counts as watched, nor restarts the cool-down, nor suppresses
    // the next interstitial.
    if (!i_Success)
        return;
    if (StorageManager* const storage = StorageManager::Instance())
        storage->SetTotalVideosWatched(storage->TotalVideosWatched() + 1);
    // Overwrites the running counter instead of adding to it: with 10 seconds left and a rewarded
    // cool-down of 60, the counter becomes 60.
    setCoolDownCounter(RemoteConfig().RewardVideoCoolDown.Value());
    m_IsRewardVideoShownOnThisLevel = true;
}

void AdsManagerBase::onInterstitialShown(const std::string&)
{
    if (StorageManager* const storage = StorageManager::Instance())
        storage->SetTotalInterstitialsWatched(storage->TotalInterstitialsWatched() + 1);
    // The cool-down restarts when the ad is shown, not when it is requested, so a request that
    // shows nothing leaves the counter alone.
    setCoolDownCounter(RemoteConfig().InterstitialCoolDown.Value());
}

void AdsManagerBase::Update()
{
    Singleton::Update();
    finishStandInRewardVideo();
    pollRewardVideoAvailability();
}

void AdsManagerBase::finishStandInRewardVideo()
{
    if (m_StandInRewardVideoFrame < 0 || Lumo::Engine::Time::FrameCount() <= m_StandInRewardVideoFrame)
        return;
    m_StandInRewardVideoFrame = -1;
    // The extra shared pointer keeps the set alive until both events are raised, whatever the
    // callbacks do to the member.
    const std::shared_ptr<RewardVideoEvents> events = m_RewardVideoCallbacksDummy;
    events->OnSuccess();
    events->OnClosed(true);
}

// Compares availability at intervals and raises the event on a change alone. A change that reverts
// between two checks goes unnoticed.
void AdsManagerBase::pollRewardVideoAvailability()
{
    m_RVAvailbilityCounterChecker -= Lumo::Engine::Time::DeltaTime();
    if (m_RVAvailbilityCounterChecker > 0.0f)
        return;
    m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    const bool loaded = IsRewardVideoLoaded();
    if (loaded == m_RVAvailabilityState)
        return;
    m_RVAvailabilityState = loaded;
    OnRewardVideoAvailabilityChange.Invoke(loaded);
}

// Chooses whether this load may bring an interstitial. The first attempt and a watched video rule
// it out; otherwise the outcome of the last level picks the kind that is tried.
void AdsManagerBase::LevelLoaded()
{
    const StorageManager* const storage = StorageManager::Instance();
    // Without a storage manager each load counts as a first attempt, so no interstitial is tried.
    const bool firstAttempt = storage == nullptr || storage->IsFirstAttempt();
    if (firstAttempt || m_IsRewardVideoShownOnThisLevel)
        AdsActivityLog::Report("pacing", firstAttempt ? "first level load of the session: no interstitial"
                                                      : "rewarded video watched: no interstitial");
    else if (m_IsLevelCompleted)
    {
        // The pacing sees the number of the level just completed (the stored level has moved on).
        InterstitialHandler.SetLevelShift(-1);
        TryShowInterstitial(true);
        // Put back to 0 so that tries outside this branch use the stored level number unshifted.
        InterstitialHandler.SetLevelShift(0);
    }
    else
        TryShowInterstitial(false);
    // Cleared on every path, so a watched video suppresses the interstitial of one level load.
    m_IsRewardVideoShownOnThisLevel = false;
}

// Records the outcome for LevelLoaded and shows nothing itself. The value lasts until the next
// completed or failed level.
void AdsManagerBase::LevelCompleted()
{
    m_IsLevelCompleted = true;
}

void AdsManagerBase::LevelFailed()
{
    m_IsLevelCompleted = false;
}

// Time-based pacing, when configured, takes precedence and ignores whether the level was completed
// or failed.
void AdsManagerBase::TryShowInterstitial(bool i_LevelCompleted)
{
    using Type = ::OrvaneSDKSlim::InterstitialHandler::InterstitialType;
    if (RemoteConfig().IsInterstitialTimeBased())
        InterstitialHandler.TryShowInterstitial(Type::TimeBased);
    else
        InterstitialHandler.TryShowInterstitial(i_LevelCompleted ? Type::LevelCompleted : Type::LevelFailed);
}

// Goes straight to the pacing handler, bypassing the first-attempt and watched-video checks of
// LevelLoaded and the configured choice of pacing.
void AdsManagerBase::ShowInterstitialTimedBased_Debug()
{
    InterstitialHandler.TryShowInterstitial(
        ::OrvaneSDKSlim::InterstitialHandler::InterstitialType::TimeBased);
}

void AdsManagerBase::ShowInterstitialNormal_Debug()
{
    InterstitialHandler.TryShowInterstitial(
        ::OrvaneSDKSlim::InterstitialHandler::InterstitialType::LevelCompleted);
}

void AdsManagerBase::ShowRewardVideo_Debug()
{
    // The result is dropped, and "Debug" stays as the placement for later rewarded requests made
    // with "None".
    ShowRewardVideo({}, k_DebugPlacement, {}, {}, {});
}

// Takes no arguments and asks for an interstitial directly, without the pacing handler; the gates
// of ShowInterstitial still apply.
void AdsManagerBase::InvokeInterstitialShown()
{
    ShowInterstitial({}, k_NonePlacement, {}, {}, {});
}

void AdsManagerBase::InvokeBannerShown()
{
    ShowBanner({}, k_NonePlacement, {}, {}, {});
}

void AdsManagerBase::InvokeBannerHidden()
{
    HideBanner();
}

void AdsManagerBase::InvokeDestroyBanner()
{
    DestroyBanner();
}

} // namespace OrvaneSDKSlim
