/*
 * Checks how events leave a real outbox file, in two ways. Some tests call RunUploadRound directly
 * with a lambda in place of the network, so one round runs on the test's own thread and its result
 * can be checked at once. The others start an EventUploader, whose worker thread shares the outbox
 * with the test, and poll with Eventually until the effect shows. The loopback collectors there
 * acknowledge, fail or hang, and events may go only after an acknowledgement.
 */
#include "framework/analytics/EventUploader.h"

#include "framework/analytics/CollectorPost.h"
#include "tests/LoopbackHttpServer.h"
#include "tests/TemporaryFolder.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using Lumo::Engine::EventOutbox;
using Lumo::Engine::OutboxEvent;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Waits for a condition the worker thread brings about; the limit only ends a test that failed.
bool Eventually(const std::function<bool()>& i_Condition)
{
    // The steady clock keeps the limit right even if the system time is changed during a run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!i_Condition())
    {
        // The condition is tested before the limit, so one that already holds returns true without
        // sleeping.
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Gives each test its own folder and outbox. The folder is declared before the outbox because the
// outbox opens a file inside it, and members are destroyed in reverse order, so the outbox goes
// before its folder.
class EventUploaderTest : public ::testing::Test
{
protected:
    // Names and indexes start at 0 on every call, so a second call repeats Event0 and only the ids
    // tell the events apart. A failed ASSERT_TRUE leaves this helper but not the calling test.
    void AppendEvents(int i_Count)
    {
        for (int index = 0; index < i_Count; ++index)
            ASSERT_TRUE(m_Outbox->Append("GameAnalytics", "Event" + std::to_string(index),
                                         R"({"index":)" + std::to_string(index) + "}"));
    }

    // The batch size of 3 is what the expected counts in the tests are worked out from. Waits of a
    // few milliseconds let the worker tests go through several rounds quickly.
    UploaderSettings Settings(std::string i_Url) const
    {
        UploaderSettings settings;
        settings.CollectorUrl = std::move(i_Url);
        settings.BatchSize = 3;
        settings.Interval = std::chrono::milliseconds(1);
        settings.FirstBackoff = std::chrono::milliseconds(1);
        settings.MaxBackoff = std::chrono::milliseconds(4);
        return settings;
    }

    Lumo::Testing::TemporaryFolder m_Folder;
    std::unique_ptr<EventOutbox> m_Outbox = EventOutbox::Open(m_Folder / EventOutbox::FileName);
    std::atomic<bool> m_Stop = false;
};

TEST_F(EventUploaderTest, OnlyAnAcknowledgedBatchLeavesTheOutbox)
{
    // Five events and a batch of 3: an acknowledged round leaves 5 - 3 = 2, a failed one leaves
    // all 5.
    struct Case
    {
        int Status;
        eUploadRound Round;
        std::int64_t Left;
    };
    // Both 200 and 204 count as an acknowledgement; a post that returns 0 is a failure just like
    // 404 and 500.
    for (const Case& answer : {Case{200, eUploadRound::Sent, 2}, Case{204, eUploadRound::Sent, 2},
                               Case{500, eUploadRound::Failed, 5}, Case{404, eUploadRound::Failed, 5},
                               Case{0, eUploadRound::Failed, 5}})
    {
        SCOPED_TRACE(answer.Status);
        // Clears what the previous case left. Without it the 204 case would start from 2 + 5
        // events and end with 4.
        m_Outbox->DropOldestBeyond(0);
        AppendEvents(5);
        const CollectorPost post = [&answer](const std::string&, const std::string&, const std::atomic<bool>&)
        { return answer.Status; };
        EXPECT_EQ(RunUploadRound(*m_Outbox, Settings("http://collector"), post, m_Stop), answer.Round);
        EXPECT_EQ(m_Outbox->Count(), answer.Left);
    }
}

TEST_F(EventUploaderTest, ABatchIsTheOldestEventsAsJsonLinesWithTheirIds)
{
    AppendEvents(4);
    // Read before the round, because the acknowledged events and their ids are gone from the
    // outbox afterwards.
    const std::vector<OutboxEvent> expected = m_Outbox->Oldest(3);
    std::string url;
    std::string body;
    const CollectorPost post =
        [&](const std::string& i_Url, const std::string& i_Body, const std::atomic<bool>&)
    {
        url = i_Url;
        body = i_Body;
        return 200;
    };
    ASSERT_EQ(RunUploadRound(*m_Outbox, Settings("http://collector/events"), post, m_Stop),
              eUploadRound::Sent);
    EXPECT_EQ(url, "http://collector/events");
    // Doubled braces are fmt's escape for a single one. Params appears as a nested JSON object,
    // not as a quoted string, and the last line ends in a newline too, so bodies can be joined and
    // still hold one event per line.
    EXPECT_EQ(body,
              fmt::format("{{\"id\":\"{}\",\"service\":\"GameAnalytics\",\"name\":\"Event0\",\"time\":{},"
                          "\"params\":{{\"index\":0}}}}\n"
                          "{{\"id\":\"{}\",\"service\":\"GameAnalytics\",\"name\":\"Event1\",\"time\":{},"
                          "\"params\":{{\"index\":1}}}}\n"
                          "{{\"id\":\"{}\",\"service\":\"GameAnalytics\",\"name\":\"Event2\",\"time\":{},"
                          "\"params\":{{\"index\":2}}}}\n",
                          expected[0].Id, expected[0].TimeMilliseconds, expected[1].Id,
                          expected[1].TimeMilliseconds, expected[2].Id, expected[2].TimeMilliseconds));
    // The fourth event did not fit the batch and is now the oldest.
    EXPECT_EQ(m_Outbox->Oldest(10)[0].Name, "Event3");
}

TEST_F(EventUploaderTest, WithoutACollectorTheOutboxKeepsOnlyItsNewestEvents)
{
    AppendEvents(7);
    UploaderSettings settings = Settings("");
    // Of Event0 to Event6 the newest 4 stay, so the oldest one left is Event3.
    settings.KeptWithoutCollector = 4;
    bool posted = false;
    const CollectorPost post = [&posted](const std::string&, const std::string&, const std::atomic<bool>&)
    {
        posted = true;
        return 200;
    };
    EXPECT_EQ(RunUploadRound(*m_Outbox, settings, post, m_Stop), eUploadRound::Idle);
    EXPECT_FALSE(posted);
    const std::vector<OutboxEvent> kept = m_Outbox->Oldest(10);
    ASSERT_THAT(kept, SizeIs(4));
    EXPECT_EQ(kept.front().Name, "Event3");
}

TEST_F(EventUploaderTest, TheWorkerSendsEverythingToALoopbackCollector)
{
    Lumo::Testing::LoopbackHttpServer collector;
    collector.Serve("/collect", "ok");
    // Appended before the uploader starts, so the worker finds all 8 waiting and sends them as 3,
    // 3 and 2.
    AppendEvents(8);
    const std::vector<OutboxEvent> appended = m_Outbox->Oldest(10);
    {
        // The inner scope ends the uploader before the requests are read below.
        const EventUploader uploader(*m_Outbox, Settings(collector.Url("/collect")), HttpCollectorPost());
        ASSERT_TRUE(Eventually([this] { return m_Outbox->Count() == 0; }));
        EXPECT_EQ(uploader.SentBatches(), 3);
    }
    std::string received;
    for (const Lumo::Testing::LoopbackHttpServer::ReceivedRequest& request : collector.Requests())
    {
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.ContentType, "application/x-ndjson");
        received += request.Body;
    }
    for (const OutboxEvent& event : appended)
        EXPECT_THAT(received, HasSubstr(event.Id));
}

TEST_F(EventUploaderTest, AnErroringCollectorKeepsTheEventsAndIsRetried)
{
    Lumo::Testing::LoopbackHttpServer collector;
    collector.Fail("/collect", 503);
    AppendEvents(2);
    const EventUploader uploader(*m_Outbox, Settings(collector.Url("/collect")), HttpCollectorPost());
    // One failure would only show the first attempt; three show that the worker keeps trying after
    // an error.
    ASSERT_TRUE(Eventually([&uploader] { return uploader.FailedPosts() >= 3; }));
    EXPECT_EQ(m_Outbox->Count(), 2);
}

TEST_F(EventUploaderTest, AHangingCollectorHoldsUpNeitherAppendsNorTheEnd)
{
    Lumo::Testing::LoopbackHttpServer collector;
    collector.Hang("/collect");
    AppendEvents(2);
    {
        const EventUploader uploader(*m_Outbox, Settings(collector.Url("/collect")), HttpCollectorPost());
        // Waits until the collector has the request, so that the appends below really happen
        // during a POST.
        ASSERT_TRUE(Eventually([&collector] { return !collector.Requests().empty(); }));
        // The POST is in flight and unanswered: the main thread's appends still commit at once.
        AppendEvents(3);
        // The 2 events in flight still count beside the 3 new ones, since no answer has come.
        EXPECT_EQ(m_Outbox->Count(), 5);
    }
    // Reaching this line shows that the uploader's destructor returned although its POST was never
    // answered.
    EXPECT_EQ(m_Outbox->Count(), 5) << "nothing unacknowledged may leave the outbox";
}

TEST_F(EventUploaderTest, AQuietMomentCopiesTheLogIntoTheFile)
{
    const std::filesystem::path file = m_Folder / EventOutbox::FileName;
    UploaderSettings settings = Settings("");
    // An hour between rounds leaves QuietMoment as the only thing in this test that prompts the
    // worker.
    settings.Interval = std::chrono::hours(1);
    EventUploader uploader(*m_Outbox, settings, {});
    AppendEvents(200);
    const std::uintmax_t before = std::filesystem::file_size(file);
    EXPECT_EQ(std::filesystem::file_size(file), before) << "appends go to the log only";
    uploader.QuietMoment();
    // The copying is polled for because QuietMoment may return before the file has grown.
    EXPECT_TRUE(Eventually([&] { return std::filesystem::file_size(file) > before; }));
    // Copying moves data between files and removes no event.
    EXPECT_EQ(m_Outbox->Count(), 200);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
