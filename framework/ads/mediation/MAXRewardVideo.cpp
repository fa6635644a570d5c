/*
 * Runs the cycle of a rewarded video: load, show, reward, close, load again. SDK notifications
 * arrive on the SDK's thread, are filtered by ad unit id and posted to the main thread, where the
 * private handlers run. These share m_IsRVSuccess, which carries the reward from onRewardReceived
 * to the delayed reportClosed, and the callback set stored by the last ShowRewardVideo. Initialize
 * must come first, as it sets the ad unit id that later calls use.
 */
#include "framework/ads/mediation/MAXRewardVideo.h"

#include "framework/ads/AdCallbackSets.h"
#include "framework/ads/AdsActivity.h"
#include "framework/ads/AdsAudioMute.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/ads/mediation/MaxAdUnits.h"
#include "framework/ads/mediation/MaxMainThreadPost.h"
#include "framework/ads/mediation/MaxSdk.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

void MAXRewardVideo::Initialize()
{
    m_AdUnitId = MaxAdUnits::RewardVideoAdUnitId();
    MaxSdk* const sdk = MaxSdk::Current();
    if (sdk == nullptr)
        return;
    const Lumo::Engine::Ref<MAXRewardVideo> self(this);
    // A copy for the handlers, which compare it on the SDK's thread and so need not read the
    // member there.
    const std::string unit = m_AdUnitId;
    // Wraps a member function as an SDK handler: notifications for other ad units are dropped, the
    // rest are posted to the main thread. postCode does the same for notifications that carry an
    // error code.
    const auto post = [self, unit](void (MAXRewardVideo::*i_Handler)())
    {
        return [self, unit, i_Handler](const std::string& i_Unit)
        {
            if (i_Unit == unit)
                PostToAdapter(self, [i_Handler](MAXRewardVideo& io_Ad) { (io_Ad.*i_Handler)(); });
        };
    };
    const auto postCode = [self, unit](void (MAXRewardVideo::*i_Handler)(std::int32_t))
    {
        return [self, unit, i_Handler](const std::string& i_Unit, std::int32_t i_Code)
        {
            if (i_Unit == unit)
                PostToAdapter(self,
                              [i_Handler, i_Code](MAXRewardVideo& io_Ad) { (io_Ad.*i_Handler)(i_Code); });
        };
    };
    MaxSdkNotifications& sdkEvents = sdk->Notifications();
    sdkEvents.OnRewardedAdLoadedEvent.Add(this, post(&MAXRewardVideo::onLoaded));
    sdkEvents.OnRewardedAdLoadFailedEvent.Add(this, postCode(&MAXRewardVideo::onLoadFailed));
    sdkEvents.OnRewardedAdFailedToDisplayEvent.Add(this, postCode(&MAXRewardVideo::onShowFailed));
    sdkEvents.OnRewardedAdDisplayedEvent.Add(this, post(&MAXRewardVideo::onDisplayed));
    sdkEvents.OnRewardedAdClickedEvent.Add(this, [](const std::string&) {});
    sdkEvents.OnRewardedAdHiddenEvent.Add(this, post(&MAXRewardVideo::onHidden));
    sdkEvents.OnRewardedAdReceivedRewardEvent.Add(this, post(&MAXRewardVideo::onRewardReceived));
    // Loads only after subscribing, so that the result of this first load reaches onLoaded or
    // onLoadFailed.
    LoadRewardVideo();
}

bool MAXRewardVideo::IsRewardVideoAvailable() const
{
    const MaxSdk* const sdk = MaxSdk::Current();
    return sdk != nullptr && sdk->IsRewardedAdReady(m_AdUnitId);
}

void MAXRewardVideo::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd)
{
    // Replaces the stored set even if no video is shown afterwards. A null set is allowed:
    // ensureEvents then builds one from the global callbacks.
    m_RewardVideoEventsDummy = std::move(i_Events);
    if (i_DummyAd)
    {
        // A dummy showing never reaches the SDK; SimulateShownSuccessAndClose or
        // SimulateFailedRewardVideoLoad can then play its ending.
        onDisplayed();
        return;
    }
    // The facade refuses a request while none is ready, so nothing follows here.
    if (!IsRewardVideoAvailable())
        return;
    ensureEvents();
    AdsActivityLog::Report("show", "rewarded " + m_RewardVideoEventsDummy->PlacementId);
    // Current() is not null here, because IsRewardVideoAvailable returns true only when an SDK is
    // installed.
    MaxSdk::Current()->ShowRewardedAd(m_AdUnitId, m_RewardVideoEventsDummy->PlacementId);
}

void MAXRewardVideo::SimulateShownSuccessAndClose()
{
    ensureEvents();
    // The reward must precede onHidden in this sequence, as with a real video; reportClosed then
    // finds the flag set and reports success 0.05 s later.
    onRewardReceived();
    onHidden();
}

void MAXRewardVideo::SimulateFailedRewardVideoLoad()
{
    ensureEvents();
    onShowFailed(100);
    onHidden();
}

void MAXRewardVideo::LoadRewardVideo()
{
    MaxSdk* const sdk = MaxSdk::Current();
    if (sdk == nullptr)
        return;
    AdsActivityLog::Report("load", "rewarded");
    sdk->LoadRewardedAd(m_AdUnitId);
}

void MAXRewardVideo::OnDestroy()
{
    // Each event subscribed in Initialize is released here, including the clicked one, whose
    // handler is empty.
    if (MaxSdk* const sdk = MaxSdk::Current())
    {
        MaxSdkNotifications& sdkEvents = sdk->Notifications();
        sdkEvents.OnRewardedAdLoadedEvent.RemoveAll(this);
        sdkEvents.OnRewardedAdLoadFailedEvent.RemoveAll(this);
        sdkEvents.OnRewardedAdFailedToDisplayEvent.RemoveAll(this);
        sdkEvents.OnRewardedAdDisplayedEvent.RemoveAll(this);
        sdkEvents.OnRewardedAdClickedEvent.RemoveAll(this);
        sdkEvents.OnRewardedAdHiddenEvent.RemoveAll(this);
        sdkEvents.OnRewardedAdReceivedRewardEvent.RemoveAll(this);
    }
}

void MAXRewardVideo::ensureEvents()
{
    if (m_RewardVideoEventsDummy != nullptr)
        return;
    m_RewardVideoEventsDummy = std::make_shared<RewardVideoEvents>();
    m_RewardVideoEventsDummy->InjectCallBacks(AdsManagerBase::RewardVideoEventsGlobal(), true);
}

void MAXRewardVideo::onLoaded()
{
    m_Retry.OnLoaded();
    AdsActivityLog::Report("loaded", "rewarded");
}

void MAXRewardVideo::onLoadFailed(std::int32_t i_ErrorCode)
{
    // Called before the log line, so RetryAttempt() is read after this failure has been
    // registered.
    const double delay = m_Retry.OnLoadFailed();
    AdsActivityLog::Report("load-failed", fmt::format("rewarded: code {}, retry {} in {} s", i_ErrorCode,
                                                      m_Retry.RetryAttempt(), delay));
    // The retry holds a Ref while it waits, so an adapter destroyed before the delay ends loads
    // nothing.
    PostToAdapter(
        Lumo::Engine::Ref<MAXRewardVideo>(this), [](MAXRewardVideo& io_Ad) { io_Ad.LoadRewardVideo(); },
        delay);
}

void MAXRewardVideo::onDisplayed()
{
    // A reward that came too late for the previous showing's close must not count for this one.
    m_IsRVSuccess = false;
    AdsActivityLog::Report("shown", "rewarded");
    // Undone by reportClosed or onShowFailed, the two places that unmute.
    Utils::MuteAllAudioSources();
    ensureEvents();
    m_RewardVideoEventsDummy->OnOpened();
}

void MAXRewardVideo::onRewardReceived()
{
    AdsActivityLog::Report("reward", "rewarded");
    m_IsRVSuccess = true;
    ensureEvents();
    m_RewardVideoEventsDummy->OnSuccess();
}

void MAXRewardVideo::onHidden()
{
    // Only the report waits; the next load starts now. For example, with the dismissal at 0 s and
    // the reward at 0.02 s, reportClosed at 0.05 s still passes true to OnClosed.
    PostToAdapter(
        Lumo::Engine::Ref<MAXRewardVideo>(this), [](MAXRewardVideo& io_Ad) { io_Ad.reportClosed(); },
        k_CloseDelaySeconds);
    LoadRewardVideo();
}

void MAXRewardVideo::reportClosed()
{
    // Copied and cleared before OnClosed runs, so this reward cannot be counted a second time.
    const bool success = m_IsRVSuccess;
    m_IsRVSuccess = false;
    AdsActivityLog::Report("close", success ? "rewarded with reward" : "rewarded without reward");
    ensureEvents();
    m_RewardVideoEventsDummy->OnClosed(success);
    Utils::UnMuteAllAudioSources();
}

void MAXRewardVideo::onShowFailed(std::int32_t i_ErrorCode)
{
    AdsActivityLog::Report("fail", fmt::format("rewarded: code {}", i_ErrorCode));
    ensureEvents();
    m_RewardVideoEventsDummy->OnFailed(IAdNetworkError(i_ErrorCode, m_AdUnitId));
    Utils::UnMuteAllAudioSources();
    // A failed display uses no back-off: the next load is requested immediately.
    LoadRewardVideo();
}

} // namespace OrvaneSDKSlim
