/*
 * Feeds argument lists to ParseBenchArguments and checks which alternative of the variant comes
 * back: the filled options or a message for the user. One test walks through accepted command
 * lines, from the defaults to level ranges; the other is a table of rejected ones, each with a
 * piece of the message it must produce. Both assert the alternative before they read it, since
 * std::get throws on the wrong one.
 */
#include "app/bench/BenchOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::HasSubstr;

// Naming the vector type here lets the tests pass a plain braced list of literals.
std::variant<BenchOptions, std::string> Parse(const std::vector<std::string_view>& i_Arguments)
{
    return ParseBenchArguments(i_Arguments);
}

TEST(BenchOptionsTest, DefaultsAndEveryOption)
{
    const auto defaults = Parse({"--level", "3"});
    // The streamed message is evaluated only when the assertion fails, which is when the variant
    // does hold the error text.
    ASSERT_TRUE(std::holds_alternative<BenchOptions>(defaults)) << std::get<std::string>(defaults);
    const BenchOptions& plain = std::get<BenchOptions>(defaults);
    EXPECT_EQ(plain.Level, 3);
    EXPECT_FALSE(plain.LevelFile);
    // Frames and rebuilds are compared with the constants, so their defaults can change without an
    // edit here; the bot, the seed and the assets folder are pinned to literals.
    EXPECT_EQ(plain.Frames, BenchOptions::DefaultFrames);
    EXPECT_EQ(plain.Bot, "aim");
    EXPECT_EQ(plain.Seed, 1u);
    EXPECT_EQ(plain.Rebuilds, BenchOptions::DefaultRebuilds);
    EXPECT_FALSE(plain.Json);
    EXPECT_FALSE(plain.RenderSize);
    EXPECT_EQ(plain.AssetsFolder, "assets");

    // Mixes the --frames=90 form with the form that gives the value as the next argument. The seed
    // is 2^32 - 1, the largest 32-bit unsigned value, which a signed 32-bit parse would refuse or
    // change.
    const auto all =
        Parse({"--level-file", "bench/levels/Busiest.json", "--frames=90", "--bot", "idle", "--seed",
               "4294967295", "--rebuilds", "2", "--json", "--assets", "/tmp/a", "--render", "540x960"});
    ASSERT_TRUE(std::holds_alternative<BenchOptions>(all)) << std::get<std::string>(all);
    const BenchOptions& options = std::get<BenchOptions>(all);
    // Naming a level file leaves the level number empty, so code using the options can tell which
    // of them was given.
    EXPECT_FALSE(options.Level);
    EXPECT_EQ(options.LevelFile, "bench/levels/Busiest.json");
    EXPECT_EQ(options.Frames, 90);
    EXPECT_EQ(options.Bot, "idle");
    EXPECT_EQ(options.Seed, 4294967295u);
    EXPECT_EQ(options.Rebuilds, 2);
    EXPECT_TRUE(options.Json);
    EXPECT_EQ(options.AssetsFolder, "/tmp/a");
    EXPECT_EQ(options.RenderSize, glm::ivec2(540, 960));

    // A single number counts as a range of one level: "7" gives First 7 and Last 7.
    for (const auto& [text, first, last] : {std::tuple{"2-30", 2, 30}, std::tuple{"7", 7, 7}})
    {
        const auto range = Parse({"--levels", text});
        ASSERT_TRUE(std::holds_alternative<BenchOptions>(range)) << std::get<std::string>(range);
        const BenchOptions& levels = std::get<BenchOptions>(range);
        ASSERT_TRUE(levels.Levels) << text;
        EXPECT_EQ(levels.Levels->First, first);
        EXPECT_EQ(levels.Levels->Last, last);
        EXPECT_FALSE(levels.Level);
    }
}

TEST(BenchOptionsTest, BadCommandLinesAreNamedInOneSentence)
{
    // Cases that are not about choosing a level carry --level 1, so that a missing level is not
    // the problem reported. Zero lies just below the lowest level and frame count allowed, and
    // "12x" shows that digits followed by other text are refused, not read as 12.
    const struct
    {
        std::vector<std::string_view> Arguments;
        std::string_view Problem;
    } cases[] = {
        {{}, "--level N, --levels A-B or --level-file FILE"},
        {{"--frames", "10"}, "--level N, --levels A-B or --level-file FILE"},
        {{"--levels", "1-2", "--level", "3"}, "give one of them"},
        {{"--levels", "3-2"}, "--levels needs a range of levels like 1-3"},
        {{"--levels", "1-"}, "--levels needs a range of levels like 1-3"},
        {{"--level", "2", "--level-file", "x.json"}, "give one of them"},
        {{"--level", "0"}, "--level needs a level number from 1 to 1000000, not '0'"},
        {{"--level", "1", "--frames", "0"}, "--frames needs a whole number from 1 to 1000000, not '0'"},
        {{"--level", "1", "--frames", "12x"}, "--frames needs a whole number from 1 to 1000000, not '12x'"},
        {{"--level", "1", "--rebuilds", "-1"}, "--rebuilds needs a whole number from 1 to 1000, not '-1'"},
        {{"--level", "1", "--bot", "clever"},
         "there is no bot named 'clever' (available bots: aim, idle, player)"},
        {{"--level", "1", "--seed", "-3"}, "--seed needs a whole number"},
        {{"--level", "1", "--render", "540"}, "--render needs WIDTHxHEIGHT in pixels"},
        {{"--level", "1", "--render", "8x8"}, "--render needs WIDTHxHEIGHT in pixels"},
        {{"--level", "1", "--level", "2"}, "--level is given twice"},
        {{"--level", "1", "--json=yes"}, "--json takes no value"},
        {{"--level", "1", "--frames"}, "--frames needs a value"},
        {{"--level", "1", "--script", "a.json"}, "'--script' is not an option of bench"},
    };
    for (const auto& item : cases)
    {
        const auto parsed = Parse(item.Arguments);
        // If a bad command line is accepted there is no message to print, so the expected one
        // identifies the case.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << item.Problem;
        const std::string& problem = std::get<std::string>(parsed);
        EXPECT_THAT(problem, HasSubstr(item.Problem));
        EXPECT_EQ(problem.back(), '.') << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
}

} // namespace
} // namespace Lumo::App::Sim::Tests
