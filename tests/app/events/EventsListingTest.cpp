/*
 * Checks how the events kept in an outbox file are listed, as tab-separated text or as JSON lines.
 * Log fills an outbox in the test's temporary folder and closes it, and ListEvents then reads that
 * folder. An outbox that does not exist and one that is still held open are told apart from a
 * plain list. The last test covers the command's own arguments.
 */
#include "app/events/EventsListing.h"

#include "engine/prefs/EventOutbox.h"
#include "tests/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Only text that ends in a line break counts as a line: "a\nb" gives just "a". The checks on the
// number of lines therefore also prove that the last line is terminated.
std::vector<std::string> Lines(const std::string& i_Text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = i_Text.find('\n'); end != std::string::npos; end = i_Text.find('\n', start))
    {
        lines.push_back(i_Text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class EventsListingTest : public ::testing::Test
{
protected:
    EventsOptions Options(bool i_Json) const { return EventsOptions{m_Folder.Path(), i_Json}; }

    // The outbox is closed when this method returns, which the listing needs, since one that is
    // still held is reported as a problem. The order of the two calls decides which event is the
    // oldest.
    void Log()
    {
        const std::unique_ptr<Engine::EventOutbox> outbox =
            Engine::EventOutbox::Open(m_Folder / Engine::EventOutbox::FileName);
        // A failed ASSERT leaves this method but not the test that called it.
        ASSERT_TRUE(outbox->Append("GameAnalytics", "LevelStarted:LevelId:01", R"({"value":0})"));
        ASSERT_TRUE(outbox->Append("AppMetrica", "level_start", R"({"level":1})"));
    }

    Testing::TemporaryFolder m_Folder;
};

TEST_F(EventsListingTest, ListsEachEventOnATabSeparatedLineOldestFirst)
{
    Log();
    const EventsListing listing = ListEvents(Options(false));
    ASSERT_FALSE(listing.Problem.has_value());
    const std::vector<std::string> lines = Lines(listing.Text);
    ASSERT_EQ(lines.size(), 2u);
    // The pattern has to match the whole line, with real tabs between its fields. The number at
    // the end of the id counts the events from 0.
    EXPECT_THAT(
        lines[0],
        MatchesRegex(
            R"(20[0-9-]+T[0-9:.]+Z	GameAnalytics	LevelStarted:LevelId:01	\{"value":0\}	[0-9a-f]+-0)"));
    EXPECT_THAT(lines[1], HasSubstr("\tAppMetrica\tlevel_start\t{\"level\":1}\t"));
}

TEST_F(EventsListingTest, JsonLinesAreWhatTheCollectorReceives)
{
    Log();
    const std::vector<std::string> lines = Lines(ListEvents(Options(true)).Text);
    ASSERT_EQ(lines.size(), 2u);
    // The parameters must appear as a nested JSON object and not as a quoted string.
    EXPECT_THAT(lines[1], MatchesRegex(R"(\{"id":"[0-9a-f]+-1","service":"AppMetrica","name":"level_start",)"
                                       R"("time":[0-9]+,"params":\{"level":1\}\})"));
}

TEST_F(EventsListingTest, AFolderWithoutAnOutboxListsNothingAndCreatesNothing)
{
    const EventsListing listing = ListEvents(Options(false));
    // NoOutbox is what separates a missing file from an outbox without events, as the text is
    // empty here.
    EXPECT_TRUE(listing.NoOutbox);
    EXPECT_EQ(listing.Text, "");
    EXPECT_FALSE(std::filesystem::exists(m_Folder / Engine::EventOutbox::FileName));
}

TEST_F(EventsListingTest, AnOutboxHeldByARunningGameIsAProblemNotAnEmptyList)
{
    // This owner has to stay in scope during the call below, because it is what holds the outbox.
    const std::unique_ptr<Engine::EventOutbox> running =
        Engine::EventOutbox::Open(m_Folder / Engine::EventOutbox::FileName);
    const EventsListing listing = ListEvents(Options(false));
    ASSERT_TRUE(listing.Problem.has_value());
    EXPECT_THAT(*listing.Problem, HasSubstr("once the game has ended"));
}

TEST(EventsArgumentsTest, OptionsAndMistakes)
{
    const std::string_view both[] = {"--json", "--data-dir", "/tmp/d"};
    const auto parsed = ParseEventsArguments(both);
    ASSERT_TRUE(std::holds_alternative<EventsOptions>(parsed));
    EXPECT_TRUE(std::get<EventsOptions>(parsed).Json);
    EXPECT_EQ(std::get<EventsOptions>(parsed).DataFolder, std::filesystem::path("/tmp/d"));
    const std::string_view unknown[] = {"--all"};
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseEventsArguments(unknown)));
    // The option stands last, so there is no value left for it to take.
    const std::string_view missing[] = {"--data-dir"};
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseEventsArguments(missing)));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
