/*
 * Decodes the video stream of a file into RGBA pictures with FFmpeg, one per call. Open checks the
 * file and prepares a State that owns the library objects; Decode then feeds packets to the codec
 * until a picture comes out, converts it to the output size and stamps it in seconds from the
 * stream's start. Rewind returns to the beginning, also after Decode has reported the end. Calls
 * share one packet, one picture and the codec's position without locking, so a decoder serves one
 * thread at a time.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <mutex>
#include <system_error>

// The FFmpeg headers are plain C; without C linkage the linker would look for mangled C++ names.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace Lumo::Engine
{

namespace
{

// Larger pictures are refused: a promo is small, and a damaged header must not size a buffer.
constexpr int k_LargestSide = 4096;

std::string ErrorText(int i_Code)
{
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(i_Code, text.data(), text.size());
    return text.data();
}

// The libraries print to the standard error stream by default; the game logs the one line that
// matters itself.
void SilenceLibraryLog()
{
    // The log level is global to the process, so setting it once covers every decoder, even when
    // several are opened at the same moment on different threads.
    static std::once_flag s_Once;
    std::call_once(s_Once, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace

// Open fills this step by step and may return at any failure; the destructor then releases
// whatever exists so far.
struct VideoDecoder::State
{
    AVFormatContext* Format = nullptr;
    AVCodecContext* Codec = nullptr;
    SwsContext* Scaler = nullptr;
    AVPacket* Packet = nullptr;
    AVFrame* Picture = nullptr;
    int Stream = -1;
    int Width = 0;
    int Height = 0;
    // Set once the codec has been told that no more packets follow; cleared by Rewind.
    bool Draining = false;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // These calls accept null, so a partly filled State can be destroyed. The codec context goes
    // before the container it was set up from.
    ~State()
    {
        sws_freeContext(Scaler);
        av_frame_free(&Picture);
        av_packet_free(&Packet);
        avcodec_free_context(&Codec);
        avformat_close_input(&Format);
    }

    AVStream& VideoStream() const { return *Format->streams[Stream]; }

    // The file's index (built when the container was opened) must lie inside the file: a copy cut
    // short keeps an index that points past its end.
    std::string TruncationProblem() const
    {
        const std::int64_t fileSize = avio_size(Format->pb);
        const int entries = avformat_index_get_entries_count(&VideoStream());
        // With an unknown file size or no index there is nothing to compare; an empty string means
        // no problem was found.
        if (fileSize <= 0 || entries <= 0)
            return {};
        std::int64_t end = 0;
        // Takes the furthest end, as entries need not be relied on to be in file order. An entry
        // at byte 900 of size 150 reaches 1050, which a file of 1000 bytes cannot hold.
        for (int i = 0; i < entries; ++i)
            if (const AVIndexEntry* entry = avformat_index_get_entry(&VideoStream(), i))
                end = std::max(end, entry->pos + entry->size);
        if (end <= fileSize)
            return {};
        return fmt::format("the file is cut short: its pictures reach byte {} of a file of {} bytes", end,
                           fileSize);
    }
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& i_File, std::string& o_Problem,
                                                 const int i_Width, const int i_Height)
{
    SilenceLibraryLog();
    std::error_code error;
    // The error_code overload reports an unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(i_File, error))
    {
        o_Problem = "no such file";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    int code = avformat_open_input(&state->Format, i_File.c_str(), nullptr, nullptr);
    if (code < 0)
    {
        o_Problem = "not a video file (" + ErrorText(code) + ")";
        return nullptr;
    }
    code = avformat_find_stream_info(state->Format, nullptr);
    if (code < 0)
    {
        o_Problem = "not a video file (" + ErrorText(code) + ")";
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    // Picks the stream and a decoder for it together; a negative index means that there is no such
    // stream or no decoder.
    state->Stream = av_find_best_stream(state->Format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (state->Stream < 0 || codec == nullptr)
    {
        o_Problem = "not a video file (it holds no video this build can decode)";
        return nullptr;
    }
    if (std::string cut = state->TruncationProblem(); !cut.empty())
    {
        o_Problem = std::move(cut);
        return nullptr;
    }
    state->Codec = avcodec_alloc_context3(codec);
    if (state->Codec == nullptr ||
        avcodec_parameters_to_context(state->Codec, state->VideoStream().codecpar) < 0)
    {
        o_Problem = "the video's codec cannot be set up";
        return nullptr;
    }
    // The caller already decodes off the main thread; one thread keeps it off the game's cores.
    state->Codec->thread_count = 1;
    code = avcodec_open2(state->Codec, codec, nullptr);
    if (code < 0)
    {
        o_Problem = "the video's codec cannot be opened (" + ErrorText(code) + ")";
        return nullptr;
    }
    const int sourceWidth = state->Codec->width;
    const int sourceHeight = state->Codec->height;
    // Bounds the source before any picture buffer is sized from it.
    if (sourceWidth <= 0 || sourceHeight <= 0 || sourceWidth > k_LargestSide || sourceHeight > k_LargestSide)
    {
        o_Problem = fmt::format("the video's size {}x{} is out of range", sourceWidth, sourceHeight);
        return nullptr;
    }
    // Scaling needs both sides: 640 by 0 keeps the source size. The two are applied as given, so
    // the caller is responsible for the aspect ratio.
    const bool scaled = i_Width > 0 && i_Height > 0;
    state->Width = scaled ? std::min(i_Width, k_LargestSide) : sourceWidth;
    state->Height = scaled ? std::min(i_Height, k_LargestSide) : sourceHeight;
    state->Packet = av_packet_alloc();
    state->Picture = av_frame_alloc();
    if (state->Packet == nullptr || state->Picture == nullptr)
    {
        o_Problem = "out of memory";
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> i_State) : m_State(std::move(i_State)) {}

// Defined here, where State is complete, because destroying the unique_ptr needs its destructor.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const
{
    return m_State->Width;
}

int VideoDecoder::Height() const
{
    return m_State->Height;
}

int VideoDecoder::SourceWidth() const
{
    return m_State->Codec->width;
}

int VideoDecoder::SourceHeight() const
{
    return m_State->Codec->height;
}

double VideoDecoder::FrameRate() const
{
    const AVStream& stream = m_State->VideoStream();
    // Prefers the average rate and falls back to the stream's base rate. 30000/1001 gives about
    // 29.97; 0 means unknown.
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
}

double VideoDecoder::Duration() const
{
    // Counted in units of 1/AV_TIME_BASE second: 2500000 is 2.5 seconds. The library's "unknown"
    // value is negative and so becomes 0.
    const std::int64_t duration = m_State->Format->duration;
    return duration > 0 ? static_cast<double>(duration) / AV_TIME_BASE : 0.0;
}

std::int64_t VideoDecoder::IndexedFrameCount() const
{
    const AVStream& stream = m_State->VideoStream();
    // The container's own count is 0 when it gives none; the number of index entries then stands
    // in.
    if (stream.nb_frames > 0)
        return stream.nb_frames;
    return avformat_index_get_entries_count(&stream);
}

VideoDecoder::Result VideoDecoder::Decode(VideoFrame& o_Frame, std::string& o_Problem)
{
    State& state = *m_State;
    for (;;)
    {
        // Asks for a picture before feeding more, since one packet may yield none or several.
        // Packets are thus sent only when the codec wants input.
        int code = avcodec_receive_frame(state.Codec, state.Picture);
        if (code == 0)
            break;
        if (code == AVERROR_EOF)
            return Result::End;
        // EAGAIN asks for another packet, which is no failure unless the end was already sent and
        // there is none left to give.
        if (code != AVERROR(EAGAIN) || state.Draining)
        {
            o_Problem = "a picture cannot be decoded (" + ErrorText(code) + ")";
            return Result::Error;
        }
        code = av_read_frame(state.Format, state.Packet);
        if (code == AVERROR_EOF)
        {
            // Hands the decoder the end of the stream, so it gives up the pictures it holds back.
            avcodec_send_packet(state.Codec, nullptr);
            state.Draining = true;
            continue;
        }
        if (code < 0)
        {
            o_Problem = "the file cannot be read (" + ErrorText(code) + ")";
            return Result::Error;
        }
        // Packets of other streams, such as sound, are dropped: code keeps its non-negative value
        // from the read and the loop goes on.
        if (state.Packet->stream_index == state.Stream)
            code = avcodec_send_packet(state.Codec, state.Packet);
        // Released before the check, so the failing path does not keep the packet's data.
        av_packet_unref(state.Packet);
        if (code < 0)
        {
            o_Problem = "a picture cannot be decoded (" + ErrorText(code) + ")";
            return Result::Error;
        }
    }

    const AVFrame& picture = *state.Picture;
    // Reuses the scaler while the picture's size and format stay the same and replaces it when
    // they change mid-stream.
    state.Scaler = sws_getCachedContext(state.Scaler, picture.width, picture.height,
                                        static_cast<AVPixelFormat>(picture.format), state.Width, state.Height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (state.Scaler == nullptr)
    {
        av_frame_unref(state.Picture);
        o_Problem = "the video's pictures cannot be converted to RGBA";
        return Result::Error;
    }
    o_Frame.Width = state.Width;
    o_Frame.Height = state.Height;
    // Four bytes per pixel, rows packed without padding; a frame passed in again at the same size
    // keeps its memory.
    o_Frame.Pixels.resize(static_cast<std::size_t>(state.Width) * static_cast<std::size_t>(state.Height) * 4);
    std::array<std::uint8_t*, 4> target{o_Frame.Pixels.data(), nullptr, nullptr, nullptr};
    const std::array<int, 4> targetStride{state.Width * 4, 0, 0, 0};
    sws_scale(state.Scaler, picture.data, picture.linesize, 0, picture.height, target.data(),
              targetStride.data());

    const AVStream& stream = state.VideoStream();
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    const std::int64_t stamp =
        picture.best_effort_timestamp != AV_NOPTS_VALUE ? picture.best_effort_timestamp : start;
    // Stamps count in the stream's time base from its start. With start 1000, stamp 2500 and a
    // base of 1/1000 the time is 1.5 seconds; a picture without a stamp gets 0, and earlier ones
    // are held at 0.
    o_Frame.Time = std::max(0.0, static_cast<double>(stamp - start) * av_q2d(stream.time_base));
    av_frame_unref(state.Picture);
    return Result::Frame;
}

bool VideoDecoder::Rewind(std::string& o_Problem)
{
    State& state = *m_State;
    const AVStream& stream = state.VideoStream();
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    // The backward flag lands on a key frame at or before the start, from which decoding can
    // begin.
    const int code = av_seek_frame(state.Format, state.Stream, start, AVSEEK_FLAG_BACKWARD);
    if (code < 0)
    {
        o_Problem = "the video cannot go back to its start (" + ErrorText(code) + ")";
        return false;
    }
    // Drops pictures held from the old position and lifts the end-of-stream state, without which
    // the codec would accept no more packets.
    avcodec_flush_buffers(state.Codec);
    state.Draining = false;
    return true;
}

} // namespace Lumo::Engine
