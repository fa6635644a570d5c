#include "engine/net/internal/PartialFile.h"

#include "tests/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace Lumo::Engine::Net::Internal
{
namespace
{

std::string ReadFile(const std::filesystem::path& i_Path)
{
    std::ifstream file(i_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PartialFileTest, WritesBesideTheDestinationAndMovesIntoPlaceOnlyOnCommit)
{
    Testing::TemporaryFolder folder;
    const auto destination = folder.Path() / "VideoAd.mp4";
    std::filesystem::path temporary;
    {
        PartialFile abandoned(destination);
        ASSERT_TRUE(abandoned.IsOpen()) << abandoned.Problem();
        temporary = abandoned.TemporaryPath();
        EXPECT_EQ(temporary.parent_path(), folder.Path());
        EXPECT_TRUE(abandoned.Write("half", 4));
        EXPECT_TRUE(std::filesystem::exists(temporary));
        EXPECT_FALSE(std::filesystem::exists(destination));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary)) << "an abandoned file is removed";
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    PartialFile complete(destination);
    ASSERT_TRUE(complete.Write("whole", 5));
    ASSERT_TRUE(complete.Commit()) << complete.Problem();
    EXPECT_EQ(ReadFile(destination), "whole");
    EXPECT_FALSE(std::filesystem::exists(complete.TemporaryPath()));
}

} // namespace
} // namespace Lumo::Engine::Net::Internal
