/*
 * Checks which addresses are handed to the desktop's opener and which are refused with a logged
 * reason. OpenUrl receives the function that starts the process, and the fixture passes one that
 * only records its arguments and answers as the test asks. Warnings are caught through the log
 * sink, which the fixture installs for its own lifetime.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Records what would have been started, and the warnings logged meanwhile.
class UrlOpenerTest : public ::testing::Test
{
protected:
    UrlOpenerTest()
    {
        Log::SetEnabled(true);
        Log::SetSink(
            [this](LogLevel i_Level, std::string_view i_Text)
            {
                if (i_Level >= LogLevel::Warning)
                    m_Warnings.emplace_back(i_Text);
            });
    }
    // The sink captures this fixture, so leaving it installed would let later log calls write into
    // a destroyed object.
    ~UrlOpenerTest() override { Log::SetSink({}); }

    bool Open(std::string_view i_Url, bool i_SpawnSucceeds = true)
    {
        return OpenUrl(i_Url,
                       [this, i_SpawnSucceeds](std::span<const std::string> i_Arguments)
                       {
                           // Copies the strings, because the span only views arguments that may
                           // not outlive the call.
                           m_Spawned.emplace_back(i_Arguments.begin(), i_Arguments.end());
                           return i_SpawnSucceeds;
                       });
    }

    std::vector<std::vector<std::string>> m_Spawned;
    std::vector<std::string> m_Warnings;
};

TEST_F(UrlOpenerTest, HandsAllowedAddressesToTheOpenerAsOneArgument)
{
    // The capital HTTPS row shows that the scheme is matched without regard to case, while the
    // address is still passed on unchanged.
    const char* const addresses[] = {
        "https://example.org/privacy",
        "http://example.org/terms?lang=en&v=2",
        "HTTPS://Example.org/Path",
        "market://details?id=com.example.game",
        // Shell syntax means nothing without a shell: it reaches the opener as text.
        "https://example.org/$(reboot)",
        "https://example.org/a;b|c&d`e`'\"",
    };
    for (const char* const address : addresses)
    {
        SCOPED_TRACE(address);
        m_Spawned.clear();
        EXPECT_TRUE(Open(address));
        // Matches the whole record: one start, with the opener's name and the address as its only
        // two arguments.
        EXPECT_THAT(m_Spawned,
                    ElementsAre(ElementsAre(std::string(k_DesktopUrlOpener), std::string(address))));
    }
}

TEST_F(UrlOpenerTest, RefusesOtherSchemesAndUnsafeTextWithAReason)
{
    struct Case
    {
        std::string Url;
        const char* Reason;
    };
    // The row with a zero byte gives its length because a plain literal would end at that byte: 20
    // characters of address, the zero and the x make 22. 0x7f has its own row because it lies
    // above the space character, where a check for low codes alone would miss it.
    const Case cases[] = {
        {"", "empty"},
        {"ftp://example.org/file", "only http, https and market"},
        {"file:///etc/passwd", "only http, https and market"},
        {"javascript:alert(1)", "only http, https and market"},
        {"-https://example.org", "only http, https and market"},
        {"https:example.org", "only http, https and market"},
        {"https://", "nothing after its scheme"},
        {"https://example.org/a b", "space"},
        {"https://example.org/\n--help", "control character"},
        {std::string("https://example.org/\0x", 22), "control character"},
        {"https://example.org/\x1b[31m", "control character"},
        {"https://example.org/\x7f", "control character"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Url);
        m_Warnings.clear();
        EXPECT_FALSE(Open(test.Url));
        // If the address were accepted, value_or turns the missing reason into empty text, which
        // fails the match.
        EXPECT_THAT(UrlRefusal(test.Url).value_or(""), HasSubstr(test.Reason));
        // Fatal, because the next line reads the first warning.
        ASSERT_EQ(m_Warnings.size(), 1u);
        EXPECT_THAT(m_Warnings[0], HasSubstr(test.Reason));
    }
    // The loop does not clear this list, so one check covers every row.
    EXPECT_TRUE(m_Spawned.empty());
}

TEST_F(UrlOpenerTest, AnOpenerThatCannotStartAnswersFalse)
{
    // The address itself is acceptable, as the last line confirms, so the false answer comes from
    // the failed start. One record means it was not tried again.
    EXPECT_FALSE(Open("https://example.org", false));
    EXPECT_EQ(m_Spawned.size(), 1u);
    EXPECT_FALSE(UrlRefusal("https://example.org"));
}

} // namespace
} // namespace Lumo::Engine::Tests
