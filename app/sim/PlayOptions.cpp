/*
 * Turns the arguments of `lumo play` into a PlayOptions, using a table that ties each option's
 * name to the field or function that takes its value.
 */
#include "app/sim/PlayOptions.h"

#include "app/sim/CommandLine.h"

namespace Lumo::App::Sim
{

namespace
{
const OptionTable<PlayOptions>& Options()
{
    using Value = std::string_view;
    // Built once, on the first call. The first list holds switches that set a bool; the second
    // holds options whose value goes through a function that returns nothing on success.
    static const OptionTable<PlayOptions> s_Options = {
        {{"--verbose", &PlayOptions::Verbose}},
        {
            {"--level", [](const Value i_Value, PlayOptions& io_Options)
             { return ParseLevelValue(i_Value, io_Options.Level); }},
            {"--size", [](const Value i_Value, PlayOptions& io_Options)
             { return ParsePixelSize("--size", i_Value, io_Options.Size); }},
            {"--data-dir",
             [](const Value i_Value, PlayOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.DataFolder = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
            {"--assets",
             [](const Value i_Value, PlayOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.AssetsFolder = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
        }};
    return s_Options;
}
} // namespace

std::variant<PlayOptions, std::string> ParsePlayArguments(const std::span<const std::string_view> i_Arguments)
{
    PlayOptions options;
    // An option that is not given keeps the default from PlayOptions.
    if (CommandLineProblem problem = ParseOptions(i_Arguments, "play", Options(), options))
        return *problem;
    return options;
}

} // namespace Lumo::App::Sim
