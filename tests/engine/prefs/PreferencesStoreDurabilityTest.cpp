#include "engine/prefs/PreferencesStore.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/prefs/LogCapture.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Lumo::Engine::Tests
{

using ::Lumo::Testing::TemporaryFolder;
namespace
{
// Enough sets that the kill lands in the middle of the stream, few enough to stay quick under ASan.
constexpr int ReportsBeforeKill = 150;
// The writer stops by itself after this many sets, so that a parent that failed to kill it still ends.
constexpr int WriterLimit = 200000;

std::string KeyFor(int i_Index)
{
    return fmt::format("Set{:06}", i_Index);
}

// One step of a writer: false when a set failed.
using WriteStep = bool (*)(PreferencesStore& io_Store, int i_Index);

bool SetKeyAndLast(PreferencesStore& io_Store, const int i_Index)
{
    return io_Store.SetInt(KeyFor(i_Index), i_Index) && io_Store.SetInt("Last", i_Index);
}

constexpr std::int32_t StartBalance = 100'000'000;
constexpr std::int32_t Price = 10;

// A purchase: the spent balance and the bought item in one transaction.
bool Buy(PreferencesStore& io_Store, const int i_Index)
{
    const std::array<PrefEntry, 2> purchase{
        PrefEntry{"CoinCount", StartBalance - Price * (i_Index + 1)},
        PrefEntry{KeyFor(i_Index), 1},
    };
    return io_Store.SetTogether(purchase);
}

// The child: runs the step for indexes from i_First on, reporting each index through the pipe once
// its step has returned. It never returns into the test program.
[[noreturn]] void RunWriter(const std::filesystem::path& i_File, int i_First, int i_ReportPipe,
                            WriteStep i_Step)
{
    try
    {
        PreferencesStore store = PreferencesStore::Open(i_File);
        for (int index = i_First; index < i_First + WriterLimit; ++index)
        {
            if (!i_Step(store, index))
                _exit(3);
            if (write(i_ReportPipe, &index, sizeof index) != sizeof index)
                _exit(4);
        }
    }
    catch (...)
    {
        _exit(5);
    }
    _exit(0);
}

// Reads whole reports from the pipe until it has i_Wanted of them (or, with -1, until the pipe
// closes); answers the last one seen, or i_Last when none came.
int ReadReports(int i_ReportPipe, int i_Wanted, int i_Last, int& io_Count)
{
    std::array<char, sizeof(int)> report{};
    std::size_t filled = 0;
    while (i_Wanted < 0 || io_Count < i_Wanted)
    {
        const ssize_t got = read(i_ReportPipe, report.data() + filled, report.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
        if (filled < report.size())
            continue;
        std::memcpy(&i_Last, report.data(), sizeof i_Last);
        ++io_Count;
        filled = 0;
    }
    return i_Last;
}

// Starts a writer on the file, kills it in the middle of its stream and answers the last index it
// reported done (i_First - 1 when none).
int KillWriterMidStream(const std::filesystem::path& i_File, const int i_First, const WriteStep i_Step)
{
    std::array<int, 2> pipeEnds{};
    EXPECT_EQ(pipe(pipeEnds.data()), 0);
    const pid_t writer = fork();
    EXPECT_NE(writer, -1) << std::strerror(errno);
    if (writer == 0)
    {
        close(pipeEnds[0]);
        RunWriter(i_File, i_First, pipeEnds[1], i_Step);
    }
    close(pipeEnds[1]);

    int reports = 0;
    int last = ReadReports(pipeEnds[0], ReportsBeforeKill, i_First - 1, reports);
    kill(writer, SIGKILL);
    // Reports still in the pipe were sent before the kill: those steps are done too.
    last = ReadReports(pipeEnds[0], -1, last, reports);
    close(pipeEnds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer should have been killed mid-stream, yet it ended with status " << status;
    EXPECT_GE(reports, ReportsBeforeKill);
    return last;
}

TEST(PreferencesStoreDurabilityTest, EverySetReportedDoneSurvivesSigkill)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    int next = 0;
    // Each round kills a writer and the next one carries on in the file the killed one left.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(fmt::format("round {}", round));
        const int last = KillWriterMidStream(file, next, &SetKeyAndLast);
        ASSERT_FALSE(::testing::Test::HasFailure());

        LogCapture log;
        const PreferencesStore store = PreferencesStore::Open(file);
        EXPECT_TRUE(log.Lines().empty()) << "a killed writer leaves no damage: " << log.Lines()[0].Text;
        std::vector<int> lost;
        for (int index = 0; index <= last; ++index)
            if (store.GetInt(KeyFor(index), -1) != index)
                lost.push_back(index);
        EXPECT_TRUE(lost.empty()) << lost.size() << " reported sets are lost, the first " << lost.front()
                                  << "; the last reported was " << last;
        EXPECT_GE(store.GetInt("Last", -1), last);
        // The set in flight at the kill may or may not have landed; nothing beyond it can have.
        EXPECT_LE(store.Entries().size(), static_cast<std::size_t>(last) + 3);
        next = last + 1;
    }
}

// After a kill at any moment every purchase is whole: the balance is exactly the start less the
// price of the items stored, and every purchase reported done is there.
TEST(PreferencesStoreDurabilityTest, APurchaseSurvivesSigkillWholeOrNotAtAll)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    int next = 0;
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(fmt::format("round {}", round));
        const int last = KillWriterMidStream(file, next, &Buy);
        ASSERT_FALSE(::testing::Test::HasFailure());

        const PreferencesStore store = PreferencesStore::Open(file);
        int bought = 0;
        while (store.GetInt(KeyFor(bought), 0) == 1)
            ++bought;
        EXPECT_GE(bought, last + 1) << "a purchase reported done is lost";
        EXPECT_LE(bought, last + 2) << "only the purchase in flight at the kill may have landed";
        EXPECT_FALSE(store.HasKey(KeyFor(bought))) << "purchases land in order";
        EXPECT_EQ(store.GetInt("CoinCount", StartBalance), StartBalance - Price * bought)
            << "the balance and the items bought disagree";
        next = bought;
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
