#pragma once
// Reads an MP4 (or any container and codec Debian's FFmpeg libraries read) and turns its first
// video stream into RGBA frames of a chosen size, one call at a time. Open checks the file before
// any frame is asked for: a missing file, one that is not a video, and one cut short (its index
// names samples past the end of the file) are refused with the reason. Not thread-safe: one thread
// drives a decoder (VideoStream runs it on a worker).

#include "engine/video/VideoFrame.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Lumo::Engine
{

class VideoDecoder
{
public:
    enum class Result
    {
        Frame, // o_Frame holds the next picture
        End,   // no more pictures; Rewind starts again
        Error  // the file failed while decoding; o_Problem says how
    };

    // A decoder giving frames of the stream's own size, or of i_Width x i_Height when both are
    // above 0; null with the reason in o_Problem.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& i_File, std::string& o_Problem,
                                              int i_Width = 0, int i_Height = 0);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int Width() const;
    int Height() const;
    int SourceWidth() const;
    int SourceHeight() const;
    // Frames per second as the file states it (0 when it does not).
    double FrameRate() const;
    // Seconds; 0 when the file does not say.
    double Duration() const;
    // The number of pictures the file's index holds (0 when it has none).
    std::int64_t IndexedFrameCount() const;

    // The next picture; o_Frame's buffer is reused when it has the right size.
    Result Decode(VideoFrame& o_Frame, std::string& o_Problem);
    // Back to the first picture; false (with the reason) when the file cannot seek.
    bool Rewind(std::string& o_Problem);

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> i_State);

    std::unique_ptr<State> m_State;
};

} // namespace Lumo::Engine
