/*
 * Answers the MaxSdk calls with simulated ads. A load only posts a job; the worker runs it once
 * the clock that Update advances reaches its due time, draws the outcome and raises any
 * notification. Loaded interstitials and rewarded videos are counted in a map that a show takes
 * from, while a banner is three flags that Update turns into a visible strip. The map and the
 * flags are shared by both threads and guarded by m_StateLock, which is never held while a
 * notification is raised or the worker is waited for.
 */
#include "framework/ads/local/LocalAdNetwork.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ads/local/LocalAdPanel.h"
#include "framework/ads/local/LocalBannerStrip.h"
#include "framework/core/eExecutionOrderBase.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

void LocalAdNetwork::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_InterstitialPanel", m_InterstitialPanel);
    io_Reflector.Field("m_RewardedPanel", m_RewardedPanel);
    io_Reflector.Field("m_BannerStrip", m_BannerStrip);
}

int LocalAdNetwork::ExecutionOrder() const
{
    // Before the dispatcher, so what became due this frame is delivered in this frame.
    return ToOrder(eExecutionOrderBase::AdsManager) - 2;
}

void LocalAdNetwork::Awake()
{
    m_Settings = CurrentLocalAdNetworkSettings();
    if (const std::string_view problem = m_Settings.Problem(); !problem.empty())
    {
        Lumo::Engine::Log::Error("LocalAdNetwork: {}; the built-in settings are used", problem);
        m_Settings = LocalAdNetworkSettings{};
    }
    m_Random.seed(static_cast<std::uint32_t>(m_Settings.Seed));
    // The generator is seeded before the worker exists, because the jobs draw from it without a
    // lock.
    m_Worker = std::make_unique<LocalAdWorker>();
    // A network that is already installed keeps its place; this one then stays out of
    // MaxSdk::Current.
    if (MaxSdk::Current() == nullptr)
        MaxSdk::SetCurrent(this);
}

void LocalAdNetwork::OnDestroy()
{
    if (MaxSdk::Current() == this)
        MaxSdk::SetCurrent(nullptr);
    // Jobs hold a raw pointer to this component, so the worker has to be gone before the component
    // is. Anything posted later is dropped, because post finds no worker.
    m_Worker.reset();
}

void LocalAdNetwork::Update()
{
    // The due jobs run before the strip is updated, so a banner filled in this frame also appears
    // in this frame. m_StateLock must not be held across this call: the jobs take it and could not
    // finish.
    if (m_Worker != nullptr)
        m_Worker->AdvanceClock(now());
    updateBannerStrip();
}

double LocalAdNetwork::now() const
{
    return Lumo::Engine::Time::UnscaledTime();
}

void LocalAdNetwork::post(double i_Delay, LocalAdWorker::Job i_Job)
{
    // The delay becomes an absolute time on the clock that Update hands to the worker: a load
    // asked for at 12.0 with a latency of 1 second is due at 13.0.
    if (m_Worker != nullptr)
        m_Worker->Post(now() + i_Delay, std::move(i_Job));
}

void LocalAdNetwork::SetSdkKey(std::string_view i_Key)
{
    m_SdkKey = std::string(i_Key);
}

void LocalAdNetwork::InitializeSdk()
{
    if (m_SdkKey.empty())
    {
        Lumo::Engine::Log::Error("LocalAdNetwork: no SDK key is set; the SDK does not start");
        return;
    }
    const MaxSdkConfiguration configuration{m_Settings.ConsentDialogState};
    post(m_Settings.InitSeconds,
         [this, configuration]
         {
             // Set before the notification, so a listener that asks IsInitialized gets true. The
             // flag is atomic because it is written here on the worker and read without a lock.
             m_IsInitialized = true;
             Notifications().OnSdkInitializedEvent.Invoke(configuration);
         });
}

void LocalAdNetwork::ShowMediationDebugger()
{
    const std::scoped_lock lock(m_StateLock);
    Lumo::Engine::Log::Info(
        "LocalAdNetwork: latency {} s, no fill {}, errors {} (code {}), seed {}; {} ad units ready",
        m_Settings.LatencySeconds, m_Settings.NoFillRate, m_Settings.ErrorRate, m_Settings.ErrorCode,
        m_Settings.Seed, m_Ready.size());
}

LocalAdNetwork::LoadOutcome LocalAdNetwork::drawOutcome()
{
    // 24 bits of the generator as a fraction, the same on every standard library.
    const double draw = static_cast<double>(m_Random() >> 8) / 16777216.0;
    // The draw lies in [0, 1), split into no fill, error and filled in that order. With rates of
    // 0.25 each, 0.1 is no fill, 0.3 an error and 0.5 an ad. A rate of 0 never matches, and rates
    // that add up to 1 leave no room for an ad.
    if (draw < m_Settings.NoFillRate)
        return LoadOutcome::NoFill;
    if (draw < m_Settings.NoFillRate + m_Settings.ErrorRate)
        return LoadOutcome::Error;
    return LoadOutcome::Filled;
}

void LocalAdNetwork::load(AdKind i_Kind, const std::string& i_AdUnitId)
{
    post(m_Settings.LatencySeconds, [this, i_Kind, i_AdUnitId] { deliverLoad(i_Kind, i_AdUnitId); });
}

void LocalAdNetwork::deliverLoad(AdKind i_Kind, const std::string& i_AdUnitId)
{
    // One draw per load, banners included, so for a given seed the order in which the loads run
    // decides which of them fail.
    const LoadOutcome outcome = drawOutcome();
    const std::int32_t code =
        outcome == LoadOutcome::NoFill ? LocalAdNetworkSettings::k_NoFillCode : m_Settings.ErrorCode;
    MaxSdkNotifications& events = Notifications();
    if (i_Kind == AdKind::Banner)
    {
        {
            const std::scoped_lock lock(m_StateLock);
            // For a banner the result is only a flag, which updateBannerStrip reads on the main
            // thread; a failure is the one banner result that is also notified.
            m_BannerFilled = outcome == LoadOutcome::Filled;
        }
        if (outcome != LoadOutcome::Filled)
            events.OnBannerAdLoadFailedEvent.Invoke(i_AdUnitId, code);
        return;
    }
    if (outcome == LoadOutcome::Filled)
    {
        // The ad is counted before its loaded notification, so a listener that asks whether it is
        // ready gets true. The lock ends with this block, because a listener making that call on
        // this thread would otherwise lock the same mutex twice.
        const std::scoped_lock lock(m_StateLock);
        ++m_Ready[i_AdUnitId];
    }
    if (i_Kind == AdKind::Interstitial)
    {
        if (outcome == LoadOutcome::Filled)
            events.OnInterstitialLoadedEvent.Invoke(i_AdUnitId);
        else
            events.OnInterstitialLoadFailedEvent.Invoke(i_AdUnitId, code);
        return;
    }
    if (outcome == LoadOutcome::Filled)
        events.OnRewardedAdLoadedEvent.Invoke(i_AdUnitId);
    else
        events.OnRewardedAdLoadFailedEvent.Invoke(i_AdUnitId, code);
}

bool LocalAdNetwork::takeReady(const std::string& i_AdUnitId)
{
    const std::scoped_lock lock(m_StateLock);
    const auto found = m_Ready.find(i_AdUnitId);
    if (found == m_Ready.end() || found->second <= 0)
        return false;
    // An entry is removed when its count reaches zero, because the two ready queries only test
    // whether the key exists. Two loads give 2, the first show leaves 1 and the second removes the
    // entry.
    if (--found->second == 0)
        m_Ready.erase(found);
    return true;
}

void LocalAdNetwork::LoadInterstitial(const std::string& i_AdUnitId)
{
    load(AdKind::Interstitial, i_AdUnitId);
}

bool LocalAdNetwork::IsInterstitialReady(const std::string& i_AdUnitId) const
{
    const std::scoped_lock lock(m_StateLock);
    return m_Ready.contains(i_AdUnitId);
}

void LocalAdNetwork::ShowInterstitial(const std::string& i_AdUnitId, const std::string& i_Placement)
{
    LocalAdPanel* const panel = m_InterstitialPanel.Get();
    // takeReady comes last because it uses up an ad: a missing or busy panel must refuse the show
    // without costing the loaded one.
    if (panel == nullptr || panel->IsOpen() || !takeReady(i_AdUnitId))
    {
        // Posted even though the answer is known, so that a refusal reaches listeners on the
        // worker like every other notification.
        post(0.0,
             [this, i_AdUnitId]
             {
                 Notifications().OnInterstitialAdFailedToDisplayEvent.Invoke(
                     i_AdUnitId, LocalAdNetworkSettings::k_NotReadyCode);
             });
        return;
    }
    panel->Open(
        fmt::format("Interstitial: {}", i_Placement), m_Settings.InterstitialSeconds,
        [this, i_AdUnitId](bool)
        { post(0.0, [this, i_AdUnitId] { Notifications().OnInterstitialHiddenEvent.Invoke(i_AdUnitId); }); });
    // Open only stores the close callback, so this job is posted before the hidden one and keeps
    // its place ahead of it even when both fall due at the same time.
    post(0.0, [this, i_AdUnitId] { Notifications().OnInterstitialDisplayedEvent.Invoke(i_AdUnitId); });
}

void LocalAdNetwork::LoadRewardedAd(const std::string& i_AdUnitId)
{
    load(AdKind::Rewarded, i_AdUnitId);
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& i_AdUnitId) const
{
    const std::scoped_lock lock(m_StateLock);
    return m_Ready.contains(i_AdUnitId);
}

void LocalAdNetwork::ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement)
{
    LocalAdPanel* const panel = m_RewardedPanel.Get();
    if (panel == nullptr || panel->IsOpen() || !takeReady(i_AdUnitId))
    {
        post(0.0,
             [this, i_AdUnitId]
             {
                 Notifications().OnRewardedAdFailedToDisplayEvent.Invoke(
                     i_AdUnitId, LocalAdNetworkSettings::k_NotReadyCode);
             });
        return;
    }
    panel->Open(fmt::format("Rewarded video: {}", i_Placement), m_Settings.RewardedSeconds,
                [this, i_AdUnitId](bool i_PlayedToTheEnd)
                {
                    // The hidden notification goes out however the video ended, and ahead of any
                    // reward. Closed at 30.0 after playing to the end, with a reward delay of
                    // 0.02, it is due at 30.0 and the reward at 30.02; with a delay of 0 the
                    // posting order still keeps them apart.
                    post(0.0,
                         [this, i_AdUnitId] { Notifications().OnRewardedAdHiddenEvent.Invoke(i_AdUnitId); });
                    if (i_PlayedToTheEnd)
                        post(m_Settings.RewardAfterDismissSeconds, [this, i_AdUnitId]
                             { Notifications().OnRewardedAdReceivedRewardEvent.Invoke(i_AdUnitId); });
                });
    post(0.0, [this, i_AdUnitId] { Notifications().OnRewardedAdDisplayedEvent.Invoke(i_AdUnitId); });
}

void LocalAdNetwork::CreateBanner(const std::string& i_AdUnitId, BannerPosition)
{
    {
        const std::scoped_lock lock(m_StateLock);
        m_BannerUnit = i_AdUnitId;
        m_BannerCreated = true;
        // A new banner starts unfilled, so the strip stays hidden until this banner's own load is
        // answered.
        m_BannerFilled = false;
    }
    load(AdKind::Banner, i_AdUnitId);
}

void LocalAdNetwork::SetBannerBackgroundColor(const std::string&, std::uint32_t) {}

void LocalAdNetwork::SetBannerPlacement(const std::string&, const std::string& i_Placement)
{
    const std::scoped_lock lock(m_StateLock);
    m_BannerPlacement = i_Placement;
}

void LocalAdNetwork::ShowBanner(const std::string& i_AdUnitId)
{
    const std::scoped_lock lock(m_StateLock);
    // Only the wish is recorded. A banner shown before its load is answered appears once the fill
    // arrives.
    m_BannerVisible = i_AdUnitId == m_BannerUnit;
}

void LocalAdNetwork::HideBanner(const std::string&)
{
    const std::scoped_lock lock(m_StateLock);
    m_BannerVisible = false;
}

void LocalAdNetwork::DestroyBanner(const std::string&)
{
    const std::scoped_lock lock(m_StateLock);
    m_BannerCreated = false;
    m_BannerFilled = false;
    m_BannerVisible = false;
}

void LocalAdNetwork::updateBannerStrip()
{
    LocalBannerStrip* const strip = m_BannerStrip.Get();
    if (strip == nullptr)
        return;
    bool shown = false;
    std::string placement;
    {
        // The state is copied under the lock and the strip is changed after it, so the worker is
        // not held up by interface work.
        const std::scoped_lock lock(m_StateLock);
        shown = m_BannerCreated && m_BannerFilled && m_BannerVisible;
        placement = m_BannerPlacement;
    }
    // The strip is touched only when it has to appear or disappear, not every frame.
    if (shown == strip->IsShown())
        return;
    if (shown)
        strip->Show(fmt::format("Banner ad: {}", placement));
    else
        strip->Hide();
}

} // namespace OrvaneSDKSlim
