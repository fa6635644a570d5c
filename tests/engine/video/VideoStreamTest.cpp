/*
 * Tests a stream that decodes ahead in the background while the caller asks, with its own clock,
 * for the picture due. The tests wait for a picture or a final status before each step, so the
 * worker's speed does not decide the outcome. They cover looping past the end, a plain end,
 * skipping when the clock is late, and a file that fails to open.
 */
#include "engine/video/VideoStream.h"

#include "tests/Eventually.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

std::filesystem::path ShippedPromo()
{
    return Testing::RepositoryAssets() / "video/Promo.mp4";
}

using Testing::Eventually;

// Takes every picture, one at its due time after another, until the clock passes i_Until.
std::vector<double> TakeAll(VideoStream& io_Stream, double i_Until)
{
    std::vector<double> times;
    VideoFrame frame;
    for (double clock = 0.0; clock <= i_Until;)
    {
        // Without this wait a slow worker would look like "nothing due yet", the clock would run
        // on and later pictures would be skipped.
        const auto settled = [&]
        {
            const VideoStream::Status status = io_Stream.GetStatus();
            return io_Stream.HasPicture() || status == VideoStream::Status::Ended ||
                   status == VideoStream::Status::Failed;
        };
        if (!Eventually(settled))
            break;
        // Settled without a picture means the stream has ended or failed, so nothing more will
        // come.
        if (!io_Stream.HasPicture())
            break;
        // The clock stands still after a take and moves only when nothing is due. Its step is a
        // fifth of the 1/12 s between pictures, so two never fall due in one step.
        if (io_Stream.TakePictureDue(clock, frame))
            times.push_back(frame.Time);
        else
            clock += 1.0 / 60.0;
    }
    return times;
}

TEST(VideoStreamTest, ALoopingStreamRunsItsPicturesOnPastTheEndOfTheFile)
{
    VideoStream stream(ShippedPromo(), true);
    const std::vector<double> times = TakeAll(stream, 9.0);
    // Nine seconds at 12 a second give about 109 pictures, more than two rounds of the 48 in the
    // file.
    ASSERT_GT(times.size(), 100u);
    // Times must keep growing across the seam: the second round starts at 48 / 12 = 4.0 s, not at
    // 0.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 1.0 / 12.0, 1e-6) << "picture " << i;
    EXPECT_EQ(stream.GetStatus(), VideoStream::Status::Playing);
}

TEST(VideoStreamTest, AStreamThatDoesNotLoopEndsAfterItsLastPicture)
{
    VideoStream stream(ShippedPromo(), false);
    // Ten seconds is well past the 4 s clip, so TakeAll leaves through its check for no picture.
    const std::vector<double> times = TakeAll(stream, 10.0);
    EXPECT_EQ(times.size(), 48u);
    EXPECT_TRUE(Eventually([&] { return stream.GetStatus() == VideoStream::Status::Ended; }));
    EXPECT_TRUE(stream.Problem().empty());
}

// A picture overtaken by the clock is skipped: the one taken is the latest due.
TEST(VideoStreamTest, ALateClockTakesTheLatestDuePicture)
{
    VideoStream stream(ShippedPromo(), false);
    ASSERT_TRUE(Eventually([&] { return stream.HasPicture(); }));
    VideoFrame frame;
    ASSERT_TRUE(stream.TakePictureDue(0.0, frame));
    EXPECT_EQ(frame.Time, 0.0);
    ASSERT_TRUE(Eventually([&] { return stream.HasPicture(); }));
    // Only the pictures decoded ahead are there to skip.
    ASSERT_TRUE(stream.TakePictureDue(100.0, frame));
    EXPECT_GT(frame.Time, 0.0);
    EXPECT_EQ(frame.Pixels.size(), 270u * 480u * 4u);
}

TEST(VideoStreamTest, AFileThatCannotOpenFailsTheStreamWithTheReason)
{
    Testing::TemporaryFolder folder;
    std::ofstream(folder.Path() / "notes.mp4") << "not a video";
    for (const char* name : {"notes.mp4", "missing.mp4"})
    {
        SCOPED_TRACE(name);
        VideoStream stream(folder.Path() / name, true);
        // The constructor reports nothing; an opening error arrives later through the status.
        EXPECT_TRUE(Eventually([&] { return stream.GetStatus() == VideoStream::Status::Failed; }));
        EXPECT_FALSE(stream.Problem().empty());
        EXPECT_FALSE(stream.HasPicture());
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
