/*
 * Checks the values of the ad network options and stores them as overrides. Each parser reads into
 * a local first and writes its target only after the range test, so a refused value leaves the
 * earlier setting untouched.
 */
#include "app/cli/AdNetworkOptions.h"

#include <cmath>
#include <limits>

namespace Lumo::App::Sim
{

namespace
{
constexpr double k_MaximumLatencySeconds = 60.0;
}

CommandLineProblem ParseAdLatency(const std::string_view i_Value,
                                  OrvaneSDKSlim::LocalAdNetworkChanges& io_Changes)
{
    double seconds = 0.0;
    // NaN compares false with both limits, so without the isfinite test it would pass as a valid
    // latency.
    if (!ParseNumber(i_Value, seconds) || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > k_MaximumLatencySeconds)
        return fmt::format("--ad-latency needs a number of seconds from 0 to {}, not '{}'.",
                           k_MaximumLatencySeconds, i_Value);
    io_Changes.LatencySeconds = static_cast<float>(seconds);
    return std::nullopt;
}

CommandLineProblem ParseAdRate(const std::string_view i_Option, const std::string_view i_Value,
                               std::optional<float>& o_Rate)
{
    double rate = 0.0;
    if (!ParseNumber(i_Value, rate) || !std::isfinite(rate) || rate < 0.0 || rate > 1.0)
        return fmt::format("{} needs a share of loads from 0 to 1 (0.5 is half), not '{}'.", i_Option,
                           i_Value);
    o_Rate = static_cast<float>(rate);
    return std::nullopt;
}

CommandLineProblem ParseAdSeed(const std::string_view i_Value,
                               OrvaneSDKSlim::LocalAdNetworkChanges& io_Changes)
{
    std::int32_t seed = 0;
    if (CommandLineProblem problem = ParseWholeNumber<std::int32_t>(
            "--ad-seed", i_Value, 0, std::numeric_limits<std::int32_t>::max(), seed))
        return problem;
    io_Changes.Seed = seed;
    return std::nullopt;
}

} // namespace Lumo::App::Sim
