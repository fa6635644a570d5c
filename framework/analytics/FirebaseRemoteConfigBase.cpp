/*
 * Holds the game's remotely configurable values and prepares them at start-up, then passes fetch
 * requests on to the fetcher. Values() is the one list behind the defaults, the key lookup and the
 * flush, so a value left out of it is missed by all three. Start-up has a fixed order: the
 * defaults are collected first because the flush takes the keys to delete from them, and the
 * listing comes last so that it shows the values after a flush.
 */
#include "framework/analytics/FirebaseRemoteConfigBase.h"

#include "framework/analytics/RemoteConfigFetcher.h"
#include "framework/core/Prefs.h"

#include <chrono>
#include <fmt/core.h>

namespace OrvaneSDKSlim
{

FirebaseRemoteConfigBase::FirebaseRemoteConfigBase() : m_Fetcher(std::make_unique<RemoteConfigFetcher>(*this))
{
}
// Defined here because the fetcher's type must be complete where its unique_ptr is destroyed.
FirebaseRemoteConfigBase::~FirebaseRemoteConfigBase() = default;

void FirebaseRemoteConfigBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("FetchTimeSpanHours", FetchTimeSpanHours);
    io_Reflector.Field("FlushDeviceConfig", FlushDeviceConfig);
    io_Reflector.Field("ConfigVersion", ConfigVersion);
    io_Reflector.Field("MaxContinueAmount", MaxContinueAmount);
    io_Reflector.Field("ABTestVersion", ABTestVersion);
    io_Reflector.Field("IsAdsEnabled", IsAdsEnabled);
    io_Reflector.Field("IsBannerEnabled", IsBannerEnabled);
    io_Reflector.Field("IsInterstitialEnabled", IsInterstitialEnabled);
    io_Reflector.Field("IsRewardVideosEnabled", IsRewardVideosEnabled);
    io_Reflector.Field("InterstitalSessionStartEnabled", InterstitalSessionStartEnabled);
    io_Reflector.Field("InterstitialLevelCompleteCounter", InterstitialLevelCompleteCounter);
    io_Reflector.Field("InterstitialLevelFailedCounter", InterstitialLevelFailedCounter);
    io_Reflector.Field("InterstitialMinLevel", InterstitialMinLevel);
    io_Reflector.Field("RewardVideoCoolDown", RewardVideoCoolDown);
    io_Reflector.Field("InterstitialCoolDown", InterstitialCoolDown);
    io_Reflector.Field("IsTestSuiteEnabled", IsTestSuiteEnabled);
    io_Reflector.Field("IsRateUsEnabled", IsRateUsEnabled);
    io_Reflector.Field("FetchSource", FetchSource);
    io_Reflector.Field("FetchTimeoutSeconds", FetchTimeoutSeconds);
}

void FirebaseRemoteConfigBase::StartUp()
{
    SetDefaults();
    FlushStoredValuesOnNewMark();
    ComposeDefaultValuesListing();
}

// Appends without clearing, so whoever rebuilds the list must empty it first, as the flush does.
void FirebaseRemoteConfigBase::SetDefaults()
{
    for (FirebaseValueBase* const value : Values())
        ConfigDefaults.emplace_back(value->StoredKey(), value->EffectiveValue());
}

// The array's size is fixed by k_ValueCount: an extra entry does not compile, while a missing one
// leaves a null pointer that the loops here would dereference. The order is also that of the
// listing. The flush mark and the fetch settings are reflected but not in this list, so FindValue
// returns null for them.
std::array<FirebaseValueBase*, FirebaseRemoteConfigBase::k_ValueCount> FirebaseRemoteConfigBase::Values()
{
    return {&ConfigVersion,
            &MaxContinueAmount,
            &ABTestVersion,
            &IsAdsEnabled,
            &IsBannerEnabled,
            &IsInterstitialEnabled,
            &InterstitalSessionStartEnabled,
            &InterstitialLevelCompleteCounter,
            &InterstitialLevelFailedCounter,
            &InterstitialMinLevel,
            &IsRewardVideosEnabled,
            &RewardVideoCoolDown,
            &InterstitialCoolDown,
            &IsTestSuiteEnabled,
            &IsRateUsEnabled};
}

FirebaseValueBase* FirebaseRemoteConfigBase::FindValue(std::string_view i_Key)
{
    for (FirebaseValueBase* const value : Values())
        if (value->StoredKey() == i_Key)
            return value;
    return nullptr;
}

// One positive cooldown is enough here, while the next method needs just one that is not positive.
// With 30 and 0 both return true, so neither is the negation of the other.
bool FirebaseRemoteConfigBase::IsInterstitialTimeBased() const
{
    return RewardVideoCoolDown.Value() > 0 || InterstitialCoolDown.Value() > 0;
}

bool FirebaseRemoteConfigBase::IsInterstitialOrRewardVideoDisabled() const
{
    return RewardVideoCoolDown.Value() <= 0 || InterstitialCoolDown.Value() <= 0;
}

void FirebaseRemoteConfigBase::FlushStoredValuesOnNewMark()
{
    // With no stored mark the comparison uses k_NoFlushDeviceConfig, so a setting equal to that
    // constant flushes nothing on a new device. Otherwise each new mark flushes once, as it is
    // stored right below.
    if (Prefs::GetString(k_FlushDeviceConfigKey, k_NoFlushDeviceConfig) == FlushDeviceConfig)
        return;
    Prefs::SetString(k_FlushDeviceConfigKey, FlushDeviceConfig);
    for (const auto& [key, value] : ConfigDefaults)
        Prefs::DeleteKey(key);
    // The entries were read before the stored keys were deleted, so they are collected again.
    ConfigDefaults.clear();
    SetDefaults();
}

void FirebaseRemoteConfigBase::ComposeDefaultValuesListing()
{
    m_DefaultValuesListing =
        fmt::format("Firebase-RemoteConfig-DefaultValues (Vars: {}):\n", ConfigDefaults.size());
    for (const auto& [key, value] : ConfigDefaults)
        m_DefaultValuesListing += fmt::format("{} = {}\n", key, FirebaseValueText(value));
}

void FirebaseRemoteConfigBase::Fetch(FetchCompletion i_OnFetched)
{
    // Without a source nothing starts, and the completion callback is not called.
    if (FetchSource.empty())
        return;
    // A negative timeout becomes 0, and multiplying before the cast keeps fractions: 2.5 seconds
    // gives 2500 ms.
    const auto timeout =
        std::chrono::milliseconds(static_cast<std::int64_t>(std::max(FetchTimeoutSeconds, 0.0f) * 1000.0f));
    m_Fetcher->Start(FetchSource, timeout, std::move(i_OnFetched));
}

void FirebaseRemoteConfigBase::DispatchFetch()
{
    m_Fetcher->Dispatch();
}

void FirebaseRemoteConfigBase::AbandonFetch()
{
    m_Fetcher->Abandon();
}

bool FirebaseRemoteConfigBase::IsFetchPending() const
{
    return m_Fetcher->IsPending();
}

const std::string& FirebaseRemoteConfigBase::LastFetchProblem() const
{
    return m_Fetcher->LastProblem();
}

} // namespace OrvaneSDKSlim
