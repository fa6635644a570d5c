/*
 * Reads the arguments of the shot command into a ShotOptions and works out how many frames lead to
 * the chosen moment. ParseOptions handles each option by itself through the table;
 * ParseShotArguments then applies the rules that involve several options or a missing one. The
 * first problem found is returned as a sentence in place of the options.
 */
#include "app/shot/ShotOptions.h"

#include "app/cli/CommandLine.h"
#include "app/harness/SimBot.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Lumo::App::Sim
{

namespace
{
// An unknown name is refused with the list of the bots that exist.
CommandLineProblem ParseBot(const std::string_view i_Name, std::string& o_Bot)
{
    // Creating a bot is the test of the name; only the name is stored.
    if (SimBot::Create(i_Name) != nullptr)
    {
        o_Bot = std::string(i_Name);
        return std::nullopt;
    }
    const std::span<const std::string_view> bots = AvailableBots();
    return fmt::format("there is no bot named '{}' (available bots: {}).", i_Name,
                       bots.empty() ? std::string("none yet") : fmt::format("{}", fmt::join(bots, ", ")));
}

const OptionTable<ShotOptions>& Options()
{
    using Value = std::string_view;
    // Built on the first call and shared afterwards. The path options are only stored here,
    // without a look at whether the file or folder exists.
    static const OptionTable<ShotOptions> s_Options = {
        {{"--dummy-ads", &ShotOptions::DummyAds}},
        {
            {"--level", [](const Value i_Value, ShotOptions& io_Options)
             { return ParseLevelValue(i_Value, io_Options.Level); }},
            {"--level-file",
             [](const Value i_Value, ShotOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.LevelFile = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
            {"--at", [](const Value i_Value, ShotOptions& io_Options)
             { return ParseSecondsValue("--at", i_Value, io_Options.At); }},
            {"--script",
             [](const Value i_Value, ShotOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.Script = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
            {"--bot",
             [](const Value i_Value, ShotOptions& io_Options) { return ParseBot(i_Value, io_Options.Bot); }},
            {"--screen",
             [](const Value i_Value, ShotOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.Screen = std::string(i_Value);
                 return std::nullopt;
             }},
            {"--size", [](const Value i_Value, ShotOptions& io_Options)
             { return ParsePixelSize("--size", i_Value, io_Options.Size); }},
            {"--out",
             [](const Value i_Value, ShotOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.Out = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
            {"--data-dir",
             [](const Value i_Value, ShotOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.DataFolder = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
            {"--assets",
             [](const Value i_Value, ShotOptions& io_Options) -> CommandLineProblem
             {
                 io_Options.AssetsFolder = std::filesystem::path(i_Value);
                 return std::nullopt;
             }},
        }};
    return s_Options;
}
} // namespace

std::int64_t ShotOptions::FrameCount() const
{
    // Rounds up, so the picture is never taken before the asked moment: 30.2 frames become 31. The
    // small subtraction absorbs floating-point error, since a quotient of 30.0000000001 would
    // otherwise become 31 instead of 30. A time of 0 gives 0 frames.
    return static_cast<std::int64_t>(std::ceil(At / static_cast<double>(FrameTime) - 1e-9));
}

// Taken from SimBot itself, so the list in the refusal follows the bots it names.
std::span<const std::string_view> AvailableBots()
{
    return SimBot::Names();
}

std::variant<ShotOptions, std::string> ParseShotArguments(const std::span<const std::string_view> i_Arguments)
{
    ShotOptions options;
    if (CommandLineProblem problem = ParseOptions(i_Arguments, "shot", Options(), options))
        return *problem;
    // Both fields are optionals, so this sees whether each option was given, whatever its value.
    if (options.Level && options.LevelFile)
        return std::string("--level and --level-file both choose the level; give one of them.");
    // Tested before the extension, because an empty path has none and would get the less helpful
    // message about the file's ending.
    if (options.Out.empty())
        return std::string("--out FILE.png is needed: it says where the picture goes.");
    // The comparison is case-sensitive and looks at the last extension only: "a.b.png" passes,
    // "a.PNG" is refused. A bare ".png" is refused too, as a path counts that as a name without an
    // extension.
    if (options.Out.extension() != ".png")
        return fmt::format("--out names a PNG file ending in '.png', not '{}'.", options.Out.string());
    return options;
}

} // namespace Lumo::App::Sim
