#pragma once
// Decodes a video file on a worker thread of its own, a few pictures ahead of the player, so the
// main thread only swaps a finished picture into its bitmap. Opening happens on the worker too.
// A looping stream starts again after its last picture, its pictures' times running on (the
// second pass of a 4 s clip starts at 4 s). A file that cannot be opened or fails while decoding
// ends the stream with the reason (Problem); pictures decoded before the failure are still handed
// out. Destroying the stream stops and joins the worker.

#include "engine/video/VideoFrame.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Lumo::Engine
{

class VideoStream
{
public:
    enum class Status
    {
        Opening,
        Playing, // pictures come
        Ended,   // a stream that does not loop has handed out its last picture
        Failed   // see Problem
    };

    // Pictures decoded ahead of the one shown.
    static constexpr std::size_t k_AheadCount = 3;

    VideoStream(std::filesystem::path i_File, bool i_Loop);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    Status GetStatus() const;
    std::string Problem() const;
    // A decoded picture is waiting (the first one tells that the stream is prepared).
    bool HasPicture() const;

    // The latest picture due at i_Time (seconds since the stream's start), swapped into io_Frame
    // (whose old buffer is kept for reuse); pictures overtaken on the way are skipped. False when
    // no picture is due yet.
    bool TakePictureDue(double i_Time, VideoFrame& io_Frame);

private:
    void run();
    bool waitForRoom();
    void finish(Status i_Status, std::string i_Problem);
    std::vector<std::uint8_t> spareBuffer();

    const std::filesystem::path m_File;
    const bool m_Loop;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Room;
    std::deque<VideoFrame> m_Ready;
    std::vector<std::vector<std::uint8_t>> m_Spare;
    Status m_Status = Status::Opening;
    std::string m_Problem;
    bool m_Stopping = false;
    std::thread m_Worker;
};

} // namespace Lumo::Engine
