#pragma once
// The local ad network's options, shared by `lumo sim` and `lumo play`: each changes one value of
// the development configuration (config/LocalAdNetwork.json) for the run.
//   --ad-latency SECONDS   seconds from a load request to its answer (0 to 60)
//   --ad-no-fill RATE      share of loads that find no ad (0 to 1)
//   --ad-error RATE        share of loads that fail with the configured error code (0 to 1)
//   --ad-seed N            seed of the fill and error draws (0 to 2147483647)
// The two rates may add up to at most 1; the session refuses more in one sentence.

#include "app/cli/CommandLine.h"
#include "framework/ads/local/LocalAdNetworkSettings.h"

#include <string_view>

namespace Lumo::App::Sim
{

CommandLineProblem ParseAdLatency(std::string_view i_Value, OrvaneSDKSlim::LocalAdNetworkChanges& io_Changes);
CommandLineProblem ParseAdRate(std::string_view i_Option, std::string_view i_Value,
                               std::optional<float>& o_Rate);
CommandLineProblem ParseAdSeed(std::string_view i_Value, OrvaneSDKSlim::LocalAdNetworkChanges& io_Changes);

// Adds the four options to a command's table; Options holds the changes in its AdNetwork field.
template <typename Options> void AddAdNetworkOptions(OptionTable<Options>& io_Table)
{
    io_Table.Values.emplace("--ad-latency", [](const std::string_view i_Value, Options& io_Options)
                            { return ParseAdLatency(i_Value, io_Options.AdNetwork); });
    io_Table.Values.emplace("--ad-no-fill",
                            [](const std::string_view i_Value, Options& io_Options) {
                                return ParseAdRate("--ad-no-fill", i_Value, io_Options.AdNetwork.NoFillRate);
                            });
    io_Table.Values.emplace("--ad-error", [](const std::string_view i_Value, Options& io_Options)
                            { return ParseAdRate("--ad-error", i_Value, io_Options.AdNetwork.ErrorRate); });
    io_Table.Values.emplace("--ad-seed", [](const std::string_view i_Value, Options& io_Options)
                            { return ParseAdSeed(i_Value, io_Options.AdNetwork); });
}

} // namespace Lumo::App::Sim
