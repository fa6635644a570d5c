/*
 * Writes small pictures to a temporary folder and reads them back through PngFile, then checks
 * that bad input is turned away with a message naming the cause. On failure Write returns false
 * and Read an empty optional; both put the reason into the caller's string, so each message is
 * checked before the next failing call replaces it.
 */
#include "engine/render/gl/PngFile.h"

#include "engine/core/FileReading.h"
#include "tests/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

class PngFileTest : public ::testing::Test
{
protected:
    const Lumo::Testing::TemporaryFolder m_Scratch{"lumo-png-test"};
    // Refers into m_Scratch, so it must stay declared after it.
    const std::filesystem::path& m_Folder = m_Scratch.Path();
};

TEST_F(PngFileTest, WritesAndReadsBackEveryByteRowsFromTheTop)
{
    // The 24 bytes run from 0 to 230 in steps of ten, all different and without wrapping, so
    // swapped rows or channels would show.
    RgbaImage image{3, 2, {}};
    for (int i = 0; i < 3 * 2 * 4; ++i)
        image.Pixels.push_back(static_cast<std::uint8_t>(i * 10));
    std::string problem;
    ASSERT_TRUE(PngFile::Write(m_Folder / "a.png", image, problem)) << problem;
    const auto back = PngFile::Read(m_Folder / "a.png", problem);
    ASSERT_TRUE(back.has_value()) << problem;
    EXPECT_EQ(back->Width, 3);
    EXPECT_EQ(back->Height, 2);
    EXPECT_EQ(back->Pixels, image.Pixels);
}

TEST_F(PngFileTest, BadFilesAndImagesAreRefusedWithTheReason)
{
    std::ofstream(m_Folder / "text.png") << "not a picture";
    std::string problem;
    EXPECT_FALSE(PngFile::Read(m_Folder / "none.png", problem).has_value());
    EXPECT_EQ(problem, "no such file");
    EXPECT_FALSE(PngFile::Read(m_Folder / "text.png", problem).has_value());
    EXPECT_NE(problem.find("not a readable PNG"), std::string::npos) << problem;

    // 2 x 2 pixels of four bytes need 16, and 15 are given; the refusal must also leave no file
    // behind.
    EXPECT_FALSE(
        PngFile::Write(m_Folder / "short.png", RgbaImage{2, 2, std::vector<std::uint8_t>(15)}, problem));
    EXPECT_NE(problem.find("16 bytes"), std::string::npos) << problem;
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "short.png"));
    EXPECT_FALSE(PngFile::Write(m_Folder / "no/such/folder/a.png", RgbaImage{1, 1, {1, 2, 3, 4}}, problem));
    EXPECT_NE(problem.find("cannot be written"), std::string::npos) << problem;
}

TEST_F(PngFileTest, OversizedFilesAndPicturesAreRefusedBeforeTheyAreDecoded)
{
    std::string problem;
    ASSERT_TRUE(
        PngFile::Write(m_Folder / "small.png", RgbaImage{2, 2, std::vector<std::uint8_t>(16, 200)}, problem))
        << problem;

    // A file over the read limit is never read whole.
    const std::uint64_t limit = MaximumFileBytes();
    // The limit is not tied to this test, so it is put back right after the read. A PNG's
    // signature alone takes 8 bytes, so the whole file is over it.
    SetMaximumFileBytes(8);
    EXPECT_FALSE(PngFile::Read(m_Folder / "small.png", problem).has_value());
    SetMaximumFileBytes(limit);
    EXPECT_NE(problem.find("larger than the limit"), std::string::npos) << problem;

    // A few bytes that declare a picture of 100000 x 2 pixels (the header's width, big-endian).
    std::string bytes;
    {
        std::ifstream in(m_Folder / "small.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 24u);
    const std::uint32_t width = 100000;
    // The width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type, at
    // bytes 16 to 19: 100000 is 0x000186A0, stored as 00 01 86 A0.
    for (int i = 0; i < 4; ++i)
        bytes[16 + i] = static_cast<char>((width >> (8 * (3 - i))) & 0xffu);
    std::ofstream(m_Folder / "wide.png", std::ios::binary) << bytes;
    EXPECT_FALSE(PngFile::Read(m_Folder / "wide.png", problem).has_value());
    EXPECT_NE(problem.find("too large"), std::string::npos) << problem;
}

} // namespace
} // namespace Lumo::Engine::Tests
