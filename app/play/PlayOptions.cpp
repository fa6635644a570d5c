/*
 * Reads the arguments of the play command into a PlayOptions. A table ties each option's name to a
 * field or to a small parser, and ParseOptions applies it to a struct that starts with the default
 * values. PlaySeed is a separate step, so an absent seed stays empty until the run asks for one.
 */
#include "app/play/PlayOptions.h"

#include "app/cli/AdNetworkOptions.h"
#include "app/cli/CommandLine.h"
#include "app/cli/RemoteConfigOption.h"

namespace Lumo::App::Sim
{

namespace
{
const OptionTable<PlayOptions>& Options()
{
    using Value = std::string_view;
    // Built once, on the first call. The lambda is there because the ad network's options must be
    // added to a table that can still change before it is stored as const.
    static const OptionTable<PlayOptions> s_Options = []
    {
        OptionTable<PlayOptions> table = {
            {{"--verbose", &PlayOptions::Verbose}, {"--dummy-ads", &PlayOptions::DummyAds}},
            {
                {"--level", [](const Value i_Value, PlayOptions& io_Options)
                 { return ParseLevelValue(i_Value, io_Options.Level); }},
                {"--seed",
                 [](const Value i_Value, PlayOptions& io_Options) -> CommandLineProblem
                 {
                     // Parsed into a plain number first, so Seed is set only by a valid value.
                     std::uint32_t seed = 0;
                     if (CommandLineProblem problem = ParseSeedValue(i_Value, seed))
                         return problem;
                     io_Options.Seed = seed;
                     return std::nullopt;
                 }},
                {"--size", [](const Value i_Value, PlayOptions& io_Options)
                 { return ParsePixelSize("--size", i_Value, io_Options.Size); }},
                {"--data-dir",
                 [](const Value i_Value, PlayOptions& io_Options) -> CommandLineProblem
                 {
                     io_Options.DataFolder = std::filesystem::path(i_Value);
                     return std::nullopt;
                 }},
                {"--remote-config", [](const Value i_Value, PlayOptions& io_Options)
                 { return ParseRemoteConfigValue(i_Value, io_Options.RemoteConfig); }},
                {"--assets",
                 [](const Value i_Value, PlayOptions& io_Options) -> CommandLineProblem
                 {
                     io_Options.AssetsFolder = std::filesystem::path(i_Value);
                     return std::nullopt;
                 }},
            }};
        AddAdNetworkOptions(table);
        return table;
    }();
    return s_Options;
}
} // namespace

std::variant<PlayOptions, std::string> ParsePlayArguments(const std::span<const std::string_view> i_Arguments)
{
    PlayOptions options;
    if (CommandLineProblem problem = ParseOptions(i_Arguments, "play", Options(), options))
        return *problem;
    return options;
}

// The optional is tested, not its value, so a given seed of 0 is used. Without one, ticks of
// 0x0000000500000003 fold to 3 ^ 5 = 6.
std::uint32_t PlaySeed(const std::optional<std::uint32_t> i_Given, const std::uint64_t i_ClockTicks)
{
    if (i_Given)
        return *i_Given;
    // Both halves count: the low bits change fastest, the high ones tell days apart.
    return static_cast<std::uint32_t>(i_ClockTicks ^ (i_ClockTicks >> 32));
}

} // namespace Lumo::App::Sim
