/*
 * A worker thread decodes pictures into m_Ready while the caller takes them out by time, both
 * under m_Mutex. The worker sleeps on m_Room while the queue is full; a take or the destructor
 * wakes it. Pixel buffers go round: from m_Spare to the decoder, through m_Ready to the caller,
 * and back on a later take. Opening, decoding and rewinding run without the lock, so the caller
 * never waits for them except in the destructor.
 */
#include "engine/video/VideoStream.h"

#include "engine/video/VideoDecoder.h"

#include <algorithm>

namespace Lumo::Engine
{

// m_Worker is declared last in the class, so the queue, mutex and flags that run uses exist before
// the thread starts.
VideoStream::VideoStream(std::filesystem::path i_File, const bool i_Loop)
    : m_File(std::move(i_File)), m_Loop(i_Loop), m_Worker([this] { run(); })
{
}

VideoStream::~VideoStream()
{
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        const std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Room.notify_all();
    m_Worker.join();
}

VideoStream::Status VideoStream::GetStatus() const
{
    const std::lock_guard lock(m_Mutex);
    // An ended or failed stream still plays out what it decoded first.
    if ((m_Status == Status::Ended || m_Status == Status::Failed) && !m_Ready.empty())
        return Status::Playing;
    return m_Status;
}

std::string VideoStream::Problem() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Problem;
}

bool VideoStream::HasPicture() const
{
    const std::lock_guard lock(m_Mutex);
    return !m_Ready.empty();
}

bool VideoStream::TakePictureDue(const double i_Time, VideoFrame& io_Frame)
{
    bool took = false;
    {
        const std::lock_guard lock(m_Mutex);
        // With pictures at 0.04, 0.08 and 0.12 and i_Time 0.09, the first is skipped, the second
        // is handed out and the third stays queued.
        while (!m_Ready.empty() && m_Ready.front().Time <= i_Time)
        {
            // The buffer the caller hands back (or a skipped picture's) goes to the worker again.
            if (!io_Frame.Pixels.empty() && m_Spare.size() <= k_AheadCount)
                m_Spare.push_back(std::move(io_Frame.Pixels));
            io_Frame = std::move(m_Ready.front());
            m_Ready.pop_front();
            took = true;
        }
    }
    if (took)
        m_Room.notify_one();
    return took;
}

void VideoStream::run()
{
    std::string problem;
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(m_File, problem);
    if (decoder == nullptr)
    {
        finish(Status::Failed, problem);
        return;
    }
    {
        const std::lock_guard lock(m_Mutex);
        m_Status = Status::Playing;
    }
    const double frameLength = decoder->FrameRate() > 0.0 ? 1.0 / decoder->FrameRate() : 1.0 / 30.0;
    double passStart = 0.0;
    double lastTime = 0.0;
    int picturesThisPass = 0;
    for (;;)
    {
        // Only the worker adds pictures, so room found here is still there at the push, and the
        // queue never exceeds k_AheadCount.
        if (!waitForRoom())
            return;
        VideoFrame frame;
        frame.Pixels = spareBuffer();
        switch (decoder->Decode(frame, problem))
        {
        case VideoDecoder::Result::Frame:
        {
            frame.Time += passStart;
            lastTime = frame.Time;
            ++picturesThisPass;
            const std::lock_guard lock(m_Mutex);
            m_Ready.push_back(std::move(frame));
            break;
        }
        case VideoDecoder::Result::End:
            // A pass without a picture would loop for ever without showing anything.
            if (picturesThisPass == 0)
            {
                finish(Status::Failed, "the video holds no pictures");
                return;
            }
            if (!m_Loop)
            {
                finish(Status::Ended, {});
                return;
            }
            if (!decoder->Rewind(problem))
            {
                finish(Status::Failed, problem);
                return;
            }
            // The last picture lasts one frame too: at 25 frames per second, a last time of 3.96
            // starts the next pass at 4.0.
            passStart = lastTime + frameLength;
            picturesThisPass = 0;
            break;
        case VideoDecoder::Result::Error:
            finish(Status::Failed, problem);
            return;
        }
    }
}

bool VideoStream::waitForRoom()
{
    std::unique_lock lock(m_Mutex);
    m_Room.wait(lock, [this] { return m_Stopping || m_Ready.size() < k_AheadCount; });
    return !m_Stopping;
}

void VideoStream::finish(const Status i_Status, std::string i_Problem)
{
    // m_Ready is left alone, so pictures already decoded can still be taken.
    const std::lock_guard lock(m_Mutex);
    m_Status = i_Status;
    m_Problem = std::move(i_Problem);
}

std::vector<std::uint8_t> VideoStream::spareBuffer()
{
    const std::lock_guard lock(m_Mutex);
    if (m_Spare.empty())
        return {};
    std::vector<std::uint8_t> buffer = std::move(m_Spare.back());
    m_Spare.pop_back();
    return buffer;
}

} // namespace Lumo::Engine
