// SIGINT and SIGTERM end a run between frames, the way a failed run ends: the store is closed with
// its log folded in and the temporary data folder is removed.

#include "app/sim/SimRun.h"
#include "engine/platform/StopSignals.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <csignal>
#include <cstdlib>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::HasSubstr;

// Forgets the signal and puts the temporary folder back however the test ends.
class SignalScope
{
public:
    explicit SignalScope(const std::filesystem::path& i_TemporaryFolder)
    {
        // Copies the old value at once, since the pointer from getenv may not survive the setenv
        // below. No value at all means the variable was unset, and the destructor then unsets it
        // again.
        if (const char* const before = std::getenv("TMPDIR"))
            m_TemporaryBefore = before;
        ::setenv("TMPDIR", i_TemporaryFolder.c_str(), 1);
    }
    ~SignalScope()
    {
        // A signal left on record would stop the next run in this process, including the next pass
        // of the loop.
        Engine::StopSignals::Reset();
        if (m_TemporaryBefore)
            ::setenv("TMPDIR", m_TemporaryBefore->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    // A copy would reset the signal and restore the variable a second time.
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

private:
    std::optional<std::string> m_TemporaryBefore;
};

TEST(StopSignalTest, ASignalEndsTheRunCleanly)
{
    for (const int signal : {SIGINT, SIGTERM})
    {
        SCOPED_TRACE(Engine::StopSignals::Name(signal));
        const Lumo::Testing::TemporaryFolder scratch;
        const std::filesystem::path temporary = scratch / "tmp";
        const std::filesystem::path data = scratch / "data";
        std::filesystem::create_directories(temporary);
        // Declared after the scratch folder, so TMPDIR is restored before that folder is deleted.
        const SignalScope scope(temporary);
        // Has to precede raise, because the default action of both signals would end the test
        // process.
        Engine::StopSignals::Install();
        ASSERT_EQ(std::raise(signal), 0);
        ASSERT_EQ(Engine::StopSignals::Received(), signal);

        SimOptions options;
        options.AssetsFolder = Testing::RepositoryAssets();
        options.Frames = 1000;
        // The signal is already recorded when the run begins, and it stays recorded for the second
        // run below.
        const SimRunResult inTemporary = RunSim(options, {});
        EXPECT_FALSE(inTemporary.Succeeded);
        EXPECT_THAT(inTemporary.Problem,
                    HasSubstr(fmt::format("stopped by {}", Engine::StopSignals::Name(signal))));
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "the temporary data folder is removed";

        options.DataFolder = data;
        EXPECT_FALSE(RunSim(options, {}).Succeeded);
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.db-wal"))
            << "the store was closed and checkpointed";
        // The launch was counted and reached the main database file even though the run was
        // stopped.
        EXPECT_EQ(Engine::PreferencesStore::OpenReadOnly(data / "prefs.db").GetInt("GameLaunchCount"), 1);
    }
}

} // namespace
} // namespace Lumo::App::Sim::Tests
