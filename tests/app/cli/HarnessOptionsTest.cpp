/*
 * Checks the options that several commands share: the dummy ads switch, the remote configuration,
 * the local ad network, level ranges and the seed. The same arguments are mostly handed to more
 * than one parser, so that a command which drifts from the others is noticed. Each parser returns
 * either its options or a problem text, and the tests check which one they hold before they read
 * it. The seed test also calls PlaySeed directly with made-up clock ticks, which keeps it
 * independent of the real time.
 */
#include "app/bench/BenchOptions.h"
#include "app/play/PlayOptions.h"
#include "app/shot/ShotOptions.h"
#include "app/sim/SimRun.h"
#include "tests/TemporaryFolder.h"

#include <fmt/ranges.h>
#include <fstream>
#include <gmock/gmock.h>
#include <string_view>
#include <variant>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

using ::testing::HasSubstr;
using Arguments = std::vector<std::string_view>;

// Options is named by the caller, while the parser's type is deduced. A refused command line is
// recorded as a failure and then returns false instead of throwing from std::get, so the remaining
// checks still run. The recorded failure matters where false is the expected answer, since a
// refusal would otherwise pass for a switch that is off.
template <typename Options, typename Parse> bool DummyAdsOf(Parse i_Parse, const Arguments& i_Arguments)
{
    const auto parsed = i_Parse(i_Arguments);
    EXPECT_TRUE(std::holds_alternative<Options>(parsed)) << fmt::format("{}", fmt::join(i_Arguments, " "));
    return std::holds_alternative<Options>(parsed) && std::get<Options>(parsed).DummyAds;
}

// The development switch is the same word for every command that boots the game, and off unless given.
TEST(HarnessOptionsTest, EveryCommandThatBootsTheGameTakesDummyAds)
{
    EXPECT_TRUE(DummyAdsOf<SimOptions>(ParseSimArguments, {"--dummy-ads"}));
    EXPECT_FALSE(DummyAdsOf<SimOptions>(ParseSimArguments, {}));
    // Shot refuses to run without --out, so it is given both times and the switch is the one
    // difference between the two calls.
    EXPECT_TRUE(DummyAdsOf<ShotOptions>(ParseShotArguments, {"--out", "a.png", "--dummy-ads"}));
    EXPECT_FALSE(DummyAdsOf<ShotOptions>(ParseShotArguments, {"--out", "a.png"}));
    EXPECT_TRUE(DummyAdsOf<PlayOptions>(ParsePlayArguments, {"--dummy-ads"}));
    EXPECT_FALSE(DummyAdsOf<PlayOptions>(ParsePlayArguments, {}));
    EXPECT_TRUE(DummyAdsOf<BenchOptions>(ParseBenchArguments, {"--level", "1", "--dummy-ads"}));
    EXPECT_FALSE(DummyAdsOf<BenchOptions>(ParseBenchArguments, {"--level", "1"}));
}

// The remote configuration comes from a web address or an existing file, for a headless run and a
// windowed one alike; anything else is refused with the option's name.
TEST(HarnessOptionsTest, RemoteConfigTakesAnAddressOrAnExistingFile)
{
    const Lumo::Testing::TemporaryFolder folder("lumo-remote-option");
    const std::string document = (folder.Path() / "remote.json").string();
    // The file has to exist before the first parse. The temporary stream creates, writes and
    // closes it within this statement.
    std::ofstream(document) << "{}";
    for (const std::string& accepted : {std::string("http://127.0.0.1:8080/remote.json"),
                                        std::string("https://example.org/remote.json"), document})
    {
        const auto sim = ParseSimArguments(Arguments{"--remote-config", accepted});
        ASSERT_TRUE(std::holds_alternative<SimOptions>(sim)) << std::get<std::string>(sim);
        EXPECT_EQ(std::get<SimOptions>(sim).RemoteConfig, accepted);
        const auto play = ParsePlayArguments(Arguments{"--remote-config", accepted});
        ASSERT_TRUE(std::holds_alternative<PlayOptions>(play)) << std::get<std::string>(play);
        EXPECT_EQ(std::get<PlayOptions>(play).RemoteConfig, accepted);
    }
    // An empty text stands for an option that was not given.
    EXPECT_TRUE(std::get<SimOptions>(ParseSimArguments(Arguments{})).RemoteConfig.empty());
    // The second value is a folder that does exist, so checking for existence alone would not be
    // enough: the path has to be a file. The third has the form of an address but a scheme that is
    // not taken.
    for (const std::string& refused : {(folder.Path() / "missing.json").string(), folder.Path().string(),
                                       std::string("ftp://host/remote.json")})
    {
        const auto sim = ParseSimArguments(Arguments{"--remote-config", refused});
        ASSERT_TRUE(std::holds_alternative<std::string>(sim)) << refused;
        EXPECT_THAT(std::get<std::string>(sim), HasSubstr("--remote-config needs"));
        EXPECT_TRUE(
            std::holds_alternative<std::string>(ParsePlayArguments(Arguments{"--remote-config", refused})));
    }
}

// The local ad network's options change only what they name, for sim and play alike; values out of
// their ranges are refused with the option's name.
TEST(HarnessOptionsTest, AdNetworkOptionsChangeWhatTheyNameWithinTheirRanges)
{
    // The error rate is left out on purpose, to show below that an option which is not named stays
    // without a value.
    const Arguments given{"--ad-latency", "0.25", "--ad-no-fill", "0.5", "--ad-seed", "42"};
    const auto sim = ParseSimArguments(given);
    ASSERT_TRUE(std::holds_alternative<SimOptions>(sim)) << std::get<std::string>(sim);
    const OrvaneSDKSlim::LocalAdNetworkChanges& changes = std::get<SimOptions>(sim).AdNetwork;
    // 0.25 and 0.5 are exact in binary floating point, so comparing them for equality is sound.
    EXPECT_EQ(changes.LatencySeconds, 0.25f);
    EXPECT_EQ(changes.NoFillRate, 0.5f);
    EXPECT_FALSE(changes.ErrorRate.has_value());
    EXPECT_EQ(changes.Seed, 42);
    // Applying the changes to default settings shows what an unnamed option ends up as: it keeps
    // the value it had. The rewarded length is compared with a fresh default, so a new default
    // does not break this test.
    const OrvaneSDKSlim::LocalAdNetworkSettings applied = changes.AppliedTo({});
    EXPECT_EQ(applied.ErrorRate, 0.0f);
    EXPECT_EQ(applied.RewardedSeconds, OrvaneSDKSlim::LocalAdNetworkSettings{}.RewardedSeconds);
    const auto play = ParsePlayArguments(given);
    ASSERT_TRUE(std::holds_alternative<PlayOptions>(play));
    EXPECT_EQ(std::get<PlayOptions>(play).AdNetwork.Seed, 42);
    EXPECT_FALSE(std::get<SimOptions>(ParseSimArguments(Arguments{})).AdNetwork.Any());

    // A latency of 61 and a rate of 1.5 lie above their ranges, and -1 and -3 lie below. NaN
    // compares false with every bound, so a check that merely looks for values too low or too high
    // would let it through.
    const struct
    {
        Arguments Given;
        const char* Named;
    } refused[] = {{{"--ad-latency", "-1"}, "--ad-latency"},  {{"--ad-latency", "61"}, "--ad-latency"},
                   {{"--ad-no-fill", "1.5"}, "--ad-no-fill"}, {{"--ad-error", "nan"}, "--ad-error"},
                   {{"--ad-seed", "-3"}, "--ad-seed"},        {{"--ad-seed", "x"}, "--ad-seed"}};
    for (const auto& c : refused)
    {
        const auto parsed = ParseSimArguments(c.Given);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.Named;
        EXPECT_THAT(std::get<std::string>(parsed), HasSubstr(c.Named));
    }
}

// With --levels the store, the trace and a length are honoured; a fresh start per level takes
// no store of its own and needs a range to play.
TEST(HarnessOptionsTest, LevelRangesTakeTheSessionOptionsOrSayWhyNot)
{
    struct Case
    {
        Arguments Given;
        const char* Problem; // empty: accepted
        std::optional<std::int64_t> FrameLimit;
        bool Fresh;
    };
    // Two seconds become 120 frames at 60 frames a second, and a range without a length has no
    // limit at all. The last two values of a refused case are not read.
    const std::vector<Case> cases = {
        {{"--levels", "1-3", "--data-dir", "d", "--trace"}, "", std::nullopt, false},
        {{"--levels", "1-3", "--frames", "90"}, "", 90, false},
        {{"--levels", "1-3", "--seconds", "2"}, "", 120, false},
        {{"--levels", "1-3", "--fresh-levels", "--trace"}, "", std::nullopt, true},
        {{"--levels", "1-3", "--fresh-levels", "--data-dir", "d"},
         "takes no --data-dir",
         std::nullopt,
         false},
        {{"--fresh-levels"}, "give --levels A-B with it", std::nullopt, false},
    };
    for (const Case& c : cases)
    {
        // The checks below do not print the command line themselves, so the trace adds it to every
        // failure in this round of the loop.
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.Given, " ")));
        const auto parsed = ParseSimArguments(c.Given);
        // The view makes this a comparison of the text; the bare pointer would say nothing about
        // whether the text is empty.
        if (std::string_view(c.Problem).empty())
        {
            ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed)) << std::get<std::string>(parsed);
            EXPECT_EQ(std::get<SimOptions>(parsed).GivenFrameCount(), c.FrameLimit);
            EXPECT_EQ(std::get<SimOptions>(parsed).FreshLevels, c.Fresh);
        }
        else
        {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
            EXPECT_THAT(std::get<std::string>(parsed), HasSubstr(c.Problem));
        }
    }
}

// A given seed is kept; otherwise the clock's ticks choose one, and both halves of them count,
// so runs a second or a day apart get different worlds.
TEST(HarnessOptionsTest, PlaySeedsFromTheClockUnlessGivenOne)
{
    EXPECT_EQ(PlaySeed(42u, 123456789u), 42u);
    // Zero is a seed like any other and must not be taken for a missing one.
    EXPECT_EQ(PlaySeed(0u, 123456789u), 0u);
    const std::uint64_t now = 1'767'225'600'000'000'000ull;
    // Adding 1 changes just the low 32 bits of the ticks, and adding 2 to the power of 32 on the
    // next line changes just the high ones. A seed cut from the low half alone would pass here and
    // fail there.
    EXPECT_NE(PlaySeed(std::nullopt, now), PlaySeed(std::nullopt, now + 1));
    EXPECT_NE(PlaySeed(std::nullopt, now), PlaySeed(std::nullopt, now + (std::uint64_t{1} << 32)));

    const auto parsed = ParsePlayArguments(Arguments{"--seed", "7"});
    ASSERT_TRUE(std::holds_alternative<PlayOptions>(parsed));
    EXPECT_EQ(std::get<PlayOptions>(parsed).Seed, 7u);
    EXPECT_FALSE(std::get<PlayOptions>(ParsePlayArguments(Arguments{})).Seed.has_value());
    EXPECT_TRUE(std::holds_alternative<std::string>(ParsePlayArguments(Arguments{"--seed", "-1"})));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
