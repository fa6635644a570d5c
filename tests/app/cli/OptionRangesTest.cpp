// Every number on a command line has a range: values outside it are refused with one sentence
// instead of overflowing or running for ever.

#include "app/bench/BenchOptions.h"
#include "app/cli/CommandLine.h"
#include "app/play/PlayOptions.h"
#include "app/shot/ShotOptions.h"
#include "app/sim/SimRun.h"
#include "game/data/LevelData.h"
#include "game/data/WorldsData.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::HasSubstr;

// The problem a command's parser reports, or nothing when it accepts the arguments.
using Parser = std::function<std::optional<std::string>(std::vector<std::string_view>)>;

// Hides the options type behind one function type, so that parsers with different results fit into
// a single table. The parser is copied into the lambda, which may therefore outlive this call.
template <typename Options, typename Parse> Parser ProblemOf(Parse i_Parse)
{
    return [i_Parse](std::vector<std::string_view> i_Arguments) -> std::optional<std::string>
    {
        const std::variant<Options, std::string> parsed = i_Parse(i_Arguments);
        if (const std::string* const problem = std::get_if<std::string>(&parsed))
            return *problem;
        return std::nullopt;
    };
}

TEST(OptionRangesTest, NumbersOutsideTheirRangeAreRefusedWithOneSentence)
{
    const Parser sim = ProblemOf<SimOptions>(ParseSimArguments);
    const Parser shot = ProblemOf<ShotOptions>(ParseShotArguments);
    const Parser bench = ProblemOf<BenchOptions>(ParseBenchArguments);
    const Parser play = ProblemOf<PlayOptions>(ParsePlayArguments);
    struct Case
    {
        // Points at one of the parsers above, which are declared before the table and so outlive
        // it.
        const Parser* Parse;
        std::vector<std::string_view> Arguments;
        std::string_view Problem; // empty: accepted
    };
    // Limits are tried from both sides: level 1000000 is accepted and 1000001 is refused. Two
    // values can also be fine alone and too much together: 14400 seconds are 864000 frames at 60 a
    // second, but with a frame time of 0.001 they are 14400000, far over the 1000000 allowed.
    const Case cases[] = {
        {&sim, {"--level", "2147483647"}, "--level needs a level number from 1 to 1000000"},
        {&sim, {"--level", "1000000"}, ""},
        {&play, {"--level", "1000001"}, "--level needs a level number from 1 to 1000000"},
        {&shot, {"--out", "a.png", "--level", "99999999999"}, "--level needs a level number"},
        {&sim, {"--frames", "999999999999"}, "--frames needs a whole number from 0 to 1000000"},
        {&sim, {"--frames", "1000000"}, ""},
        {&sim, {"--seconds", "1e18"}, "--seconds needs a number of seconds from 0 to 14400"},
        {&sim, {"--seconds", "14400"}, ""},
        {&sim, {"--seconds", "14400", "--frame-time", "0.001"}, "more than the 1000000 frames"},
        {&sim, {"--levels", "1-2147483647"}, "at most 1000000"},
        {&shot, {"--out", "a.png", "--at", "1e12"}, "--at needs a number of seconds from 0 to 14400"},
        {&shot, {"--out", "a.png", "--at", "inf"}, "--at needs a number of seconds"},
        {&bench, {"--level", "1", "--rebuilds", "1e9"}, "--rebuilds needs a whole number from 1 to 1000"},
        {&bench,
         {"--level", "1", "--rebuilds", "1000000000"},
         "--rebuilds needs a whole number from 1 to 1000"},
        {&bench, {"--level", "1", "--rebuilds", "1000"}, ""},
        {&bench,
         {"--level", "1", "--frames", "999999999999"},
         "--frames needs a whole number from 1 to 1000000"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(fmt::format("{}", fmt::join(test.Arguments, " ")));
        const std::optional<std::string> problem = (*test.Parse)(test.Arguments);
        if (test.Problem.empty())
        {
            // The optional is read only if this check fails, and in that case it holds a problem.
            EXPECT_FALSE(problem) << *problem;
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_THAT(*problem, HasSubstr(test.Problem));
        // One sentence means here that the text has no line break and ends with a full stop.
        EXPECT_EQ(problem->find('\n'), std::string::npos);
        EXPECT_TRUE(problem->ends_with(".")) << *problem;
    }
}

// Level numbers up to the largest int map to a world whose range holds them, without overflow.
TEST(OptionRangesTest, WorldRangesHoldEveryLevelUpToTheLargestInt)
{
    // A single world of five levels is defined, so level 5 is its last and levels from 6 on lie
    // beyond the table, yet they still need a range.
    Game::Data::WorldsData worlds;
    Game::Data::WorldData first;
    first.SetLevels(std::vector<Game::Data::LevelObjectData>(5));
    worlds.Worlds() = {first};
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t level : {1, 5, 6, 9, 10, Game::Data::LevelData::LastLevel, largest - 1, largest})
    {
        SCOPED_TRACE(level);
        const std::int32_t start = worlds.GetWorldLevelStart(level);
        const std::int32_t finish = worlds.GetWorldLevelFinish(level);
        // Blocks of five that simply went on would put 2147483647 in a block ending at 2147483650.
        // That does not fit the type, and a finish that wrapped round to a negative number would
        // fail here.
        EXPECT_LE(start, level);
        EXPECT_GE(finish, level);
        // A range may be shorter than five levels, which leaves room for one that is cut off at
        // the largest int.
        EXPECT_LE(finish - start, 4);
    }
}

} // namespace
} // namespace Lumo::App::Sim::Tests
