/*
 * Checks that bytes which are not valid UTF-8 come out as visible \xNN text while valid text
 * passes unchanged, first on EscapeInvalidUtf8 and then in the message AssetProblem builds.
 */
#include "engine/core/TextEscape.h"

#include "engine/assets/AssetProblem.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

TEST(TextEscapeTest, InvalidUtf8IsShownEscapedAndValidTextIsKept)
{
    struct Case
    {
        std::string_view Text;
        std::string_view Shown;
    };
    // Only the offending bytes are escaped: after a lone C3 the bracket stays as it is. The
    // literal with FF is split in two because a hex escape would otherwise take the following b as
    // another digit.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a\\xFFb"},
        {"\xC3", "\\xC3"},                            // cut sequence at the end
        {"\xC3(", "\\xC3("},                          // lead byte without its continuation
        {"\xC0\xAF", "\\xC0\\xAF"},                   // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"\x80", "\\x80"},                            // lone continuation byte
    };
    for (const Case& test : cases)
        EXPECT_EQ(EscapeInvalidUtf8(test.Text), test.Shown) << test.Shown;
}

TEST(TextEscapeTest, AssetProblemsNeverCarryRawInvalidBytes)
{
    const AssetProblem problem{"templates/A.json", "$.name", "expected a layer name, not \"\xFF\xFE\""};
    EXPECT_EQ(problem.ToString(), "templates/A.json: $.name: expected a layer name, not \"\\xFF\\xFE\"");
}

} // namespace
} // namespace Lumo::Engine::Tests
