/*
 * Checks that WriteScreenshot replaces a file with a picture that reads back pixel for pixel, and
 * that a refused write names the path and the reason and leaves the folder as it was. The fixture
 * gives each test a new temporary folder and one small picture. ProblemWritingTo is asked on its
 * own, without a picture, whether a path can be written.
 */
#include "engine/platform/desktop/ScreenshotFile.h"

#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::HasSubstr;
namespace fs = std::filesystem;

class ScreenshotFileTest : public ::testing::Test
{
protected:
    ScreenshotFileTest() { m_Folder.emplace("lumo-screenshot"); }

    static std::string ReadText(const fs::path& i_File)
    {
        std::ifstream file(i_File, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::optional<Lumo::Testing::TemporaryFolder> m_Folder;
    // Three by two: red, green, blue over white, black, half-transparent grey.
    const RgbaImage m_Picture{3, 2, {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                     255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128}};
};

TEST_F(ScreenshotFileTest, ReplacesAnOldFileWithThePictureAndLeavesNothingElse)
{
    const fs::path file = m_Folder->Path() / "shot.png";
    std::ofstream(file) << "an older picture";
    std::string problem;
    ASSERT_TRUE(WriteScreenshot(file, m_Picture, problem)) << problem;

    // Decoding the file and comparing pixels ties the test to the picture, not to how the encoder
    // packs it.
    const std::optional<RgbaImage> read = PngFile::Read(file, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->Width, 3);
    EXPECT_EQ(read->Height, 2);
    EXPECT_EQ(read->Pixels, m_Picture.Pixels);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder->Path()), fs::directory_iterator()), 1)
        << "the temporary file was left behind";
}

TEST_F(ScreenshotFileTest, RefusesWhatCannotBeWrittenAndKeepsWhatWasThere)
{
    const fs::path kept = m_Folder->Path() / "kept.png";
    std::ofstream(kept) << "keep me";
    RgbaImage malformed = m_Picture;
    // The picture now claims 3 x 3 pixels of 4 bytes, 36 bytes, while Pixels still holds the 24
    // bytes of 3 x 2.
    malformed.Height = 3;
    struct Case
    {
        fs::path File;
        const RgbaImage& Picture;
        std::string Expected;
    };
    const Case cases[] = {
        {m_Folder->Path() / "missing" / "a.png", m_Picture, "does not exist"},
        {m_Folder->Path(), m_Picture, "is a folder"},
        {kept, malformed, "a 3x3 image needs 36 bytes"},
    };
    for (const Case& c : cases)
    {
        std::string problem;
        EXPECT_FALSE(WriteScreenshot(c.File, c.Picture, problem)) << c.File;
        EXPECT_THAT(problem, HasSubstr(c.File.string()));
        EXPECT_THAT(problem, HasSubstr(c.Expected));
    }
    EXPECT_EQ(ReadText(kept), "keep me");
    // One entry is kept.png alone: the refused writes left no temporary file and did not create
    // the folder "missing".
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder->Path()), fs::directory_iterator()), 1);
}

TEST_F(ScreenshotFileTest, AReadOnlyFolderIsReportedBeforeAnyWork)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into read-only folders";
    const fs::path locked = m_Folder->Path() / "locked";
    fs::create_directory(locked);
    ::chmod(locked.c_str(), 0500);
    // The folder is locked for this call only. Its mode goes back before ASSERT_TRUE, which leaves
    // the test on failure, so the temporary folder can be cleaned up either way.
    const std::optional<std::string> problem = ProblemWritingTo(locked / "a.png");
    ::chmod(locked.c_str(), 0700);
    ASSERT_TRUE(problem);
    EXPECT_THAT(*problem, HasSubstr("is not writable"));
}

} // namespace
} // namespace Lumo::Engine::Tests
