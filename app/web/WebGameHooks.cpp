// What the page's scripts may ask the running game: whether it is running, how far it got, and
// the saved data (read, write, commit). The browser tests drive the game through these; a player's
// page uses none of them.

#include "app/web/WebGame.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/web/PersistentFolder.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/video/VideoFrame.h"
#include "engine/video/VideoStream.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>
#include <memory>
#include <string>

using Lumo::App::Web::Game;

namespace
{
// The HTTP client the page's scripts test the browser's transport with, and its last request.
Lumo::Engine::Net::HttpClient& TestClient()
{
    static Lumo::Engine::Net::HttpClient s_Client;
    return s_Client;
}
std::shared_ptr<Lumo::Engine::Net::HttpCompletion> s_LastRequest;

// The video stream the page's scripts test the browser's video element with.
struct VideoProbe
{
    std::unique_ptr<Lumo::Engine::VideoStream> Stream;
    Lumo::Engine::VideoFrame Frame;
    int Pictures = 0;
};
VideoProbe s_Video;
} // namespace

extern "C"
{

    EMSCRIPTEN_KEEPALIVE int lumo_frames_presented()
    {
        return Game() != nullptr ? static_cast<int>(Game()->FramesPresented) : 0;
    }

    EMSCRIPTEN_KEEPALIVE double lumo_first_frame_ms()
    {
        return Game() != nullptr ? Game()->FirstFrameMilliseconds : 0.0;
    }

    EMSCRIPTEN_KEEPALIVE int lumo_enemies_killed()
    {
        return Game() != nullptr ? Game()->EnemiesKilled : 0;
    }

    EMSCRIPTEN_KEEPALIVE int lumo_saved_data_flushes()
    {
        return Lumo::Engine::PersistentFolder::CompletedFlushes();
    }

    // The stored text of a key; empty when the key is absent or the game is not running.
    EMSCRIPTEN_KEEPALIVE const char* lumo_prefs_get(const char* i_Key)
    {
        static std::string s_Value;
        s_Value = Game() != nullptr ? Game()->Session->Prefs().GetString(i_Key) : std::string();
        return s_Value.c_str();
    }

    EMSCRIPTEN_KEEPALIVE int lumo_prefs_set(const char* i_Key, const char* i_Value)
    {
        return Game() != nullptr && Game()->Session->Prefs().SetString(i_Key, i_Value) ? 1 : 0;
    }

    // Starts a GET of the address through the game's HTTP client (a body of at most i_MaxBytes).
    EMSCRIPTEN_KEEPALIVE void lumo_http_get(const char* i_Url, const int i_MaxBytes)
    {
        Lumo::Engine::Net::HttpRequest request = Lumo::Engine::Net::HttpGet(i_Url);
        request.MaxBodyBytes = static_cast<std::size_t>(i_MaxBytes);
        s_LastRequest = TestClient().Send(std::move(request));
    }

    // The last request's state as JSON: {"done": false}, or its error name, status and body size.
    EMSCRIPTEN_KEEPALIVE const char* lumo_http_state()
    {
        static std::string s_State;
        if (s_LastRequest == nullptr || !s_LastRequest->IsDone())
            return "{\"done\": false}";
        const Lumo::Engine::Net::HttpResponse& answer = s_LastRequest->Response();
        s_State =
            fmt::format(R"({{"done": true, "error": "{}", "status": {}, "bytes": {}}})",
                        Lumo::Engine::Net::HttpErrorName(answer.Error), answer.Status, answer.Body.size());
        return s_State.c_str();
    }

    // Starts playing a video file of the page's file system (looping) as the game's players do.
    EMSCRIPTEN_KEEPALIVE void lumo_video_probe(const char* i_File)
    {
        s_Video = VideoProbe{};
        s_Video.Stream = std::make_unique<Lumo::Engine::VideoStream>(i_File, true);
    }

    // Takes the picture due, if any, and answers the stream's state as JSON: status (0 opening,
    // 1 playing, 2 ended, 3 failed), pictures taken, the last one's size and the mean of its pixels.
    EMSCRIPTEN_KEEPALIVE const char* lumo_video_probe_state()
    {
        static std::string s_State;
        if (s_Video.Stream == nullptr)
            return "{}";
        if (s_Video.Stream->TakePictureDue(0.0, s_Video.Frame))
            ++s_Video.Pictures;
        double sum = 0.0;
        for (const std::uint8_t value : s_Video.Frame.Pixels)
            sum += value;
        const double mean =
            s_Video.Frame.Pixels.empty() ? 0.0 : sum / static_cast<double>(s_Video.Frame.Pixels.size());
        s_State = fmt::format(
            R"({{"status": {}, "pictures": {}, "width": {}, "height": {}, "mean": {:.1f}, "problem": "{}"}})",
            static_cast<int>(s_Video.Stream->GetStatus()), s_Video.Pictures, s_Video.Frame.Width,
            s_Video.Frame.Height, mean, s_Video.Stream->Problem());
        return s_State.c_str();
    }

    EMSCRIPTEN_KEEPALIVE void lumo_commit_saved_data()
    {
        Lumo::App::Web::CommitSavedData();
    }

} // extern "C"
