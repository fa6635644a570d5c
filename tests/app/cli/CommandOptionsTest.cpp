/*
 * Checks how the command lines of shot and play turn into options, and how they are refused. The
 * parsers return a variant that holds either the options or a problem text, so each test first
 * asks which of the two it got and then reads it. Pixel sizes, which both commands take, are
 * tested directly through ParsePixelSize, which reports a problem and writes its result through a
 * reference. Refusals are matched by a part of their text, so the wording that users see is held
 * in place as well.
 */
#include "app/cli/CommandLine.h"
#include "app/play/PlayOptions.h"
#include "app/shot/ShotOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

using ::testing::HasSubstr;

TEST(PixelSizeTest, AcceptsWidthByHeightWithinTheLimits)
{
    struct Case
    {
        std::string_view Text;
        std::optional<glm::ivec2> Expected;
    };
    // Both ends of the range are allowed for a side: 16 and 8192 pass, 15 and 8193 do not. The
    // form is strict too, so a sign, a space, a fraction, a capital X or a third number is
    // refused, and 99999999999 is too large for a 32-bit integer.
    const Case cases[] = {
        {"540x960", glm::ivec2(540, 960)},
        {"16x16", glm::ivec2(16, 16)},
        {"8192x8192", glm::ivec2(8192, 8192)},
        {"1080x1920", glm::ivec2(1080, 1920)},
        {"", std::nullopt},
        {"540", std::nullopt},
        {"x960", std::nullopt},
        {"540x", std::nullopt},
        {"0x960", std::nullopt},
        {"-540x960", std::nullopt},
        {"540x-960", std::nullopt},
        {"15x960", std::nullopt},
        {"540x8193", std::nullopt},
        {"99999999999x960", std::nullopt},
        {"540x960x2", std::nullopt},
        {"540 x960", std::nullopt},
        {"540X960", std::nullopt},
        {"+540x960", std::nullopt},
        {"540.5x960", std::nullopt},
        {"axb", std::nullopt},
    };
    for (const Case& c : cases)
    {
        // No case expects 7x7, and 7 is below the smallest side, so any write shows. For
        // '540x8193', a parser that stored the width before checking the height would leave 540x7.
        glm::ivec2 size{7, 7};
        const CommandLineProblem problem = ParsePixelSize("--size", c.Text, size);
        if (c.Expected)
        {
            EXPECT_FALSE(problem) << c.Text << ": " << problem.value_or("");
            EXPECT_EQ(size, *c.Expected) << c.Text;
        }
        else
        {
            // ASSERT leaves the test here, because the next lines read the optional and it must
            // not be empty.
            ASSERT_TRUE(problem) << "'" << c.Text << "' was accepted";
            EXPECT_THAT(*problem, HasSubstr("--size needs WIDTHxHEIGHT"));
            EXPECT_THAT(*problem, HasSubstr(fmt::format("'{}'", c.Text)));
            EXPECT_EQ(size, glm::ivec2(7, 7)) << c.Text << ": a refused size must not be half-written";
        }
    }
}

// Taking a vector lets the tests write the arguments as a braced list. The views point at string
// literals, which live as long as the program.
std::variant<ShotOptions, std::string> Shot(std::vector<std::string_view> i_Arguments)
{
    return ParseShotArguments(i_Arguments);
}

std::variant<PlayOptions, std::string> Play(std::vector<std::string_view> i_Arguments)
{
    return ParsePlayArguments(i_Arguments);
}

TEST(ShotOptionsTest, ReadsEveryOptionAndDefaultsToARunningLevel)
{
    const auto defaults = Shot({"--out", "a.png"});
    // Reading the string from a variant that holds options would throw, but the streamed message
    // is evaluated only when the assertion has failed, and then the string is there.
    ASSERT_TRUE(std::holds_alternative<ShotOptions>(defaults)) << std::get<std::string>(defaults);
    const ShotOptions& plain = std::get<ShotOptions>(defaults);
    EXPECT_EQ(plain.Size, glm::ivec2(540, 960));
    EXPECT_DOUBLE_EQ(plain.At, ShotOptions::DefaultMoment);
    EXPECT_EQ(plain.FrameCount(), 90);
    EXPECT_FALSE(plain.Level);
    EXPECT_FALSE(plain.Script);

    // Both spellings, '--name=value' and '--name value', are mixed in one command line and must
    // give the same kind of result.
    const auto parsed = Shot({"--level=3", "--at", "0.5", "--script", "s.json", "--size", "270x480",
                              "--assets", "elsewhere", "--out=pictures/b.png"});
    ASSERT_TRUE(std::holds_alternative<ShotOptions>(parsed)) << std::get<std::string>(parsed);
    const ShotOptions& options = std::get<ShotOptions>(parsed);
    EXPECT_EQ(options.Level, 3);
    // Half a second at 60 frames a second makes 30 frames.
    EXPECT_EQ(options.FrameCount(), 30);
    EXPECT_EQ(options.Script, std::filesystem::path("s.json"));
    EXPECT_EQ(options.Size, glm::ivec2(270, 480));
    EXPECT_EQ(options.AssetsFolder, std::filesystem::path("elsewhere"));
    EXPECT_EQ(options.Out, std::filesystem::path("pictures/b.png"));
    // Zero is the lower end of the range and a valid moment: no frame is played before the
    // picture. A refusal would make std::get throw and fail the test.
    EXPECT_EQ(std::get<ShotOptions>(Shot({"--at", "0", "--out", "a.png"})).FrameCount(), 0);
}

TEST(ShotOptionsTest, RefusesBadCommandLinesInOneSentence)
{
    struct Case
    {
        std::vector<std::string_view> Arguments;
        std::string_view Expected;
    };
    // Cases whose mistake lies elsewhere still give a valid --out, so that the complaint about a
    // missing one cannot hide the message under test. An option at the end of the line and one
    // with nothing after the equals sign are refused alike.
    const Case cases[] = {
        {{}, "--out FILE.png is needed"},
        {{"--out", "a.jpg"}, "ending in '.png', not 'a.jpg'"},
        {{"--out", "a.png", "--bot", "Sniper"},
         "there is no bot named 'Sniper' (available bots: aim, idle, player)."},
        {{"--out", "a.png", "--at", "-1"}, "--at needs a number of seconds from 0 to 14400, not '-1'."},
        {{"--out", "a.png", "--at", "nan"}, "--at needs a number of seconds"},
        {{"--out", "a.png", "--size", "0x0"}, "--size needs WIDTHxHEIGHT"},
        {{"--out", "a.png", "--level", "0"}, "--level needs a level number from 1 to 1000000, not '0'."},
        {{"--out", "a.png", "--out", "b.png"}, "--out is given twice."},
        {{"--out"}, "--out needs a value."},
        {{"--out="}, "--out needs a value."},
        {{"--out", "a.png", "--frames", "3"}, "'--frames' is not an option of shot."},
        {{"--out", "a.png", "--level", "2", "--level-file", "l.json"}, "give one of them."},
    };
    for (const Case& c : cases)
    {
        const auto parsed = Shot(c.Arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.Expected;
        EXPECT_THAT(std::get<std::string>(parsed), HasSubstr(c.Expected));
    }
    // Begin and end come from two calls, so AvailableBots has to refer to the same list each time.
    // ElementsAre checks the order as well, which is the order that the refusal above prints.
    EXPECT_THAT(std::vector<std::string_view>(AvailableBots().begin(), AvailableBots().end()),
                ::testing::ElementsAre("aim", "idle", "player"));
    const auto withBot = Shot({"--out", "a.png", "--bot", "idle"});
    ASSERT_TRUE(std::holds_alternative<ShotOptions>(withBot));
    EXPECT_EQ(std::get<ShotOptions>(withBot).Bot, "idle");
}

TEST(PlayOptionsTest, ReadsEveryOptionAndRefusesBadOnes)
{
    // The result of Play is a temporary here, so the options are taken by value; a reference into
    // it would dangle after this line.
    const PlayOptions plain = std::get<PlayOptions>(Play({}));
    EXPECT_EQ(plain.Size, glm::ivec2(540, 960));
    EXPECT_FALSE(plain.DataFolder) << "the player's own folder unless told otherwise";
    EXPECT_FALSE(plain.Verbose);

    const auto parsed = Play({"--level", "2", "--size", "720x1280", "--data-dir", "/tmp/x", "--verbose"});
    ASSERT_TRUE(std::holds_alternative<PlayOptions>(parsed)) << std::get<std::string>(parsed);
    const PlayOptions& options = std::get<PlayOptions>(parsed);
    EXPECT_EQ(options.Level, 2);
    EXPECT_EQ(options.Size, glm::ivec2(720, 1280));
    EXPECT_EQ(options.DataFolder, std::filesystem::path("/tmp/x"));
    EXPECT_TRUE(options.Verbose);

    // The table covers a switch that is given a value, a malformed size, an option that belongs to
    // shot and an option whose value is left out.
    const std::pair<std::vector<std::string_view>, std::string_view> bad[] = {
        {{"--verbose=yes"}, "--verbose takes no value."},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
        {{"--out", "a.png"}, "'--out' is not an option of play."},
        {{"--data-dir"}, "--data-dir needs a value."},
    };
    for (const auto& [arguments, expected] : bad)
    {
        const auto refused = Play(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << expected;
        EXPECT_THAT(std::get<std::string>(refused), HasSubstr(expected));
    }
}

} // namespace
} // namespace Lumo::App::Sim::Tests
