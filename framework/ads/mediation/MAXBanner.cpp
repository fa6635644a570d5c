/*
 * Connects banner requests from the facade with the SDK and turns SDK notifications into
 * callbacks. Initialize must run first, since it fetches the ad unit id used by every SDK call and
 * subscribes to the notifications. Requests act on the SDK directly and report their result at
 * once, while notifications are filtered by ad unit and posted to the adapter. Both paths raise
 * the same stored callback set, which ensureEvents fills in when no request has supplied one.
 */
#include "framework/ads/mediation/MAXBanner.h"

#include "engine/assets/Reflector.h"
#include "framework/ads/AdCallbackSets.h"
#include "framework/ads/AdsActivity.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/ads/mediation/MaxAdUnits.h"
#include "framework/ads/mediation/MaxMainThreadPost.h"
#include "framework/ads/mediation/MaxSdk.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

namespace
{
// Every byte is 0xff, so the colour is opaque white whatever the channel order.
constexpr std::uint32_t k_White = 0xffffffffu;
}

void MAXBanner::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("AndroidPlacementId", AndroidPlacementId);
    io_Reflector.Field("IOSPlacementId", IOSPlacementId);
}

void MAXBanner::Initialize()
{
    // Set before the SDK check, so that failure reports carry the unit id even when there is no
    // SDK.
    m_AdUnitId = MaxAdUnits::BannerAdUnitId();
    MaxSdk* const sdk = MaxSdk::Current();
    if (sdk == nullptr)
        return;
    // The handlers hold a Ref and a copy of the unit id instead of using the raw component
    // pointer; that pointer serves only as the key for removal in OnDestroy.
    const Lumo::Engine::Ref<MAXBanner> self(this);
    const std::string unit = m_AdUnitId;
    MaxSdkNotifications& sdkEvents = sdk->Notifications();
    sdkEvents.OnBannerAdLoadFailedEvent.Add(this,
                                            [self, unit](const std::string& i_Unit, std::int32_t i_Code)
                                            {
                                                // The notifications are shared by all ad units, so
                                                // those for other units must be ignored.
                                                if (i_Unit == unit)
                                                    PostToAdapter(
                                                        self, [i_Code](MAXBanner& io_Banner)
                                                        { io_Banner.OnBannerAdLoadFailedEvent(i_Code); });
                                            });
    sdkEvents.OnBannerAdExpandedEvent.Add(this,
                                          [self, unit](const std::string& i_Unit)
                                          {
                                              if (i_Unit == unit)
                                                  PostToAdapter(self, [](MAXBanner& io_Banner)
                                                                { io_Banner.onPresented(true); });
                                          });
    sdkEvents.OnBannerAdCollapsedEvent.Add(this,
                                           [self, unit](const std::string& i_Unit)
                                           {
                                               if (i_Unit == unit)
                                                   PostToAdapter(self, [](MAXBanner& io_Banner)
                                                                 { io_Banner.onPresented(false); });
                                           });
}

void MAXBanner::ShowBanner(std::shared_ptr<BannerEvents> i_Events)
{
    // The new set replaces the old one, so a notification that arrives late for an earlier request
    // is reported to the newest set.
    m_BannerEventsDummy = std::move(i_Events);
    ensureEvents();
    MaxSdk* const sdk = MaxSdk::Current();
    if (sdk == nullptr)
        return;
    // Runs for the first request and again after DestroyBanner. The placement is set only here: if
    // the first request names "a" and the next one "b", the banner keeps "a" until it is
    // destroyed.
    if (!m_IsBannerRequested)
    {
        m_IsBannerRequested = true;
        const std::string& requested = m_BannerEventsDummy->PlacementId;
        // The flag belongs to this component but the banner belongs to the SDK, and OnDestroy does
        // not remove it; this clears one that may remain from an earlier component before creating
        // a new one.
        sdk->DestroyBanner(m_AdUnitId);
        sdk->CreateBanner(m_AdUnitId, MaxSdk::BannerPosition::BottomCenter);
        sdk->SetBannerBackgroundColor(m_AdUnitId, k_White);
        sdk->SetBannerPlacement(m_AdUnitId, requested == k_NonePlacement ? AndroidPlacementId : requested);
    }
    AdsActivityLog::Report("banner", "shown");
    sdk->ShowBanner(m_AdUnitId);
    // Reported on request, without waiting for the SDK to have an ad; a later expanded
    // notification raises the same callback again.
    m_BannerEventsDummy->OnShown();
}

// Leaves m_IsBannerRequested set, so the next ShowBanner reuses the existing banner. The callback
// is raised even without an SDK.
void MAXBanner::HideBanner()
{
    ensureEvents();
    if (MaxSdk* const sdk = MaxSdk::Current())
        sdk->HideBanner(m_AdUnitId);
    AdsActivityLog::Report("banner", "hidden");
    m_BannerEventsDummy->OnHidden();
}

void MAXBanner::DestroyBanner()
{
    ensureEvents();
    if (MaxSdk* const sdk = MaxSdk::Current())
        sdk->DestroyBanner(m_AdUnitId);
    // Makes the next ShowBanner create the banner again; without this it would try to show one
    // that no longer exists.
    m_IsBannerRequested = false;
    AdsActivityLog::Report("banner", "destroyed");
    m_BannerEventsDummy->OnDestroyed();
    // A destroyed banner is also reported as hidden, so listeners that follow only visibility stay
    // correct.
    m_BannerEventsDummy->OnHidden();
}

void MAXBanner::SimulateFailedBannerLoad()
{
    ensureEvents();
    // Calls the handler directly, without the SDK or a post, so the failure callback has run by
    // the time this returns.
    OnBannerAdLoadFailedEvent(100);
}

void MAXBanner::OnDestroy()
{
    if (MaxSdk* const sdk = MaxSdk::Current())
    {
        MaxSdkNotifications& sdkEvents = sdk->Notifications();
        sdkEvents.OnBannerAdLoadFailedEvent.RemoveAll(this);
        sdkEvents.OnBannerAdExpandedEvent.RemoveAll(this);
        sdkEvents.OnBannerAdCollapsedEvent.RemoveAll(this);
    }
}

// Needed because hiding, destroying or a notification can come before any show request. The
// substitute set is connected to the global banner events, so global listeners still hear the
// report; an existing set is left alone.
void MAXBanner::ensureEvents()
{
    if (m_BannerEventsDummy != nullptr)
        return;
    m_BannerEventsDummy = std::make_shared<BannerEvents>();
    m_BannerEventsDummy->InjectCallBacks(AdsManagerBase::BannerEventsGlobal(), true);
}

void MAXBanner::onPresented(bool i_Shown)
{
    ensureEvents();
    if (i_Shown)
        m_BannerEventsDummy->OnShown();
    else
        m_BannerEventsDummy->OnHidden();
}

void MAXBanner::OnBannerAdLoadFailedEvent(std::int32_t i_ErrorCode)
{
    AdsActivityLog::Report("load-failed", fmt::format("banner: code {}", i_ErrorCode));
    ensureEvents();
    m_BannerEventsDummy->OnFailed(IAdNetworkError(i_ErrorCode, m_AdUnitId));
}

} // namespace OrvaneSDKSlim
