#pragma once
// The command-line grammar the `lumo` subcommands share: options "--name value" or "--name=value",
// each at most once, flags without a value, and for the commands that take them, plain arguments
// (files) in between. Each subcommand lists its options in a table of
// parsers that write into its own options record; the value parsers of common options (level,
// seed, seconds, pixel sizes) live here so that every subcommand words its errors alike.

#include "engine/core/FromChars.h"
#include "game/data/LevelData.h"

#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Lumo::App::Sim
{

// A problem with the command line, in one sentence; nothing when all is well.
using CommandLineProblem = std::optional<std::string>;

template <typename Options> struct OptionTable
{
    using ValueParser = std::function<CommandLineProblem(std::string_view, Options&)>;

    std::map<std::string_view, bool Options::*> Flags;
    std::map<std::string_view, ValueParser> Values;
    ValueParser Plain{}; // for arguments that are not options; without it they are refused
};

// The whole text must be the number.
template <typename T> bool ParseNumber(const std::string_view i_Text, T& o_Value)
{
    const char* const end = i_Text.data() + i_Text.size();
    const auto [next, error] = Engine::FromChars(i_Text.data(), end, o_Value);
    return error == std::errc{} && next == end;
}

// Reads every argument through the table; the first problem stops it.
template <typename Options>
CommandLineProblem ParseOptions(const std::span<const std::string_view> i_Arguments,
                                const std::string_view i_Command, const OptionTable<Options>& i_Table,
                                Options& io_Options)
{
    std::map<std::string_view, bool> seen;
    for (std::size_t i = 0; i < i_Arguments.size(); ++i)
    {
        std::string_view option = i_Arguments[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string_view::npos)
        {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (const auto flag = i_Table.Flags.find(option); flag != i_Table.Flags.end())
        {
            if (value)
                return fmt::format("{} takes no value.", option);
            io_Options.*(flag->second) = true;
            continue;
        }
        if (!option.starts_with("--") && i_Table.Plain)
        {
            if (CommandLineProblem problem = i_Table.Plain(option, io_Options))
                return problem;
            continue;
        }
        const auto parser = i_Table.Values.find(option);
        if (parser == i_Table.Values.end())
            return fmt::format("'{}' is not an option of {}.", i_Arguments[i], i_Command);
        if (seen[option])
            return fmt::format("{} is given twice.", option);
        seen[option] = true;
        if (!value)
        {
            if (i + 1 == i_Arguments.size())
                return fmt::format("{} needs a value.", option);
            value = i_Arguments[++i];
        }
        if (value->empty())
            return fmt::format("{} needs a value.", option);
        if (CommandLineProblem problem = parser->second(*value, io_Options))
            return problem;
    }
    return std::nullopt;
}

// The ranges of the options: every number on a command line has one, so that no value overflows
// the arithmetic it feeds or runs for ever.
// The highest level number an option names (the game's own last level).
inline constexpr std::int32_t MaximumLevel = Game::Data::LevelData::LastLevel;
// The most frames one run plays: about 4.6 hours of game at 60 frames a second.
inline constexpr std::int64_t MaximumFrames = 1'000'000;
// The longest simulated time an option asks for: 4 hours.
inline constexpr double MaximumSeconds = 4.0 * 60.0 * 60.0;

// A whole number from i_Minimum to i_Maximum, for the option named.
template <typename T>
CommandLineProblem ParseWholeNumber(const std::string_view i_Option, const std::string_view i_Value,
                                    const T i_Minimum, const T i_Maximum, T& o_Value)
{
    T value{};
    if (!ParseNumber(i_Value, value) || value < i_Minimum || value > i_Maximum)
        return fmt::format("{} needs a whole number from {} to {}, not '{}'.", i_Option, i_Minimum, i_Maximum,
                           i_Value);
    o_Value = value;
    return std::nullopt;
}

// --level: a level number from 1 to MaximumLevel.
CommandLineProblem ParseLevelValue(std::string_view i_Value, std::optional<std::int32_t>& o_Level);
// --levels: a range of levels "A-B" (or the one level "A"), 1 <= A <= B <= MaximumLevel.
CommandLineProblem ParseLevelRangeValue(std::string_view i_Value, std::int32_t& o_First,
                                        std::int32_t& o_Last);
// --seed: any 32-bit unsigned number.
CommandLineProblem ParseSeedValue(std::string_view i_Value, std::uint32_t& o_Seed);
// A number of seconds from 0 to MaximumSeconds, for the option named.
CommandLineProblem ParseSecondsValue(std::string_view i_Option, std::string_view i_Value, double& o_Seconds);

// Sides of a picture or window that the commands accept: large enough to show the interface,
// small enough for any OpenGL 3.3 implementation's framebuffers.
inline constexpr int MinimumPixelSide = 16;
inline constexpr int MaximumPixelSide = 8192;
// "WIDTHxHEIGHT" in pixels ("540x960"), each side within the limits above, for the option named.
CommandLineProblem ParsePixelSize(std::string_view i_Option, std::string_view i_Value, glm::ivec2& o_Size);

} // namespace Lumo::App::Sim
