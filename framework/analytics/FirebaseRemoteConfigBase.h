#pragma once
// The values the publisher may change without a new build: the ad switches, the interstitial
// pacing numbers, the number of revives, the rate-us switch and the ads test panel. Each value
// reads the preferences store under its key and falls back to its default. RemoteSettingsManager
// owns the object, calls StartUp when it is created and stores fetched values through Values();
// readers take Managers::Instance()->RemoteSettings->FirebaseRemoteConfig.<value>.Value().

#include "engine/assets/Reflector.h"
#include "framework/analytics/FirebaseValues.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OrvaneSDKSlim
{

class RemoteConfigFetcher;

class FirebaseRemoteConfigBase
{
public:
    // The stored key of the build's flush mark.
    static constexpr const char* k_FlushDeviceConfigKey = "FlushDeviceConfig";
    // The flush mark read when none is stored.
    static constexpr const char* k_NoFlushDeviceConfig = "-1";
    static constexpr std::size_t k_ValueCount = 15;

    // Called with true when fetched values were stored, false when nothing was.
    using FetchCompletion = std::function<void(bool i_Updated)>;

    FirebaseRemoteConfigBase();
    virtual ~FirebaseRemoteConfigBase();
    FirebaseRemoteConfigBase(const FirebaseRemoteConfigBase&) = delete;
    FirebaseRemoteConfigBase& operator=(const FirebaseRemoteConfigBase&) = delete;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Defaults, then the flush of stored values when the build's flush mark changed, then the listing.
    virtual void StartUp();
    // Adds every value's key and current effective value to ConfigDefaults, in Values() order.
    virtual void SetDefaults();
    virtual void OnFirebaseInitialized() {}
    virtual void RefrectPropertiesSafe() {}

    // Reads the document at FetchSource (see RemoteConfigDocument) off the main thread; once it is
    // ready, DispatchFetch stores its values and calls the completion with true, or, for a refused
    // document or a failed read, logs one line, stores nothing and calls it with false. Without a
    // source it does nothing. A new fetch replaces one still running (whose completion never runs).
    virtual void Fetch(FetchCompletion i_OnFetched);
    // Finishes a fetch whose document is ready; the owner calls it on the main thread every frame.
    void DispatchFetch();
    // Drops the running fetch without waiting for it: its completion never runs, and an answer
    // still to come stores nothing (see RemoteConfigFetcher::Abandon).
    void AbandonFetch();
    // A fetch (abandoned or not) is still reading or storing.
    bool IsFetchPending() const;
    // Why the last finished fetch stored nothing; empty when it stored its values.
    const std::string& LastFetchProblem() const;

    // Every value, in the order SetDefaults lists them.
    std::array<FirebaseValueBase*, k_ValueCount> Values();
    // The value stored under the key, or null.
    FirebaseValueBase* FindValue(std::string_view i_Key);

    // Either cool-down is positive: interstitials are paced by time instead of level counters.
    bool IsInterstitialTimeBased() const;
    bool IsInterstitialOrRewardVideoDisabled() const;

    // "Firebase-RemoteConfig-DefaultValues (Vars: N):\n" then "key = value\n" per default, as
    // composed by the last StartUp.
    const std::string& DefaultValuesListing() const { return m_DefaultValuesListing; }

    // Cache interval of a connected fetch service, in hours (6 in production, 0 in test mode).
    std::int32_t FetchTimeSpanHours = 6;
    // The build's flush mark: a build with a mark other than the stored one discards every stored
    // remote value once, at its first start.
    std::string FlushDeviceConfig = "1";
    // Configuration version reported with the analytics launch text.
    FirebaseStringValue ConfigVersion{"ConfigVersion", "0.1"};
    // Revives offered per level.
    FirebaseIntValue MaxContinueAmount{"MaxContinueAmount", 1};
    // A/B test group name (listed only).
    FirebaseStringValue ABTestVersion{"ABTestVersion", ""};
    // Ad mediation runs at all.
    FirebaseBoolValue IsAdsEnabled{"IsAdsEnabled", true};
    FirebaseBoolValue IsBannerEnabled{"IsBannerEnabled", false};
    FirebaseBoolValue IsInterstitialEnabled{"IsInterstitialEnabled", false};
    FirebaseBoolValue IsRewardVideosEnabled{"IsRewardVideosEnabled", true};
    // An interstitial when the first one has loaded in a session.
    FirebaseBoolValue InterstitalSessionStartEnabled{"InterstitalSessionStartEnabled", false};
    // An interstitial every N won levels (0: none).
    FirebaseIntValue InterstitialLevelCompleteCounter{"InterstitialLevelCompleteCounter", 0};
    // An interstitial every N lost levels (0: none).
    FirebaseIntValue InterstitialLevelFailedCounter{"InterstitialLevelFailedCounter", 0};
    // First level with paced interstitials.
    FirebaseIntValue InterstitialMinLevel{"InterstitialMinLevel", 0};
    // Seconds without an interstitial after a rewarded video.
    FirebaseIntValue RewardVideoCoolDown{"RewardVideoCoolDown", 0};
    // Seconds between interstitials, and after launch.
    FirebaseIntValue InterstitialCoolDown{"InterstitialCoolDown", 0};
    // The hidden ads test panel may open.
    FirebaseBoolValue IsTestSuiteEnabled{"IsTestSuiteEnabled", false};
    // The rate-us popup may show.
    FirebaseBoolValue IsRateUsEnabled{"IsRateUsEnabled", true};
    // Where Fetch reads the document: an http:// or https:// address, or a file; empty: no service.
    std::string FetchSource;
    // How long a fetch may take before it is abandoned, in seconds.
    float FetchTimeoutSeconds = 10.0f;
    // Every key's effective value at start, in the order SetDefaults added them.
    std::vector<std::pair<std::string, FirebaseValue>> ConfigDefaults;

private:
    void FlushStoredValuesOnNewMark();
    void ComposeDefaultValuesListing();

    std::string m_DefaultValuesListing;
    std::unique_ptr<RemoteConfigFetcher> m_Fetcher;
};

} // namespace OrvaneSDKSlim
