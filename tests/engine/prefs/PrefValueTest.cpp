/*
 * Checks the text form of preference values in both directions. ParsePrefValue runs either with a
 * requested type or with none, where it has to guess; what FormatPrefValue writes must parse back
 * to the same value. Results are compared through IsExactly, so the sign of a zero counts and an
 * integer does not pass for an equal float.
 */
#include "engine/prefs/PrefValue.h"

#include "tests/engine/prefs/ExactValue.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{
constexpr float Infinity = std::numeric_limits<float>::infinity();

// An empty Type asks for a guess, and an empty Expected means that parsing must fail. Only rows
// with a numeric type expect failure, because any text can be a string.
struct ParseCase
{
    const char* Text;
    std::optional<PrefType> Type;
    std::optional<PrefValue> Expected;
};

TEST(PrefValueTest, ParsesTextAsTheTypeItFitsOrAsAskedFor)
{
    const std::optional<PrefType> Guess;
    // 2147483648 is one past the largest 32-bit integer, so a guess moves on to float, which holds
    // 2^31 exactly. 1e40 is beyond the float range of about 3.4e38: a guess keeps it as text,
    // while asking for a float fails. "-0" is an integer and loses its sign; "-0.0" is a float and
    // keeps it. "inf" becomes an infinity only when a float is asked for.
    const ParseCase cases[] = {
        // With no type: an integer if it is one, else a finite float, else the text itself.
        {"42", Guess, PrefValue(42)},
        {"-7", Guess, PrefValue(-7)},
        {"+5", Guess, PrefValue(5)},
        {"007", Guess, PrefValue(7)},
        {"-0", Guess, PrefValue(0)},
        {"2147483647", Guess, PrefValue(std::numeric_limits<std::int32_t>::max())},
        {"-2147483648", Guess, PrefValue(std::numeric_limits<std::int32_t>::min())},
        {"2147483648", Guess, PrefValue(2147483648.f)},
        {"1.5", Guess, PrefValue(1.5f)},
        {"3.0", Guess, PrefValue(3.f)},
        {"-0.0", Guess, PrefValue(-0.f)},
        {"1e3", Guess, PrefValue(1000.f)},
        {".5", Guess, PrefValue(0.5f)},
        {"+2.5", Guess, PrefValue(2.5f)},
        {"inf", Guess, PrefValue(std::string("inf"))},
        {"nan", Guess, PrefValue(std::string("nan"))},
        {"1e40", Guess, PrefValue(std::string("1e40"))},
        {"", Guess, PrefValue(std::string())},
        {" 5", Guess, PrefValue(std::string(" 5"))},
        {"5 ", Guess, PrefValue(std::string("5 "))},
        {"0x10", Guess, PrefValue(std::string("0x10"))},
        {"1,5", Guess, PrefValue(std::string("1,5"))},
        {"+-5", Guess, PrefValue(std::string("+-5"))},
        {"+", Guess, PrefValue(std::string("+"))},
        {"Level 3", Guess, PrefValue(std::string("Level 3"))},
        // With a type the whole text must fit it.
        {"42", PrefType::Int, PrefValue(42)},
        {"+42", PrefType::Int, PrefValue(42)},
        {"1.5", PrefType::Int, std::nullopt},
        {"2147483648", PrefType::Int, std::nullopt},
        {"", PrefType::Int, std::nullopt},
        {"4 2", PrefType::Int, std::nullopt},
        {"42", PrefType::Float, PrefValue(42.f)},
        {"-1.25", PrefType::Float, PrefValue(-1.25f)},
        {"inf", PrefType::Float, PrefValue(Infinity)},
        {"-inf", PrefType::Float, PrefValue(-Infinity)},
        {"nan", PrefType::Float, std::nullopt},
        {"1e40", PrefType::Float, std::nullopt},
        {"1.5x", PrefType::Float, std::nullopt},
        {"", PrefType::Float, std::nullopt},
        {"42", PrefType::String, PrefValue(std::string("42"))},
        {"", PrefType::String, PrefValue(std::string())},
    };
    for (const ParseCase& test : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "'" << test.Text << "' as " << (test.Type ? PrefTypeName(*test.Type) : "a guess"));
        const std::optional<PrefValue> parsed = ParsePrefValue(test.Text, test.Type);
        if (test.Expected)
        {
            EXPECT_TRUE(IsExactly(parsed, *test.Expected));
        }
        else
        {
            // GoogleTest evaluates the streamed message only when the check fails, and then parsed
            // holds a value to dereference.
            EXPECT_FALSE(parsed.has_value()) << "parsed as " << Describe(*parsed);
        }
    }
}

TEST(PrefValueTest, FormatsValuesSoThatTheyReadBackTheSame)
{
    EXPECT_EQ(FormatPrefValue(PrefValue(-7)), "-7");
    // The ".0" is what marks a float: a plain "3" would be guessed as an integer.
    EXPECT_EQ(FormatPrefValue(PrefValue(3.f)), "3.0");
    EXPECT_EQ(FormatPrefValue(PrefValue(-0.f)), "-0.0");
    EXPECT_EQ(FormatPrefValue(PrefValue(0.1f)), "0.1");
    EXPECT_EQ(FormatPrefValue(PrefValue(1e20f)), "1e+20");
    EXPECT_EQ(FormatPrefValue(PrefValue(-Infinity)), "-inf");
    EXPECT_EQ(FormatPrefValue(PrefValue(std::string("a b\tc"))), "a b\tc");

    // Values at the edges: the smallest integer, the largest and the smallest positive float, and
    // fractions that need enough digits to come back bit for bit. Infinity is left out, since a
    // guess would read "inf" as text.
    const PrefValue values[] = {
        PrefValue(0),
        PrefValue(std::numeric_limits<std::int32_t>::min()),
        PrefValue(0.1f),
        PrefValue(-0.f),
        PrefValue(16777216.f),
        PrefValue(std::numeric_limits<float>::max()),
        PrefValue(std::numeric_limits<float>::denorm_min()),
        PrefValue(1.f / 3.f),
        PrefValue(std::string("12")),
    };
    for (const PrefValue& value : values)
    {
        const std::string text = FormatPrefValue(value);
        SCOPED_TRACE(text);
        // The entry, with an empty name, exists only to ask for the value's type.
        const PrefType type = PrefEntry{"", value}.Type();
        EXPECT_TRUE(IsExactly(ParsePrefValue(text, type), value));
        // Strings are excluded because their text may look like a number: "12" would be guessed as
        // the integer 12.
        if (type != PrefType::String)
        {
            EXPECT_TRUE(IsExactly(ParsePrefValue(text), value)) << "a guess keeps the type";
        }
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
