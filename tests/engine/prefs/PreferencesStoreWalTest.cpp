#include "engine/prefs/PreferencesStore.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

namespace Lumo::Engine::Tests
{

using ::Lumo::Testing::TemporaryFolder;
namespace
{
// SQLite's page size for a new file and the size of one page in the write-ahead log.
constexpr std::uint64_t PageBytes = 4096;
constexpr std::uint64_t FrameBytes = PageBytes + 24;
// SQLite's own automatic checkpoint would start at this many pages in the log.
constexpr int AutomaticCheckpointPages = 1000;

class PreferencesStoreWalTest : public ::testing::Test
{
protected:
    std::filesystem::path File() const { return m_Folder / PreferencesStore::FileName; }
    std::uint64_t WalBytes() const
    {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(File().string() + "-wal", error);
        return error ? 0 : size;
    }

    TemporaryFolder m_Folder;
};

TEST_F(PreferencesStoreWalTest, SetsLeaveTheLogAloneUntilAQuietMoment)
{
    PreferencesStore store = PreferencesStore::Open(File(), 64 * 1024 * 1024);
    EXPECT_EQ(WalBytes(), 0u) << "opening is a quiet moment";
    // One small value rewritten: each commit appends one page to the log.
    constexpr int Sets = AutomaticCheckpointPages + 100;
    for (int index = 0; index < Sets; ++index)
        ASSERT_TRUE(store.SetInt("CoinCount", index));
    EXPECT_GE(WalBytes(), Sets * FrameBytes) << "no checkpoint started the log again during the sets";

    ASSERT_TRUE(store.Checkpoint());
    EXPECT_EQ(WalBytes(), 0u);
    ASSERT_TRUE(store.SetInt("CoinCount", Sets));
    EXPECT_EQ(PreferencesStore::Open(File()).GetInt("CoinCount"), Sets);
}

TEST_F(PreferencesStoreWalTest, WithoutQuietMomentsTheLogStaysBounded)
{
    constexpr std::uint64_t Bound = 64 * 1024;
    // One commit's pages: the values below touch a leaf, its parents and at times a new page.
    constexpr std::uint64_t Slack = 8 * FrameBytes;
    PreferencesStore store = PreferencesStore::Open(File(), Bound);
    std::uint64_t largest = 0;
    constexpr int Sets = 1500; // writes about a hundred times the bound
    for (int index = 0; index < Sets; ++index)
    {
        ASSERT_TRUE(store.SetString(fmt::format("Key{}", index % 300), fmt::format("{:>80}", index)));
        largest = std::max(largest, WalBytes());
        // The worker's checkpoint runs beside the sets; waiting for it here makes the bound exact.
        store.WaitForLogWorker();
    }
    EXPECT_LE(largest, Bound + Slack);
    EXPECT_GE(largest, Bound / 2) << "the log is used up to near its bound before it is checkpointed";

    const PreferencesStore reopened = PreferencesStore::Open(File());
    for (int index = Sets - 300; index < Sets; ++index)
        EXPECT_EQ(reopened.GetString(fmt::format("Key{}", index % 300)), fmt::format("{:>80}", index));
}

} // namespace
} // namespace Lumo::Engine::Tests
