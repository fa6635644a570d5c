/*
 * Holds, checks and selects the values that drive the local ad network. A session override lives
 * in one process-wide optional and replaces the configured record as a whole; partial changes are
 * merged into a record by AppliedTo. Callers receive copies, so a later override does not reach a
 * network that has already read its settings.
 */
#include "framework/ads/local/LocalAdNetworkSettings.h"

#include "engine/assets/ConfigAsset.h"

namespace OrvaneSDKSlim
{

void LocalAdNetworkSettings::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("LatencySeconds", LatencySeconds);
    io_Reflector.Field("InitSeconds", InitSeconds);
    io_Reflector.Field("NoFillRate", NoFillRate);
    io_Reflector.Field("ErrorRate", ErrorRate);
    io_Reflector.Field("ErrorCode", ErrorCode);
    io_Reflector.Field("Seed", Seed);
    io_Reflector.Field("InterstitialSeconds", InterstitialSeconds);
    io_Reflector.Field("RewardedSeconds", RewardedSeconds);
    io_Reflector.Field("RewardAfterDismissSeconds", RewardAfterDismissSeconds);
    io_Reflector.Field("ConsentDialogState", ConsentDialogState);
}

std::string_view LocalAdNetworkSettings::Problem() const
{
    // The comparisons are negated so that NaN, for which every ordered comparison is false, is
    // rejected too.
    if (!(LatencySeconds >= 0.0f) || !(InitSeconds >= 0.0f) || !(RewardAfterDismissSeconds >= 0.0f))
        return "the ad network's latencies must be 0 seconds or more";
    // The two rates share one draw, so their sum is limited as well: 0.7 and 0.4 are each valid
    // but add up to 1.1 and are refused.
    if (!(NoFillRate >= 0.0f && ErrorRate >= 0.0f && NoFillRate + ErrorRate <= 1.0f))
        return "the ad network's no-fill and error rates must be between 0 and 1 and add up to at most 1";
    if (!(InterstitialSeconds >= 0.0f) || !(RewardedSeconds >= 0.0f))
        return "the ad network's play times must be 0 seconds or more";
    return {};
}

LocalAdNetworkSettings LocalAdNetworkChanges::AppliedTo(LocalAdNetworkSettings i_Settings) const
{
    // An option set to 0 still replaces the configured value, because only an unset optional falls
    // back. The result is not checked here; Problem does that.
    i_Settings.LatencySeconds = LatencySeconds.value_or(i_Settings.LatencySeconds);
    i_Settings.NoFillRate = NoFillRate.value_or(i_Settings.NoFillRate);
    i_Settings.ErrorRate = ErrorRate.value_or(i_Settings.ErrorRate);
    i_Settings.Seed = Seed.value_or(i_Settings.Seed);
    return i_Settings;
}

namespace
{
std::optional<LocalAdNetworkSettings>& Override()
{
    // Created on first use, so it is ready even for a call made while other static objects are
    // being initialised.
    static std::optional<LocalAdNetworkSettings> settings;
    return settings;
}
} // namespace

void SetLocalAdNetworkOverride(std::optional<LocalAdNetworkSettings> i_Settings)
{
    Override() = std::move(i_Settings);
}

const std::optional<LocalAdNetworkSettings>& LocalAdNetworkOverride()
{
    return Override();
}

LocalAdNetworkSettings CurrentLocalAdNetworkSettings()
{
    if (Override().has_value())
        return *Override();
    if (const LocalAdNetworkSettings* const configured =
            Lumo::Engine::ConfigAsset<LocalAdNetworkSettings>::Instance())
        return *configured;
    return {};
}

} // namespace OrvaneSDKSlim
