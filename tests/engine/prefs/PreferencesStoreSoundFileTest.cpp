// A sound store is never taken for damage, and reading it changes nothing.

#include "engine/prefs/PreferencesStore.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/prefs/LogCapture.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::HasSubstr;

std::vector<std::string> FileNames(const std::filesystem::path& i_Folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(i_Folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The log of a running game deleted under it: the index still counts frames that the new, empty log
// lacks, so a second open reads short. That is no damage: the file stays where it is, and the game
// that still holds the deleted log folds it into the file when it closes.
TEST(PreferencesStoreSoundFileTest, ADeletedLogUnderARunningGameKeepsEveryValue)
{
    const Lumo::Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    {
        PreferencesStore setUp = PreferencesStore::Open(file);
        ASSERT_TRUE(setUp.SetInt("CoinsAmount", 999));
    }
    LogCapture log;
    {
        PreferencesStore running = PreferencesStore::Open(file);
        ASSERT_TRUE(running.SetInt("GameLaunchCount", 1));
        ASSERT_TRUE(running.SetInt("LevelNumber", 4));
        ASSERT_TRUE(std::filesystem::remove(folder / "prefs.db-wal"));

        try
        {
            PreferencesStore second = PreferencesStore::Open(file);
            EXPECT_EQ(second.GetInt("CoinsAmount"), 999) << "if it opens, it reads what the file holds";
        }
        catch (const std::runtime_error& failure)
        {
            EXPECT_THAT(failure.what(), HasSubstr("kept as it is"));
        }
        for (const std::string& name : FileNames(folder.Path()))
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
    const PreferencesStore after = PreferencesStore::Open(file);
    EXPECT_EQ(after.GetInt("CoinsAmount"), 999);
    EXPECT_EQ(after.GetInt("GameLaunchCount"), 1);
    EXPECT_EQ(after.GetInt("LevelNumber"), 4);
    for (const auto& line : log.Lines())
        EXPECT_THAT(line.Text, ::testing::Not(HasSubstr("damaged"))) << line.Text;
}

TEST(PreferencesStoreSoundFileTest, AReadOnlyOpenReadsWithoutCreatingOrChangingAnything)
{
    const Lumo::Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    {
        PreferencesStore store = PreferencesStore::Open(file);
        ASSERT_TRUE(store.SetString("SkinName", "Red"));
    }
    const std::vector<std::string> before = FileNames(folder.Path());
    ASSERT_EQ(before, std::vector<std::string>{"prefs.db"});
    {
        LogCapture log;
        PreferencesStore reader = PreferencesStore::OpenReadOnly(file);
        EXPECT_EQ(reader.GetString("SkinName"), "Red");
        EXPECT_EQ(FileNames(folder.Path()), before) << "no log and no index while reading";
        EXPECT_FALSE(reader.SetString("SkinName", "Blue"));
        EXPECT_FALSE(reader.DeleteKey("SkinName"));
        EXPECT_FALSE(reader.DeleteAll());
        ASSERT_EQ(log.Lines().size(), 3u);
        EXPECT_THAT(log.Lines()[0].Text, HasSubstr("reading only"));
    }
    EXPECT_EQ(FileNames(folder.Path()), before);
    EXPECT_EQ(PreferencesStore::OpenReadOnly(file).GetString("SkinName"), "Red");
}

TEST(PreferencesStoreSoundFileTest, AReadOnlyOpenSeesWhatARunningGameCommitted)
{
    const Lumo::Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    PreferencesStore running = PreferencesStore::Open(file);
    ASSERT_TRUE(running.SetInt("CoinsAmount", 12));
    EXPECT_EQ(PreferencesStore::OpenReadOnly(file).GetInt("CoinsAmount"), 12);
    ASSERT_TRUE(running.SetInt("CoinsAmount", 13));
    EXPECT_EQ(PreferencesStore::OpenReadOnly(file).GetInt("CoinsAmount"), 13);
}

TEST(PreferencesStoreSoundFileTest, AReadOnlyOpenRefusesADamagedFileAndKeepsIt)
{
    const Lumo::Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    {
        std::ofstream out(file, std::ios::binary);
        out << "CoinCount=120\n";
    }
    EXPECT_THROW(
        {
            try
            {
                PreferencesStore::OpenReadOnly(file);
            }
            catch (const std::runtime_error& failure)
            {
                EXPECT_THAT(failure.what(), HasSubstr("is damaged"));
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"prefs.db"}) << "nothing moved";
}

// The steps of the read-only test, run as a user that file permissions apply to; each failed step
// answers its own exit code.
int ReadOnlySteps(const std::filesystem::path& i_Parent)
{
    // A folder of the child's own, so that it may change the folder's permissions.
    const std::filesystem::path folder = i_Parent / "data";
    if (::mkdir(folder.c_str(), 0755) != 0)
        return 9;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    const auto refused = [&file]
    {
        try
        {
            PreferencesStore::Open(file);
        }
        catch (const std::runtime_error& failure)
        {
            return std::string(failure.what()).find("read-only") != std::string::npos;
        }
        return false;
    };
    if (!PreferencesStore::Open(file).SetInt("CoinsAmount", 5))
        return 10;
    ::chmod(file.c_str(), 0444);
    if (!refused())
        return 11;
    if (FileNames(folder) != std::vector<std::string>{"prefs.db"})
        return 12; // no index or log left behind that would keep the store read-only
    if (PreferencesStore::OpenReadOnly(file).GetInt("CoinsAmount") != 5)
        return 13;
    ::chmod(file.c_str(), 0644);
    if (!PreferencesStore::Open(file).SetInt("CoinsAmount", 6))
        return 14; // writable again once the file is
    ::chmod(folder.c_str(), 0555);
    if (PreferencesStore::OpenReadOnly(file).GetInt("CoinsAmount") != 6)
        return 15; // reading works in a read-only folder
    if (!refused())
        return 16;
    return 0;
}

// Root may write any file, so the steps run in a child that gives up root first.
TEST(PreferencesStoreSoundFileTest, AReadOnlyFileOrFolderIsRefusedAndReadAndLeavesNothingBehind)
{
    const Lumo::Testing::TemporaryFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        ::_exit(ReadOnlySteps(folder.Path()));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod((folder / "data").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed (see ReadOnlySteps)";
}

} // namespace
} // namespace Lumo::Engine::Tests
