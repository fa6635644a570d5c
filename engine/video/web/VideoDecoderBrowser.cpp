// The browser build's decoder. There is no FFmpeg in the page: pictures come from the browser's
// own video element (see VideoStreamBrowser.cpp). What remains here is the check a file gets
// before it is kept as a video: it must be an MP4 container (an "ftyp" box first). A decoder
// object answers that check only; asking it for pictures fails with the reason.

#include "engine/video/VideoDecoder.h"

#include <array>
#include <cstring>
#include <fstream>

namespace Lumo::Engine
{

namespace
{
constexpr const char* k_NoPictures = "pictures come from the browser's video element in the browser build";
} // namespace

struct VideoDecoder::State
{
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& i_File, std::string& o_Problem,
                                                 int /*i_Width*/, int /*i_Height*/)
{
    std::ifstream file(i_File, std::ios::binary);
    if (!file)
    {
        o_Problem = "missing or unreadable: " + i_File.string();
        return nullptr;
    }
    std::array<char, 8> head{};
    file.read(head.data(), head.size());
    if (file.gcount() != static_cast<std::streamsize>(head.size()) ||
        std::memcmp(head.data() + 4, "ftyp", 4) != 0)
    {
        o_Problem = "not an MP4 video: " + i_File.string();
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::make_unique<State>()));
}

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
    o_Problem = k_NoPictures;
    return Result::Error;
}

bool VideoDecoder::Rewind(std::string& o_Problem)
{
    o_Problem = k_NoPictures;
    return false;
}

} // namespace Lumo::Engine
