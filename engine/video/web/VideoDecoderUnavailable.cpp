// The browser build's decoder: FFmpeg is not part of it, so every file is refused with the reason
// and no decoder object is ever made. The players then show no picture, as they do for a file
// that is not a video.

#include "engine/video/VideoDecoder.h"

namespace Lumo::Engine
{

struct VideoDecoder::State
{
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& i_File, std::string& o_Problem,
                                                 int /*i_Width*/, int /*i_Height*/)
{
    o_Problem = "videos are not decoded in the browser build (" + i_File.filename().string() + ")";
    return nullptr;
}

// Open never answers a decoder, so what follows is never reached; it completes the class.
VideoDecoder::VideoDecoder(std::unique_ptr<State> i_State) : m_State(std::move(i_State)) {}
VideoDecoder::~VideoDecoder() = default;
int VideoDecoder::Width() const
{
    return 0;
}
int VideoDecoder::Height() const
{
    return 0;
}
int VideoDecoder::SourceWidth() const
{
    return 0;
}
int VideoDecoder::SourceHeight() const
{
    return 0;
}
double VideoDecoder::FrameRate() const
{
    return 0.0;
}
double VideoDecoder::Duration() const
{
    return 0.0;
}
std::int64_t VideoDecoder::IndexedFrameCount() const
{
    return 0;
}

VideoDecoder::Result VideoDecoder::Decode(VideoFrame& /*o_Frame*/, std::string& o_Problem)
{
    o_Problem = "videos are not decoded in the browser build";
    return Result::Error;
}

bool VideoDecoder::Rewind(std::string& o_Problem)
{
    o_Problem = "videos are not decoded in the browser build";
    return false;
}

} // namespace Lumo::Engine
