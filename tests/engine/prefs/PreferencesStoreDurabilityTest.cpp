#include "engine/prefs/PreferencesStore.h"
#include "tests/ReportPipe.h"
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

using ::Lumo::Testing::ReadReports;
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

// The child: sets keys from i_First on, reporting each index through the pipe once its set has
// returned. It never returns into the test program.
[[noreturn]] void RunWriter(const std::filesystem::path& i_File, int i_First, int i_ReportPipe)
{
    try
    {
        PreferencesStore store = PreferencesStore::Open(i_File);
        for (int index = i_First; index < i_First + WriterLimit; ++index)
        {
            if (!store.SetInt(KeyFor(index), index) || !store.SetInt("Last", index))
                _exit(3);
            if (!Lumo::Testing::WriteReport(i_ReportPipe, index))
                _exit(4);
        }
    }
    catch (...)
    {
        _exit(5);
    }
    _exit(0);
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
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1) << std::strerror(errno);
        if (writer == 0)
        {
            close(pipeEnds[0]);
            RunWriter(file, next, pipeEnds[1]);
        }
        close(pipeEnds[1]);

        int reports = 0;
        int last = ReadReports(pipeEnds[0], ReportsBeforeKill, next - 1, reports);
        kill(writer, SIGKILL);
        // Reports still in the pipe were sent before the kill: those sets are done too.
        last = ReadReports(pipeEnds[0], -1, last, reports);
        close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer should have been killed mid-stream, yet it ended with status " << status;
        ASSERT_GE(reports, ReportsBeforeKill);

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

} // namespace
} // namespace Lumo::Engine::Tests
