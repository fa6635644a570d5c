/*
 * Drives a video decoder over the shipped promo clip and over files that must be refused. Opening
 * yields a decoder or null with a reason; each decode then fills a caller-owned frame until the
 * result turns from a frame to the end. The clip's known shape, 48 pictures of 270 by 480 at 12 a
 * second, gives the expected counts, times and buffer sizes. Rewinding must bring back the first
 * picture byte for byte.
 */
#include "engine/video/VideoDecoder.h"

#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

std::filesystem::path ShippedPromo()
{
    return Testing::RepositoryAssets() / "video/Promo.mp4";
}

std::vector<char> ReadAll(const std::filesystem::path& i_File)
{
    // Binary mode keeps the bytes unchanged on platforms that translate line endings. A file that
    // cannot be opened gives an empty vector, not an error, so callers check the size.
    std::ifstream in(i_File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The mean of the red, green and blue channels over the picture (0..255).
double MeanBrightness(const VideoFrame& i_Frame)
{
    std::uint64_t sum = 0;
    // A pixel takes four bytes; the step of 4 passes over the opacity byte at i + 3.
    for (std::size_t i = 0; i < i_Frame.Pixels.size(); i += 4)
        sum += i_Frame.Pixels[i] + i_Frame.Pixels[i + 1] + i_Frame.Pixels[i + 2];
    // Three channels count per pixel: 518400 bytes make 129600 pixels and 388800 summed values.
    // The frame must not be empty, or this divides zero by zero.
    return static_cast<double>(sum) / static_cast<double>(i_Frame.Pixels.size() / 4 * 3);
}

TEST(VideoDecoderTest, ReadsEveryPictureOfTheShippedPromoInOrder)
{
    std::string problem;
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(ShippedPromo(), problem);
    ASSERT_NE(decoder, nullptr) << problem;
    EXPECT_EQ(decoder->Width(), 270);
    EXPECT_EQ(decoder->Height(), 480);
    EXPECT_DOUBLE_EQ(decoder->FrameRate(), 12.0);
    EXPECT_NEAR(decoder->Duration(), 4.0, 0.1);

    VideoFrame frame;
    std::vector<double> times;
    VideoDecoder::Result result = VideoDecoder::Result::Frame;
    // The result is kept outside the loop so that the check after it can tell a normal end from a
    // decoding failure.
    while ((result = decoder->Decode(frame, problem)) == VideoDecoder::Result::Frame)
    {
        if (times.empty())
        {
            // The game's street at daylight, not a black or empty picture.
            EXPECT_GT(MeanBrightness(frame), 60.0);
            EXPECT_EQ(frame.Pixels.size(), 270u * 480u * 4u);
            EXPECT_EQ(frame.Pixels[3], 255); // opaque
        }
        times.push_back(frame.Time);
    }
    EXPECT_EQ(result, VideoDecoder::Result::End) << problem;
    ASSERT_EQ(times.size(), 48u);
    EXPECT_EQ(decoder->IndexedFrameCount(), 48);
    // Times are measured from the start of the clip, so the last picture, number 47, is due at 47
    // / 12 = 3.917 s.
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], static_cast<double>(i) / 12.0, 1e-6) << "picture " << i;
}

TEST(VideoDecoderTest, ScalesToTheAskedSizeAndRewindsToTheSamePicture)
{
    std::string problem;
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(ShippedPromo(), problem, 135, 240);
    ASSERT_NE(decoder, nullptr) << problem;
    EXPECT_EQ(decoder->SourceWidth(), 270);
    VideoFrame first;
    ASSERT_EQ(decoder->Decode(first, problem), VideoDecoder::Result::Frame) << problem;
    EXPECT_EQ(first.Width, 135);
    EXPECT_EQ(first.Height, 240);
    EXPECT_EQ(first.Pixels.size(), 135u * 240u * 4u);

    VideoFrame later;
    // Moves on to the eleventh picture, so the rewind has real distance to cover.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(decoder->Decode(later, problem), VideoDecoder::Result::Frame) << problem;
    ASSERT_TRUE(decoder->Rewind(problem)) << problem;
    VideoFrame again;
    ASSERT_EQ(decoder->Decode(again, problem), VideoDecoder::Result::Frame) << problem;
    EXPECT_EQ(again.Time, 0.0);
    EXPECT_EQ(again.Pixels, first.Pixels);
}

// Every way a file can be wrong is refused when it is opened, with a reason and no crash.
TEST(VideoDecoderTest, RefusesMissingTruncatedAndForeignFiles)
{
    Testing::TemporaryFolder folder;
    const std::vector<char> promo = ReadAll(ShippedPromo());
    // The cases below take the first 200 bytes and the first half, so the promo must have been
    // read.
    ASSERT_GT(promo.size(), 1000u);
    const auto write = [&](const char* i_Name, const char* i_Bytes, std::size_t i_Size)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed out for opening.
        std::ofstream(folder.Path() / i_Name, std::ios::binary)
            .write(i_Bytes, static_cast<std::streamsize>(i_Size));
        return folder.Path() / i_Name;
    };
    const std::string text = "this is a level list, not a video\n";
    struct Case
    {
        std::filesystem::path File;
        std::string Reason;
    };
    // The files are written while this table is initialised, so they exist before the loop. Each
    // reason is only a part of the expected message.
    const Case cases[] = {
        {folder.Path() / "missing.mp4", "no such file"},
        {write("half.mp4", promo.data(), promo.size() / 2), "cut short"},
        {write("header.mp4", promo.data(), 200), "not a video file"},
        {write("text.mp4", text.data(), text.size()), "not a video file"},
        {write("empty.mp4", text.data(), 0), "not a video file"},
        {folder.Path(), "no such file"}, // a folder
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.File.filename().string());
        // A new string per case, so a reason left by an earlier file cannot satisfy the check.
        std::string problem;
        EXPECT_EQ(VideoDecoder::Open(test.File, problem), nullptr);
        EXPECT_NE(problem.find(test.Reason), std::string::npos) << problem;
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
