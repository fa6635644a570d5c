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
#include <string>
#include <utility>
#include <vector>

namespace OrvaneSDKSlim
{

class FirebaseRemoteConfigBase
{
public:
    // The stored key of the build's flush mark.
    static constexpr const char* k_FlushDeviceConfigKey = "FlushDeviceConfig";
    // The flush mark read when none is stored.
    static constexpr const char* k_NoFlushDeviceConfig = "-1";
    static constexpr std::size_t k_ValueCount = 15;

    FirebaseRemoteConfigBase() = default;
    virtual ~FirebaseRemoteConfigBase() = default;
    FirebaseRemoteConfigBase(const FirebaseRemoteConfigBase&) = default;
    FirebaseRemoteConfigBase& operator=(const FirebaseRemoteConfigBase&) = default;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Defaults, then the flush of stored values when the build's flush mark changed, then the listing.
    virtual void StartUp();
    // Adds every value's key and current effective value to ConfigDefaults, in Values() order.
    virtual void SetDefaults();
    virtual void OnFirebaseInitialized() {}
    virtual void RefrectPropertiesSafe() {}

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
    // Every key's effective value at start, in the order SetDefaults added them.
    std::vector<std::pair<std::string, FirebaseValue>> ConfigDefaults;

private:
    void FlushStoredValuesOnNewMark();
    void ComposeDefaultValuesListing();

    std::string m_DefaultValuesListing;
};

} // namespace OrvaneSDKSlim
