/*
 * Loads, shows and reloads interstitials through the SDK and reports each step to the callback set
 * of the last request. Initialize must come first: it fetches the ad unit id and subscribes to
 * five SDK notifications, each filtered by unit and posted to a handler of this adapter. The
 * handlers keep the cycle going, since a close or a display failure asks for the next load at once
 * and a failed load asks again after the m_Retry delay. Dummy requests bypass the SDK until the
 * simulation methods run the same handlers directly.
 */
#include "framework/ads/mediation/MAXInterstitial.h"

#include "engine/assets/Reflector.h"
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

void MAXInterstitial::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("AndroidPlacementId", AndroidPlacementId);
    io_Reflector.Field("IOSPlacementId", IOSPlacementId);
}

void MAXInterstitial::Initialize()
{
    // Stored even when there is no SDK, because the error reports use it too.
    m_AdUnitId = MaxAdUnits::InterstitialAdUnitId();
    MaxSdk* const sdk = MaxSdk::Current();
    if (sdk == nullptr)
        return;
    // The handlers keep a Ref and their own copy of the unit id; the raw pointer passed to Add is
    // only the key by which OnDestroy removes them.
    const Lumo::Engine::Ref<MAXInterstitial> self(this);
    const std::string unit = m_AdUnitId;
    MaxSdkNotifications& sdkEvents = sdk->Notifications();
    sdkEvents.OnInterstitialLoadedEvent.Add(this,
                                            [self, unit](const std::string& i_Unit)
                                            {
                                                if (i_Unit == unit)
                                                    PostToAdapter(self, [](MAXInterstitial& io_Ad)
                                                                  { io_Ad.OnInterstitialLoadedEvent(); });
                                            });
    sdkEvents.OnInterstitialLoadFailedEvent.Add(this,
                                                [self, unit](const std::string& i_Unit, std::int32_t i_Code)
                                                {
                                                    if (i_Unit == unit)
                                                        PostToAdapter(
                                                            self, [i_Code](MAXInterstitial& io_Ad)
                                                            { io_Ad.OnInterstitialLoadFailedEvent(i_Code); });
                                                });
    // A failure to display is separate from a failure to load: it is reported to the request's
    // callbacks and reloads at once, without the back-off.
    sdkEvents.OnInterstitialAdFailedToDisplayEvent.Add(
        this,
        [self, unit](const std::string& i_Unit, std::int32_t i_Code)
        {
            if (i_Unit == unit)
                PostToAdapter(self, [i_Code](MAXInterstitial& io_Ad)
                              { io_Ad.OnInterstitialAdShowFailedEvent(i_Code); });
        });
    sdkEvents.OnInterstitialDisplayedEvent.Add(
        this,
        [self, unit](const std::string& i_Unit)
        {
            if (i_Unit == unit)
                PostToAdapter(self,
                              [](MAXInterstitial& io_Ad) { io_Ad.OnInterstitialAdShowSucceededEvent(); });
        });
    sdkEvents.OnInterstitialHiddenEvent.Add(this,
                                            [self, unit](const std::string& i_Unit)
                                            {
                                                if (i_Unit == unit)
                                                    PostToAdapter(self, [](MAXInterstitial& io_Ad)
                                                                  { io_Ad.OnInterstitialAdClosedEvent(); });
                                            });
}

// False without an SDK, so a true result also guarantees that MaxSdk::Current() is not null;
// ShowInterstitial relies on this.
bool MAXInterstitial::IsInterstitialAvailable() const
{
    const MaxSdk* const sdk = MaxSdk::Current();
    return sdk != nullptr && sdk->IsInterstitialReady(m_AdUnitId);
}

void MAXInterstitial::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd)
{
    m_InterstitialEventsDummy = std::move(i_Events);
    // Checked before availability, so the placeholder opens with no loaded ad and even with no
    // SDK.
    if (i_DummyAd)
    {
        // The dummy screens take over from the open callback.
        ensureEvents();
        m_InterstitialEventsDummy->OnOpened();
        return;
    }
    if (!IsInterstitialAvailable())
    {
        // The request is not queued: it starts a load and returns without raising a callback, and
        // a finished load does not show the ad by itself. The caller has to ask again.
        LoadInterstitial();
        return;
    }
    // The caller may have passed a null set, so this must come before PlacementId is read.
    ensureEvents();
    const std::string& requested = m_InterstitialEventsDummy->PlacementId;
    // A request without a placement uses the configured default; for example, the "none" placement
    // becomes AndroidPlacementId, while any other name is passed on unchanged.
    const std::string placement = requested == k_NonePlacement ? AndroidPlacementId : requested;
    AdsActivityLog::Report("show", "interstitial " + placement);
    MaxSdk::Current()->ShowInterstitial(m_AdUnitId, placement);
}

// Shared by the first load, the retry and the reload after a showing. The result arrives later
// through the loaded or load-failed notification.
void MAXInterstitial::LoadInterstitial()
{
    MaxSdk* const sdk = MaxSdk::Current();
    if (sdk == nullptr)
        return;
    AdsActivityLog::Report("load", "interstitial");
    sdk->LoadInterstitial(m_AdUnitId);
}

void MAXInterstitial::SimulateShownSuccessAndClose()
{
    ensureEvents();
    // Same order as a real showing: success is reported and audio muted, then the close handler
    // starts a load, reports the close and restores the audio, all before this returns.
    OnInterstitialAdShowSucceededEvent();
    OnInterstitialAdClosedEvent();
}

void MAXInterstitial::SimulateFailedInterstitialLoad()
{
    ensureEvents();
    // Takes the real failure path, so it also advances the back-off counter and schedules a load.
    OnInterstitialLoadFailedEvent(100);
}

void MAXInterstitial::OnDestroy()
{
    // Removes each of the five subscriptions made in Initialize; one added there needs its
    // counterpart here.
    if (MaxSdk* const sdk = MaxSdk::Current())
    {
        MaxSdkNotifications& sdkEvents = sdk->Notifications();
        sdkEvents.OnInterstitialLoadedEvent.RemoveAll(this);
        sdkEvents.OnInterstitialLoadFailedEvent.RemoveAll(this);
        sdkEvents.OnInterstitialAdFailedToDisplayEvent.RemoveAll(this);
        sdkEvents.OnInterstitialDisplayedEvent.RemoveAll(this);
        sdkEvents.OnInterstitialHiddenEvent.RemoveAll(this);
    }
}

// Creates a set connected to the global interstitial events when no request has supplied one, so
// handlers can raise callbacks without a null check. A set from a request is kept.
void MAXInterstitial::ensureEvents()
{
    if (m_InterstitialEventsDummy != nullptr)
        return;
    m_InterstitialEventsDummy = std::make_shared<InterstitialEvents>();
    m_InterstitialEventsDummy->InjectCallBacks(AdsManagerBase::InterstitialEventsGlobal(), true);
}

void MAXInterstitial::OnInterstitialLoadedEvent()
{
    // Ends the run of failures, so the next failed load waits 2 seconds again. Request callbacks
    // are not raised for a load.
    m_Retry.OnLoaded();
    AdsActivityLog::Report("loaded", "interstitial");
}

void MAXInterstitial::OnInterstitialLoadFailedEvent(std::int32_t i_ErrorCode)
{
    // Must come before the log line, since it advances the attempt number printed there. On the
    // third failure in a row the attempt is 3 and the delay 1 << 3 = 8 seconds.
    const double delay = m_Retry.OnLoadFailed();
    AdsActivityLog::Report("load-failed", fmt::format("interstitial: code {}, retry {} in {} s", i_ErrorCode,
                                                      m_Retry.RetryAttempt(), delay));
    // The delayed call goes through a Ref, not a captured raw pointer, because the component may
    // be destroyed during the wait.
    PostToAdapter(
        Lumo::Engine::Ref<MAXInterstitial>(this), [](MAXInterstitial& io_Ad) { io_Ad.LoadInterstitial(); },
        delay);
}

void MAXInterstitial::OnInterstitialAdShowFailedEvent(std::int32_t i_ErrorCode)
{
    AdsActivityLog::Report("fail", fmt::format("interstitial: code {}", i_ErrorCode));
    ensureEvents();
    m_InterstitialEventsDummy->OnShownFailed(IAdNetworkError(i_ErrorCode, m_AdUnitId));
    // Asks for a replacement ad at once. Audio needs no restoring, as it is muted only after a
    // successful display.
    LoadInterstitial();
}

void MAXInterstitial::OnInterstitialAdShowSucceededEvent()
{
    AdsActivityLog::Report("shown", "interstitial");
    ensureEvents();
    m_InterstitialEventsDummy->OnShownSuccess();
    // Muted after the success callback, so sounds that listeners start in that callback are
    // already there when the mute is applied.
    Utils::MuteAllAudioSources();
}

void MAXInterstitial::OnInterstitialAdClosedEvent()
{
    AdsActivityLog::Report("close", "interstitial");
    // Requested before the close is reported, so the next load is already under way when listeners
    // react.
    LoadInterstitial();
    ensureEvents();
    m_InterstitialEventsDummy->OnClosed();
    // Undoes the mute of the shown handler. It comes last, so listeners to the close still run
    // with the audio muted.
    Utils::UnMuteAllAudioSources();
}

} // namespace OrvaneSDKSlim
