#pragma once
// How the desktop's local ad network behaves: how long its loads take, how often they answer
// no-fill or an error, and the seed of those draws, so that a run repeats exactly. Read from the
// development configuration (config/LocalAdNetwork.json); a session may replace the whole record
// (`lumo sim` and `lumo play` options) with SetOverride.

#include "engine/assets/Reflector.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace OrvaneSDKSlim
{

struct LocalAdNetworkSettings
{
    static constexpr std::string_view ConfigPath = "config/LocalAdNetwork.json";
    // The code of a load that found no ad, as the mediation SDK reports it.
    static constexpr std::int32_t k_NoFillCode = 204;
    // The code of a show asked for while no ad is ready.
    static constexpr std::int32_t k_NotReadyCode = -24;

    // Seconds of real time from a load request to its answer.
    float LatencySeconds = 1.0f;
    // Seconds from the SDK start to its initialised notification.
    float InitSeconds = 0.5f;
    // Share of loads (0..1) that find no ad.
    float NoFillRate = 0.0f;
    // Share of loads (0..1) that fail with ErrorCode.
    float ErrorRate = 0.0f;
    // The error code of a failed load.
    std::int32_t ErrorCode = -1;
    // Seed of the fill and error draws.
    std::int32_t Seed = 1;
    // Seconds an interstitial plays before it may be closed.
    float InterstitialSeconds = 5.0f;
    // Seconds a rewarded video plays before its reward is earned.
    float RewardedSeconds = 10.0f;
    // Seconds after the dismissal at which the reward notification arrives (as real SDKs may send it).
    float RewardAfterDismissSeconds = 0.02f;
    // The consent dialog state the SDK reports: 0 unknown, 1 applies, 2 does not apply.
    std::int32_t ConsentDialogState = 2;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);
    // A problem with the values in one sentence, or empty.
    std::string_view Problem() const;
};

// Values a session changes in the configured settings (the command-line options); unset ones keep
// the configuration's.
struct LocalAdNetworkChanges
{
    std::optional<float> LatencySeconds;
    std::optional<float> NoFillRate;
    std::optional<float> ErrorRate;
    std::optional<std::int32_t> Seed;

    bool Any() const { return LatencySeconds || NoFillRate || ErrorRate || Seed; }
    LocalAdNetworkSettings AppliedTo(LocalAdNetworkSettings i_Settings) const;
};

// The settings in force: the session's override, else the configuration, else the defaults.
LocalAdNetworkSettings CurrentLocalAdNetworkSettings();
// A session's settings for every local ad network made while it is set (nothing: the configuration).
void SetLocalAdNetworkOverride(std::optional<LocalAdNetworkSettings> i_Settings);
const std::optional<LocalAdNetworkSettings>& LocalAdNetworkOverride();

} // namespace OrvaneSDKSlim
