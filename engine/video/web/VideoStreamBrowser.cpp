// The browser build's stream: the page's own video element plays the file (read from the page's
// file system into a Blob; muted, so the browser lets it start without a tap), and each picture
// the element shows is drawn into a canvas and copied out as RGBA. The element keeps its own time,
// in real time as the desktop's player does; a picture is handed out whenever the element has
// moved on. No thread is needed: the browser decodes on its own. A file the browser cannot play
// fails the stream with the element's reason.

#include "engine/video/VideoStream.h"

#include <cstdint>
#include <cstdlib>
#include <emscripten/emscripten.h>
#include <unordered_map>

// clang-format off
// The element's number; 0 when the file cannot be read, -1 outside a page (Node runs no video).
EM_JS(int, LumoVideoOpen, (const char* i_File, int i_Loop), {
    if (typeof document === "undefined")
        return -1;
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(i_File));
    } catch (error) {
        return 0;
    }
    const video = document.createElement("video");
    const record = { video: video, canvas: null, error: "", shown: -1 };
    video.muted = true;
    video.loop = i_Loop !== 0;
    video.playsInline = true;
    video.preload = "auto";
    video.onerror = function () {
        record.error = "the browser cannot play it" + (video.error ? " (media error " + video.error.code + ")" : "");
    };
    record.url = URL.createObjectURL(new Blob([bytes], { type: "video/mp4" }));
    video.src = record.url;
    video.play().catch(function () {});
    Module.lumoVideos = Module.lumoVideos || {};
    Module.lumoNextVideo = (Module.lumoNextVideo || 0) + 1;
    Module.lumoVideos[Module.lumoNextVideo] = record;
    return Module.lumoNextVideo;
});

// 0 opening, 1 playing, 2 ended, 3 failed.
EM_JS(int, LumoVideoStatus, (int i_Video), {
    const record = Module.lumoVideos[i_Video];
    if (record.error) return 3;
    if (record.video.ended && !record.video.loop) return 2;
    return record.video.readyState >= 2 ? 1 : 0;
});

EM_JS(char*, LumoVideoProblem, (int i_Video), {
    return stringToNewUTF8(Module.lumoVideos[i_Video].error);
});

// The size of a picture not yet handed out, or 0 when the element shows the one handed out last.
EM_JS(int, LumoVideoNewPicture, (int i_Video, int* o_Width, int* o_Height, double* o_Time), {
    const record = Module.lumoVideos[i_Video];
    const video = record.video;
    if (record.error || video.readyState < 2 || video.videoWidth === 0 || video.currentTime === record.shown)
        return 0;
    HEAP32[o_Width >> 2] = video.videoWidth;
    HEAP32[o_Height >> 2] = video.videoHeight;
    HEAPF64[o_Time >> 3] = video.currentTime;
    return 1;
});

// Copies the element's picture (of the size LumoVideoNewPicture told) into the pixels, rows from the top.
EM_JS(void, LumoVideoCopyPicture, (int i_Video, uint8_t* o_Pixels, int i_Width, int i_Height), {
    const record = Module.lumoVideos[i_Video];
    if (!record.canvas || record.canvas.width !== i_Width || record.canvas.height !== i_Height) {
        record.canvas = document.createElement("canvas");
        record.canvas.width = i_Width;
        record.canvas.height = i_Height;
        record.context = record.canvas.getContext("2d", { willReadFrequently: true });
    }
    record.shown = record.video.currentTime;
    record.context.drawImage(record.video, 0, 0, i_Width, i_Height);
    HEAPU8.set(record.context.getImageData(0, 0, i_Width, i_Height).data, o_Pixels);
});

EM_JS(void, LumoVideoClose, (int i_Video), {
    const record = Module.lumoVideos[i_Video];
    record.video.pause();
    record.video.removeAttribute("src");
    record.video.load();
    URL.revokeObjectURL(record.url);
    delete Module.lumoVideos[i_Video];
});
// clang-format on

namespace Lumo::Engine
{
namespace
{
// The element of each stream (the stream's members are the desktop's worker state).
std::unordered_map<const VideoStream*, int>& Elements()
{
    static std::unordered_map<const VideoStream*, int> s_Elements;
    return s_Elements;
}

int ElementOf(const VideoStream* i_Stream)
{
    const auto found = Elements().find(i_Stream);
    return found != Elements().end() ? found->second : 0;
}
} // namespace

VideoStream::VideoStream(std::filesystem::path i_File, const bool i_Loop)
    : m_File(std::move(i_File)), m_Loop(i_Loop)
{
    const int element = LumoVideoOpen(m_File.c_str(), m_Loop ? 1 : 0);
    if (element <= 0)
    {
        finish(Status::Failed, element == 0
                                   ? "missing or unreadable: " + m_File.string()
                                   : std::string("videos play only in a page, which has a video element"));
        return;
    }
    Elements()[this] = element;
}

VideoStream::~VideoStream()
{
    if (const int element = ElementOf(this); element != 0)
    {
        LumoVideoClose(element);
        Elements().erase(this);
    }
}

VideoStream::Status VideoStream::GetStatus() const
{
    const int element = ElementOf(this);
    if (element == 0)
        return m_Status;
    switch (LumoVideoStatus(element))
    {
    case 1:
        return Status::Playing;
    case 2:
        return Status::Ended;
    case 3:
        return Status::Failed;
    default:
        return Status::Opening;
    }
}

std::string VideoStream::Problem() const
{
    const int element = ElementOf(this);
    if (element == 0)
        return m_Problem;
    char* const text = LumoVideoProblem(element);
    std::string problem(text);
    std::free(text);
    return problem;
}

bool VideoStream::HasPicture() const
{
    return GetStatus() == Status::Playing;
}

bool VideoStream::TakePictureDue(double /*i_Time*/, VideoFrame& io_Frame)
{
    const int element = ElementOf(this);
    int width = 0;
    int height = 0;
    double time = 0.0;
    if (element == 0 || LumoVideoNewPicture(element, &width, &height, &time) == 0)
        return false;
    io_Frame.Width = width;
    io_Frame.Height = height;
    io_Frame.Time = time;
    io_Frame.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    LumoVideoCopyPicture(element, io_Frame.Pixels.data(), width, height);
    return true;
}

void VideoStream::finish(const Status i_Status, std::string i_Problem)
{
    m_Status = i_Status;
    m_Problem = std::move(i_Problem);
}

} // namespace Lumo::Engine
