#pragma once
// Plays a promo video that it downloads: at start it fetches the text at VideoAdUrlBase64 (the
// video as Base64) over HTTP on a worker, decodes it and writes "VideoAd.mp4" in the data folder
// (PromoVideoFile: renamed into place only once complete), then prepares its video player on
// that file. Once prepared it shows its first child and plays, when PlayWhenReady. A download
// that fails, is refused or is not a video leaves the player idle with one log line.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ads/screens/PromoVideoFile.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Reflector;
class VideoPlayer;
namespace Net
{
class HttpClient;
struct HttpResponse;
} // namespace Net
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class VideoAdPlayer : public Lumo::Engine::Component
{
public:
    static constexpr std::string_view k_AdName = "VideoAd.mp4";
    // The longest Base64 text taken (about 24 MiB of video).
    static constexpr std::size_t k_MaximumTextBytes = 32u * 1024u * 1024u;

    VideoAdPlayer();
    ~VideoAdPlayer() override;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Where the video is written: the data folder's "VideoAd.mp4".
    static std::filesystem::path VideoFile();
    // The video file was written and the player pointed at it.
    bool IsVideoWritten() const
    {
        return m_File.IsSettled() && m_File.GetState() == PromoVideoFile::State::Written;
    }

    // The player; the first one among the children when not set.
    Lumo::Engine::Ref<Lumo::Engine::VideoPlayer> VideoPlayer;
    // Show and play as soon as the player is prepared.
    bool PlayWhenReady = true;
    // Address of a text file holding the video as Base64.
    std::string VideoAdUrlBase64;
    // Address of the video itself; kept for the designers' data, not used.
    std::string VideoAdUrlMP4;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void onDownloaded(const Lumo::Engine::Net::HttpResponse& i_Response);

    std::unique_ptr<Lumo::Engine::Net::HttpClient> m_Http;
    PromoVideoFile m_File;
    // "Promo video from <address>", the start of its log lines.
    std::string m_LogName;
};

} // namespace OrvaneSDKSlim
