// The browser build's stream: there is no decoder (see VideoDecoderUnavailable.cpp) and no worker
// thread, so a stream fails at once with the decoder's reason and never hands out a picture.

#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoStream.h"

namespace Lumo::Engine
{

VideoStream::VideoStream(std::filesystem::path i_File, const bool i_Loop)
    : m_File(std::move(i_File)), m_Loop(i_Loop)
{
    std::string problem;
    VideoDecoder::Open(m_File, problem);
    finish(Status::Failed, std::move(problem));
}

VideoStream::~VideoStream() = default;

VideoStream::Status VideoStream::GetStatus() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Status;
}

std::string VideoStream::Problem() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Problem;
}

bool VideoStream::HasPicture() const
{
    return false;
}

bool VideoStream::TakePictureDue(double /*i_Time*/, VideoFrame& /*io_Frame*/)
{
    return false;
}

void VideoStream::finish(const Status i_Status, std::string i_Problem)
{
    const std::lock_guard lock(m_Mutex);
    m_Status = i_Status;
    m_Problem = std::move(i_Problem);
}

} // namespace Lumo::Engine
