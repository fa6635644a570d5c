/*
 * Checks Base64 in both directions against known pairs, then the decoder's tolerance for line
 * breaks and its refusals. A refusal returns no value and puts the reason in the problem string.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{

TEST(Base64Test, EncodesAndDecodesEveryPaddingCase)
{
    struct Case
    {
        std::string Bytes;
        std::string Text;
    };
    // One leftover byte gives two padding signs, two give one, and three give none. The last entry
    // needs its explicit length because it starts with a zero byte; its text also covers both '/'
    // and '+'.
    const Case cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\x00\xff\xfe\x80", 4), "AP/+gA=="},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Text);
        EXPECT_EQ(Base64::Encode(test.Bytes), test.Text);
        std::string problem;
        EXPECT_EQ(Base64::Decode(test.Text, problem), test.Bytes) << problem;
    }
    std::string every;
    for (int i = 0; i < 256; ++i)
        every.push_back(static_cast<char>(i));
    std::string problem;
    EXPECT_EQ(Base64::Decode(Base64::Encode(every), problem), every);
}

TEST(Base64Test, SkipsLineBreaksAndRefusesWhatIsNotBase64)
{
    std::string problem;
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n", problem), "foobar") << problem;

    struct Case
    {
        const char* Text;
        const char* Problem;
    };
    const Case cases[] = {
        {"Zm9v%mFy", "character 5"},     {"Zm9vY", "ends inside a group"},
        {"Z===", "too early"},           {"Zg==Zm8=", "follows the padding"},
        {"Zm=v", "follows the padding"}, {"Zm9-", "is not Base64"}, // the URL-safe alphabet is another format
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Text);
        // Cleared so that a message left by the previous case cannot satisfy the search below.
        problem.clear();
        EXPECT_FALSE(Base64::Decode(test.Text, problem).has_value());
        EXPECT_NE(problem.find(test.Problem), std::string::npos) << problem;
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
