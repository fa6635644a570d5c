/*
 * Parses the values that several subcommands share. A parser returns nothing on success and one
 * sentence naming the option and the refused text on failure. ParseNumber accepts a text only when
 * all of it is the number, so trailing characters are refused without a check of their own.
 */
#include "app/cli/CommandLine.h"

#include <cmath>

namespace Lumo::App::Sim
{

// Zero and negative numbers parse well but fail the lower limit, so o_Level is set only to a level
// in range.
CommandLineProblem ParseLevelValue(const std::string_view i_Value, std::optional<std::int32_t>& o_Level)
{
    std::int32_t level = 0;
    if (!ParseNumber(i_Value, level) || level < 1 || level > MaximumLevel)
        return fmt::format("--level needs a level number from 1 to {}, not '{}'.", MaximumLevel, i_Value);
    o_Level = level;
    return std::nullopt;
}

CommandLineProblem ParseLevelRangeValue(const std::string_view i_Value, std::int32_t& o_First,
                                        std::int32_t& o_Last)
{
    const std::size_t dash = i_Value.find('-');
    const std::string_view first = i_Value.substr(0, dash);
    // "1-3" splits into "1" and "3". Without a dash, substr up to npos keeps the whole text, so
    // "5" serves as both ends and gives the range 5 to 5. "-3" leaves the first part empty, and
    // "1-2-3" leaves "2-3" as the last; neither is a number.
    const std::string_view last = dash == std::string_view::npos ? first : i_Value.substr(dash + 1);
    std::int32_t firstLevel = 0;
    std::int32_t lastLevel = 0;
    // Three comparisons are enough to bound both ends: first is at least 1, last is not below
    // first, and last is at most MaximumLevel. The outputs are written together afterwards, so a
    // refused range never changes just one of them.
    if (!ParseNumber(first, firstLevel) || !ParseNumber(last, lastLevel) || firstLevel < 1 ||
        lastLevel < firstLevel || lastLevel > MaximumLevel)
        return fmt::format("--levels needs a range of levels like 1-3 (first at least 1, last not below it "
                           "and at most {}), not '{}'.",
                           MaximumLevel, i_Value);
    o_First = firstLevel;
    o_Last = lastLevel;
    return std::nullopt;
}

CommandLineProblem ParseSeedValue(const std::string_view i_Value, std::uint32_t& o_Seed)
{
    if (!ParseNumber(i_Value, o_Seed))
        return fmt::format("--seed needs a whole number from 0 to 4294967295, not '{}'.", i_Value);
    return std::nullopt;
}

CommandLineProblem ParseSecondsValue(const std::string_view i_Option, const std::string_view i_Value,
                                     double& o_Seconds)
{
    double seconds = 0.0;
    if (!ParseNumber(i_Value, seconds) || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > MaximumSeconds)
        return fmt::format("{} needs a number of seconds from 0 to {}, not '{}'.", i_Option, MaximumSeconds,
                           i_Value);
    o_Seconds = seconds;
    return std::nullopt;
}

CommandLineProblem ParsePixelSize(const std::string_view i_Option, const std::string_view i_Value,
                                  glm::ivec2& o_Size)
{
    const auto problem = [&]
    {
        return fmt::format("{} needs WIDTHxHEIGHT in pixels, each from {} to {} (like 540x960), not '{}'.",
                           i_Option, MinimumPixelSide, MaximumPixelSide, i_Value);
    };
    const std::size_t cross = i_Value.find('x');
    if (cross == std::string_view::npos)
        return problem();
    glm::ivec2 size{0};
    // "540x960" is cut at the first x into 540 and 960. In "540x960x2" the second part is "960x2",
    // which is not a number.
    if (!ParseNumber(i_Value.substr(0, cross), size.x) || !ParseNumber(i_Value.substr(cross + 1), size.y))
        return problem();
    const auto fits = [](const int i_Side)
    { return i_Side >= MinimumPixelSide && i_Side <= MaximumPixelSide; };
    if (!fits(size.x) || !fits(size.y))
        return problem();
    o_Size = size;
    return std::nullopt;
}

} // namespace Lumo::App::Sim
