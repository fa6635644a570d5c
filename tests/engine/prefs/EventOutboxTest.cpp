/*
 * Checks the event outbox through a real file in a temporary folder: events are appended, listed
 * oldest first, removed or trimmed, and read back after the outbox is closed. EventOutbox::Open
 * gives an owner that holds the file until it is destroyed, while ReadAll lists a file that no
 * outbox holds. The tests therefore use inner scopes to decide when an outbox closes.
 */
#include "engine/prefs/EventOutbox.h"

#include "tests/TemporaryFolder.h"
#include "tests/engine/prefs/LogCapture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{
using ::Lumo::Testing::TemporaryFolder;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::SizeIs;

// Keeps the order of the events, so that ElementsAre on the names checks the order as well as the
// content.
std::vector<std::string> Names(const std::vector<OutboxEvent>& i_Events)
{
    std::vector<std::string> names;
    for (const OutboxEvent& event : i_Events)
        names.push_back(event.Name);
    return names;
}

class EventOutboxTest : public ::testing::Test
{
protected:
    std::filesystem::path File() const { return m_Folder / EventOutbox::FileName; }

    TemporaryFolder m_Folder;
};

TEST_F(EventOutboxTest, AppendedEventsComeBackOldestFirstWithEverythingStored)
{
    const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(File());
    ASSERT_TRUE(outbox->Append("GameAnalytics", "LevelStarted:LevelId:01", R"({"value":0})"));
    ASSERT_TRUE(outbox->Append("AppMetrica", "level_start", R"({"level":1})"));
    ASSERT_TRUE(outbox->Append("Facebook", "fb_mobile_activate_app", "{}"));

    const std::vector<OutboxEvent> oldest = outbox->Oldest(2);
    EXPECT_THAT(Names(oldest), ElementsAre("LevelStarted:LevelId:01", "level_start"));
    EXPECT_EQ(oldest[0].Service, "GameAnalytics");
    EXPECT_EQ(oldest[0].Parameters, R"({"value":0})");
    // The bound is a moment in 2020 counted in milliseconds since 1970. A time stored in seconds
    // would be about a thousand times smaller and fail here.
    EXPECT_GT(oldest[0].TimeMilliseconds, 1'600'000'000'000);
    EXPECT_LT(oldest[0].Sequence, oldest[1].Sequence);
    EXPECT_EQ(outbox->Count(), 3);

    // Remove gets the two events just listed, so the third, which was never listed, has to stay.
    ASSERT_TRUE(outbox->Remove(oldest));
    EXPECT_THAT(Names(outbox->Oldest(10)), ElementsAre("fb_mobile_activate_app"));
}

TEST_F(EventOutboxTest, IdsNeverRepeatAcrossOpensOfTheSameFile)
{
    std::set<std::string> ids;
    for (int open = 0; open < 3; ++open)
    {
        // The outbox closes at the end of each round, so the next round opens a file that already
        // holds events. Ids counted from a fresh start on each open would repeat here.
        const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(File());
        for (int index = 0; index < 5; ++index)
            ASSERT_TRUE(outbox->Append("GameAnalytics", "Event", "{}"));
    }
    const std::optional<std::vector<OutboxEvent>> all = EventOutbox::ReadAll(File());
    ASSERT_TRUE(all.has_value());
    ASSERT_THAT(*all, SizeIs(15));
    for (const OutboxEvent& event : *all)
        ids.insert(event.Id);
    // The set drops duplicates: 3 opens with 5 events each give 15 ids only if no two are equal.
    EXPECT_THAT(ids, SizeIs(15));
}

TEST_F(EventOutboxTest, DropsOnlyTheOldestBeyondTheLimit)
{
    const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(File());
    for (int index = 0; index < 6; ++index)
        ASSERT_TRUE(outbox->Append("S", std::to_string(index), "{}"));
    // Six events are under a limit of 10, so nothing goes. With a limit of 4 the answer is 6 - 4 =
    // 2, the number dropped, and events 0 and 1 are the ones gone.
    EXPECT_EQ(outbox->DropOldestBeyond(10), 0);
    EXPECT_EQ(outbox->DropOldestBeyond(4), 2);
    EXPECT_THAT(Names(outbox->Oldest(10)), ElementsAre("2", "3", "4", "5"));
}

TEST_F(EventOutboxTest, ReadAllListsAClosedOutboxAndSaysWhenAGameHoldsIt)
{
    // A file that does not exist is answered with an empty optional, while a file held by an open
    // outbox is reported by an exception.
    EXPECT_FALSE(EventOutbox::ReadAll(File()).has_value());
    EXPECT_FALSE(std::filesystem::exists(File())) << "listing must not create the file";
    {
        const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(File());
        ASSERT_TRUE(outbox->Append("S", "while-open", R"({"a":"b"})"));
        try
        {
            EventOutbox::ReadAll(File());
            ADD_FAILURE() << "the open outbox holds the file";
        }
        catch (const std::runtime_error& held)
        {
            EXPECT_THAT(held.what(), ::testing::HasSubstr("once the game has ended"));
        }
    }
    const std::optional<std::vector<OutboxEvent>> seen = EventOutbox::ReadAll(File());
    ASSERT_TRUE(seen.has_value());
    EXPECT_THAT(*seen, ElementsAre(Field(&OutboxEvent::Name, "while-open")));
}

TEST_F(EventOutboxTest, ADamagedFileIsMovedAsideAndAFreshOutboxStarts)
{
    {
        std::ofstream garbage(File(), std::ios::binary);
        garbage << std::string(8192, 'x');
    }
    // The capture has to start before Open, because the warning is logged while the damaged file
    // is being opened.
    LogCapture log;
    const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(File());
    ASSERT_THAT(log.Texts(LogLevel::Warning), SizeIs(1));
    EXPECT_THAT(log.Texts(LogLevel::Warning)[0], ::testing::HasSubstr("damaged"));
    EXPECT_TRUE(outbox->Append("S", "after", "{}"));
    EXPECT_EQ(outbox->Count(), 1);
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
        asideFiles += entry.path().filename().string().find(".damaged-") != std::string::npos ? 1 : 0;
    EXPECT_EQ(asideFiles, 1);
}

} // namespace
} // namespace Lumo::Engine::Tests
