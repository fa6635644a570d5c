/*
 * Turns the arguments of `lumo bench` into a BenchOptions, starting from the defaults in that
 * struct. A table ties option names to members or small parsers, ParseOptions works through the
 * arguments with it, and a parser either writes its value or hands back a problem sentence. Once
 * the table has done its part, a final check sees to it that the level was chosen in one way.
 */
#include "app/bench/BenchOptions.h"

#include "app/cli/CommandLine.h"
#include "app/harness/SimBot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Lumo::App::Sim
{

namespace
{
// Rebuilding a level takes a few milliseconds; a thousand rebuilds measure it well enough.
constexpr std::int32_t MaximumRebuilds = 1000;

// Creating a bot serves as the test of its name. The bot is dropped at once; just the name is
// kept, and RunBench creates the one that plays, with the seed.
CommandLineProblem ParseBot(const std::string_view i_Value, BenchOptions& io_Options)
{
    if (SimBot::Create(i_Value) == nullptr)
        return fmt::format("there is no bot named '{}' (available bots: {}).", i_Value,
                           fmt::join(SimBot::Names(), ", "));
    io_Options.Bot = std::string(i_Value);
    return std::nullopt;
}

const OptionTable<BenchOptions>& Options()
{
    // Built on the first call and shared by later ones. The first list holds flags, tied straight
    // to bool members; the second holds options whose value goes through a function.
    static const OptionTable<BenchOptions> s_Options = {
        {{"--json", &BenchOptions::Json}, {"--dummy-ads", &BenchOptions::DummyAds}},
        {
            {"--level", [](const std::string_view i_Value, BenchOptions& io_Options)
             { return ParseLevelValue(i_Value, io_Options.Level); }},
            {"--levels",
             [](const std::string_view i_Value, BenchOptions& io_Options)
             {
                 // Parsed into a local range first, so a value that fails leaves Levels unset and
                 // not half filled.
                 BenchOptions::LevelRange range;
                 CommandLineProblem problem = ParseLevelRangeValue(i_Value, range.First, range.Last);
                 if (!problem)
                     io_Options.Levels = range;
                 return problem;
             }},
            {"--level-file",
             [](const std::string_view i_Value, BenchOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.LevelFile = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
            {"--frames",
             [](const std::string_view i_Value, BenchOptions& io_Options) {
                 // The lower bound of 1 means a finished run has at least one played frame to take
                 // its figures from.
                 return ParseWholeNumber<std::int64_t>("--frames", i_Value, 1, MaximumFrames,
                                                       io_Options.Frames);
             }},
            {"--rebuilds",
             [](const std::string_view i_Value, BenchOptions& io_Options) {
                 return ParseWholeNumber<std::int32_t>("--rebuilds", i_Value, 1, MaximumRebuilds,
                                                       io_Options.Rebuilds);
             }},
            {"--render",
             [](const std::string_view i_Value, BenchOptions& io_Options) -> CommandLineProblem
             {
                 glm::ivec2 size{};
                 if (CommandLineProblem problem = ParsePixelSize("--render", i_Value, size))
                     return problem;
                 // RenderSize is set after the size has parsed; left empty, it means no drawing
                 // was asked for.
                 io_Options.RenderSize = size;
                 return std::nullopt;
             }},
            {"--bot", ParseBot},
            {"--seed", [](const std::string_view i_Value, BenchOptions& io_Options)
             { return ParseSeedValue(i_Value, io_Options.Seed); }},
            {"--assets",
             [](const std::string_view i_Value, BenchOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.AssetsFolder = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
        }};
    return s_Options;
}
} // namespace

std::variant<BenchOptions, std::string>
ParseBenchArguments(const std::span<const std::string_view> i_Arguments)
{
    BenchOptions options;
    if (CommandLineProblem problem = ParseOptions(i_Arguments, "bench", Options(), options))
        return *problem;
    // Level, LevelFile and Levels are optionals without defaults, so a set one was given by the
    // user. `--level 3 --levels 1-5` counts 2 and is refused below.
    const int choices = (options.Level ? 1 : 0) + (options.LevelFile ? 1 : 0) + (options.Levels ? 1 : 0);
    if (choices > 1)
        return std::string("--level, --levels and --level-file all choose the level; give one of them.");
    if (choices == 0)
        return std::string(
            "the level to play is missing: give --level N, --levels A-B or --level-file FILE.");
    // Here one of the three is set. After `--levels` both Level and LevelFile are empty, and
    // RunBench reads Level when there is no file, so a caller has to fill in Level for the runs of
    // a range.
    return options;
}

} // namespace Lumo::App::Sim
