/*
 * Checks what opening a preferences store does with a file it cannot use: the file is renamed with
 * its bytes intact, one warning is logged and an empty store takes its place. The helpers build
 * the damaged files, either by spoiling the bytes of a healthy store or by making a valid database
 * with other tables. An empty file counts as a new store instead. The last test calls
 * MoveDamagedFileAside directly to check which side files move along.
 */
#include "engine/prefs/DamagedFileMover.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/LogCapture.h"

#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{

using ::Lumo::Testing::TemporaryFolder;
namespace
{
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The bytes of a healthy store of a few pages, as the store leaves it when it closes.
std::string HealthyStoreBytes(const TemporaryFolder& i_Scratch)
{
    const std::filesystem::path folder = i_Scratch / "healthy";
    {
        // The inner scope closes the store before its file is read, so the bytes are those of a
        // finished store and not of one still in use.
        PreferencesStore store = PreferencesStore::OpenInFolder(folder);
        // The values alone take 200 x 60 = 12,000 bytes, so the file has well over two pages of
        // 4096 bytes for the damage cases to cut and overwrite. The letter follows the index: 27 %
        // 26 = 1 gives a value of sixty times 'b'.
        for (int index = 0; index < 200; ++index)
            EXPECT_TRUE(store.SetString(fmt::format("Key{:03}", index),
                                        std::string(60, static_cast<char>('a' + index % 26))));
    }
    return ReadBytes(folder / PreferencesStore::FileName);
}

std::string RandomBytes(std::size_t i_Count)
{
    // The fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 generator(7);
    std::string bytes(i_Count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

// The bytes of a valid SQLite file built by other SQL than the store's.
std::string DatabaseBytes(const TemporaryFolder& i_Scratch, const char* i_Sql)
{
    const std::filesystem::path file = i_Scratch / "other.db";
    // A file left from an earlier call would still have its tables, and CREATE TABLE would fail on
    // them.
    std::filesystem::remove(file);
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, i_Sql, nullptr, nullptr, nullptr), SQLITE_OK) << i_Sql;
    // Closing comes before reading, so that SQLite has finished with the file when its bytes are
    // taken.
    sqlite3_close(database);
    return ReadBytes(file);
}

// A named way to make a damaged file. Bytes is a function, so the file is built only when its case
// runs, in the scratch folder of that case.
struct DamageCase
{
    const char* Name;
    std::function<std::string(const TemporaryFolder&)> Bytes;
};

// Sorted, because a directory iterator gives its entries in no particular order.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& i_Folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(i_Folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(PreferencesStoreRecoveryTest, ADamagedFileIsMovedAsideWhole)
{
    const DamageCase cases[] = {
        {"garbage bytes", [](const TemporaryFolder&) { return RandomBytes(10000); }},
        {"a text file", [](const TemporaryFolder&) { return std::string("CoinCount=120\nSkinName=Red\n"); }},
        {"a lone SQLite header",
         [](const TemporaryFolder& i_Scratch) { return HealthyStoreBytes(i_Scratch).substr(0, 60); }},
        {"a store cut after its first page",
         [](const TemporaryFolder& i_Scratch) { return HealthyStoreBytes(i_Scratch).substr(0, 4096); }},
        {"a store cut in half",
         [](const TemporaryFolder& i_Scratch)
         {
             const std::string bytes = HealthyStoreBytes(i_Scratch);
             return bytes.substr(0, bytes.size() / 2);
         }},
        {"a store whose pages after the first are overwritten",
         [](const TemporaryFolder& i_Scratch)
         {
             std::string bytes = HealthyStoreBytes(i_Scratch);
             const std::string noise = RandomBytes(bytes.size());
             // The first 4096 bytes stay, so the file still begins like a sound store; the same
             // number of bytes follows as before, but all of it noise.
             bytes.replace(4096, bytes.size() - 4096, noise, 0, bytes.size() - 4096);
             return bytes;
         }},
        {"a store with one page of zeros",
         [](const TemporaryFolder& i_Scratch)
         {
             std::string bytes = HealthyStoreBytes(i_Scratch);
             // Clears bytes 8192 to 12287, the third block of 4096, and keeps the length and
             // everything around it.
             bytes.replace(2 * 4096, 4096, std::string(4096, '\0'));
             return bytes;
         }},
        {"another program's database",
         [](const TemporaryFolder& i_Scratch)
         {
             return DatabaseBytes(i_Scratch,
                                  "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores "
                                  "VALUES('a', 1)");
         }},
        {"a preferences table of another shape",
         [](const TemporaryFolder& i_Scratch)
         {
             // The table has a name and content that suggest preferences but other columns, so
             // finding a table called prefs is not enough to accept the file.
             return DatabaseBytes(i_Scratch,
                                  "CREATE TABLE prefs(name TEXT, kind TEXT, data); INSERT INTO prefs "
                                  "VALUES('CoinCount', 'int', 3)");
         }},
    };
    for (const DamageCase& test : cases)
    {
        SCOPED_TRACE(test.Name);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder / PreferencesStore::FileName;
        const std::string original = test.Bytes(folder);
        // The builders worked in the same folder. Their leftovers go, so that the store under test
        // starts with its own file alone.
        std::filesystem::remove_all(folder / "healthy");
        std::filesystem::remove(folder / "other.db");
        ASSERT_FALSE(original.empty());
        WriteBytes(file, original);

        LogCapture log;
        {
            // The store closes at the end of this scope, before the folder is inspected and the
            // file is opened a second time.
            PreferencesStore store = PreferencesStore::Open(file);
            EXPECT_TRUE(store.Entries().empty()) << "a fresh store";
            EXPECT_TRUE(store.SetInt("CoinCount", 9));
        }

        const std::vector<std::filesystem::path> aside = AsideFiles(folder.Path());
        // Stops the test unless there is exactly one file, since the next lines use aside[0].
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_THAT(aside[0].filename().string(), StartsWith("prefs.db.damaged-"));
        // Compared inside EXPECT_TRUE, so a mismatch does not print thousands of binary bytes as
        // EXPECT_EQ would.
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the moved file holds the original bytes";
        ASSERT_EQ(log.Lines().size(), 1u) << "one line, a warning";
        EXPECT_EQ(log.Lines()[0].Level, LogLevel::Warning);
        EXPECT_THAT(log.Lines()[0].Text, HasSubstr(file.string()));
        EXPECT_THAT(log.Lines()[0].Text, HasSubstr(aside[0].string()));
        EXPECT_THAT(log.Lines()[0].Text, Not(HasSubstr("\n")));

        log.Clear();
        EXPECT_EQ(PreferencesStore::Open(file).GetInt("CoinCount"), 9) << "the fresh store works";
        EXPECT_TRUE(log.Lines().empty()) << "and is no longer taken for damage";
    }
}

TEST(PreferencesStoreRecoveryTest, AnEmptyFileIsANewStore)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    WriteBytes(file, "");
    LogCapture log;
    {
        PreferencesStore store = PreferencesStore::Open(file);
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_TRUE(store.SetString("SkinName", "Red"));
    }
    EXPECT_EQ(PreferencesStore::Open(file).GetString("SkinName"), "Red");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(AsideFiles(folder.Path()).empty()) << "nothing to keep";
}

TEST(PreferencesStoreRecoveryTest, RepeatedDamageKeepsEveryDamagedFile)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / PreferencesStore::FileName;
    const LogCapture log;
    const std::vector<std::string> damaged = {"first damage", "second damage", "third damage"};
    for (const std::string& bytes : damaged)
    {
        WriteBytes(file, bytes);
        // A log lies beside each damaged file, so every round also checks that the log moves with
        // its file and is not applied to the fresh store.
        WriteBytes(folder / "prefs.db-wal", "log of " + bytes);
        const PreferencesStore store = PreferencesStore::Open(file);
    }
    // Within one second the names differ by a counter; their order is not the point.
    std::vector<std::string> kept;
    std::vector<std::string> keptLogs;
    // AsideFiles matches on ".damaged-" anywhere in the name, so it returns the moved logs too;
    // the ending "-wal" tells them apart.
    for (const std::filesystem::path& aside : AsideFiles(folder.Path()))
        (aside.string().ends_with("-wal") ? keptLogs : kept).push_back(ReadBytes(aside));
    // Sorting by content makes the result independent of the file names. The expected lists are
    // already in alphabetical order: first, second, third.
    std::sort(kept.begin(), kept.end());
    std::sort(keptLogs.begin(), keptLogs.end());
    EXPECT_EQ(kept, damaged);
    EXPECT_EQ(keptLogs, (std::vector<std::string>{"log of first damage", "log of second damage",
                                                  "log of third damage"}));
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 3u);
}

TEST(PreferencesStoreRecoveryTest, MovingAsideTakesTheSideFilesAlong)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "store.db";
    WriteBytes(file, "main");
    WriteBytes(folder / "store.db-wal", "log");
    WriteBytes(folder / "store.db-journal", "journal");
    WriteBytes(folder / "store.db-shm", "index");

    // No store is open here, and the four files hold plain words: the move goes by file names and
    // does not need a valid database.
    const std::filesystem::path aside = MoveDamagedFileAside(file);
    EXPECT_EQ(aside.parent_path(), folder.Path());
    EXPECT_THAT(aside.filename().string(),
                ::testing::MatchesRegex(R"(store\.db\.damaged-[0-9]{8}-[0-9]{6})"));
    EXPECT_EQ(ReadBytes(aside), "main");
    EXPECT_EQ(ReadBytes(aside.string() + "-wal"), "log");
    EXPECT_EQ(ReadBytes(aside.string() + "-journal"), "journal");
    // The -shm file is SQLite's shared index of the log and can be rebuilt from it, so it is
    // dropped and not kept. The loop below checks that it is gone under its old name as well.
    EXPECT_FALSE(std::filesystem::exists(aside.string() + "-shm"));
    for (const char* left : {"store.db", "store.db-wal", "store.db-journal", "store.db-shm"})
        EXPECT_FALSE(std::filesystem::exists(folder / left)) << left;

    // With no file to move there is no new path to return, so the call throws.
    EXPECT_THROW(MoveDamagedFileAside(folder / "missing.db"), std::runtime_error);
}

} // namespace
} // namespace Lumo::Engine::Tests
