#include "engine/prefs/EventOutbox.h"
#include "framework/analytics/CollectorPost.h"
#include "framework/analytics/EventUploader.h"
#include "tests/LoopbackHttpServer.h"
#include "tests/ReportPipe.h"
#include "tests/TemporaryFolder.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using Lumo::Engine::EventOutbox;

constexpr int Kills = 200;
// Each writer's events are numbered from its round times this, so that the event in flight at a kill
// never shares a number with the next writer's.
constexpr int RoundStride = 1'000'000;

// Writes the whole text; false when the pipe is gone.
bool WriteText(int i_File, const std::string& i_Text)
{
    return write(i_File, i_Text.data(), i_Text.size()) == static_cast<ssize_t>(i_Text.size());
}

// The collector, in a process of its own so that the test process stays single-threaded while it
// forks writers: it sends its address through i_AddressPipe, acknowledges every POST, and once its
// control pipe closes writes every body it received into i_Received and ends.
[[noreturn]] void RunCollector(int i_AddressPipe, int i_ControlPipe, const std::filesystem::path& i_Received)
{
    {
        Lumo::Testing::LoopbackHttpServer collector;
        collector.Serve("/collect", "ok");
        const std::string url = collector.Url("/collect");
        if (!WriteText(i_AddressPipe, url))
            _exit(3);
        close(i_AddressPipe);
        char ignored = 0;
        while (read(i_ControlPipe, &ignored, 1) != 0)
        {
        }
        std::ofstream out(i_Received, std::ios::binary);
        for (const Lumo::Testing::LoopbackHttpServer::ReceivedRequest& request : collector.Requests())
            out << request.Body;
    }
    _exit(0);
}

UploaderSettings SoakSettings(std::string i_Url)
{
    UploaderSettings settings;
    settings.CollectorUrl = std::move(i_Url);
    settings.BatchSize = 16;
    settings.Interval = std::chrono::milliseconds(1);
    settings.FirstBackoff = std::chrono::milliseconds(1);
    settings.MaxBackoff = std::chrono::milliseconds(8);
    return settings;
}

// A writer: logs events numbered from i_First while its uploader sends them, reporting each number
// once its append has returned. It never returns into the test program.
[[noreturn]] void RunWriter(const std::filesystem::path& i_File, const std::string& i_Url, int i_First,
                            int i_ReportPipe)
{
    try
    {
        const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(i_File);
        const EventUploader uploader(*outbox, SoakSettings(i_Url), HttpCollectorPost());
        for (int index = i_First; index < i_First + RoundStride; ++index)
        {
            if (!outbox->Append("GameAnalytics", "Soak", fmt::format(R"({{"index":{}}})", index)))
                _exit(4);
            if (!Lumo::Testing::WriteReport(i_ReportPipe, index))
                _exit(5);
        }
    }
    catch (...)
    {
        _exit(6);
    }
    _exit(0);
}

// "index" -> every id it was received with.
std::map<int, std::set<std::string>> ReceivedIds(const std::filesystem::path& i_Received)
{
    std::map<int, std::set<std::string>> ids;
    std::ifstream in(i_Received);
    std::string line;
    while (std::getline(in, line))
    {
        const std::size_t idStart = line.find(R"("id":")") + 6;
        const std::size_t idEnd = line.find('"', idStart);
        const std::size_t indexStart = line.find(R"("index":)") + 8;
        ids[std::stoi(line.substr(indexStart))].insert(line.substr(idStart, idEnd - idStart));
    }
    return ids;
}

TEST(EventOutboxKillTest, KilledWritersLoseNoReturnedEventAndResendOnlyWithTheSameId)
{
    const Lumo::Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / EventOutbox::FileName;
    const std::filesystem::path received = folder / "received.jsonl";

    std::array<int, 2> addressPipe{};
    std::array<int, 2> controlPipe{};
    ASSERT_EQ(pipe(addressPipe.data()), 0);
    ASSERT_EQ(pipe(controlPipe.data()), 0);
    const pid_t collector = fork();
    ASSERT_NE(collector, -1) << std::strerror(errno);
    if (collector == 0)
    {
        close(addressPipe[0]);
        close(controlPipe[1]);
        RunCollector(addressPipe[1], controlPipe[0], received);
    }
    close(addressPipe[1]);
    close(controlPipe[0]);
    std::string url;
    std::array<char, 256> chunk{};
    for (ssize_t got = 0; (got = read(addressPipe[0], chunk.data(), chunk.size())) > 0;)
        url.append(chunk.data(), static_cast<std::size_t>(got));
    close(addressPipe[0]);
    ASSERT_FALSE(url.empty());

    std::vector<int> reported;
    for (int round = 0; round < Kills; ++round)
    {
        std::array<int, 2> reportPipe{};
        ASSERT_EQ(pipe(reportPipe.data()), 0);
        const int first = round * RoundStride;
        const pid_t writer = fork();
        ASSERT_NE(writer, -1) << std::strerror(errno);
        if (writer == 0)
        {
            close(reportPipe[0]);
            close(controlPipe[1]);
            RunWriter(file, url, first, reportPipe[1]);
        }
        close(reportPipe[1]);
        // Kill at a different moment each round: after 1 to 40 returned appends.
        int reports = 0;
        int last = Lumo::Testing::ReadReports(reportPipe[0], 1 + (round * 7) % 40, first - 1, reports);
        kill(writer, SIGKILL);
        last = Lumo::Testing::ReadReports(reportPipe[0], -1, last, reports);
        close(reportPipe[0]);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended with " << status;
        for (int index = first; index <= last; ++index)
            reported.push_back(index);
    }

    // A last, unkilled run sends what the killed ones left.
    {
        const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(file);
        std::atomic<bool> stop = false;
        const CollectorPost post = HttpCollectorPost();
        for (int round = 0; outbox->Count() > 0 && round < 10'000; ++round)
            RunUploadRound(*outbox, SoakSettings(url), post, stop);
        EXPECT_EQ(outbox->Count(), 0);
    }
    close(controlPipe[1]);
    int collectorStatus = 0;
    ASSERT_EQ(waitpid(collector, &collectorStatus, 0), collector);
    ASSERT_TRUE(WIFEXITED(collectorStatus) && WEXITSTATUS(collectorStatus) == 0);

    const std::map<int, std::set<std::string>> ids = ReceivedIds(received);
    std::vector<int> lost;
    for (const int index : reported)
        if (!ids.contains(index))
            lost.push_back(index);
    EXPECT_TRUE(lost.empty()) << lost.size() << " returned events never reached the collector, the first "
                              << lost.front();
    for (const auto& [index, idsOfIndex] : ids)
        EXPECT_EQ(idsOfIndex.size(), 1u)
            << "event " << index << " arrived under " << idsOfIndex.size() << " ids";
    EXPECT_GE(reported.size(), static_cast<std::size_t>(Kills));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
