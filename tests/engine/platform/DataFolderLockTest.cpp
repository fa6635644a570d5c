/*
 * Checks that a data folder has one holder at a time: a second Acquire comes back empty, with a
 * problem text that names the holding process, and the folder can be taken again once the first
 * holder lets go or is killed. The second test uses a forked child as the holder, because a kill
 * runs no destructor.
 */
#include "engine/platform/DataFolderLock.h"

#include "tests/TemporaryFolder.h"

#include <csignal>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::HasSubstr;

TEST(DataFolderLockTest, ASecondHolderIsRefusedWithTheFolderAndTheProcess)
{
    const Lumo::Testing::TemporaryFolder folder;
    std::string problem;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(folder.Path(), problem);
    ASSERT_TRUE(first.has_value()) << problem;

    EXPECT_FALSE(DataFolderLock::Acquire(folder.Path(), problem).has_value());
    EXPECT_THAT(problem, HasSubstr(folder.Path().string()));
    EXPECT_THAT(problem, HasSubstr(fmt::format("process {}", ::getpid())));

    // Resetting the optional destroys the lock while the folder stays, so the next Acquire shows
    // that the destructor released it.
    first.reset();
    problem.clear();
    EXPECT_TRUE(DataFolderLock::Acquire(folder.Path(), problem).has_value()) << problem;
}

TEST(DataFolderLockTest, AKilledHolderLeavesNoStaleLock)
{
    const Lumo::Testing::TemporaryFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0)
    {
        std::string problem;
        const std::optional<DataFolderLock> lock = DataFolderLock::Acquire(folder.Path(), problem);
        // The byte reports whether the child got the lock; the child then pauses and keeps it
        // until the kill.
        const char byte = lock ? '1' : '0';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has made its attempt, so the parent's Acquire cannot come first.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(byte, '1');

    std::string problem;
    EXPECT_FALSE(DataFolderLock::Acquire(folder.Path(), problem).has_value());
    EXPECT_THAT(problem, HasSubstr(fmt::format("process {}", holder)));

    ::kill(holder, SIGKILL);
    int status = 0;
    // waitpid returns once the child is gone, so the last Acquire does not race with its end.
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    problem.clear();
    EXPECT_TRUE(DataFolderLock::Acquire(folder.Path(), problem).has_value()) << problem;
}

} // namespace
} // namespace Lumo::Engine::Tests
