/*
 * Start requests the Base64 text, Update delivers the reply to onDownloaded, and that hands the
 * text to m_File for decoding and writing. Both the reply and the finished file are acted on in
 * Update, so neither goes further while Update isn't called. An empty address creates no client,
 * and a failed reply ends in a log line.
 */
#include "framework/ads/screens/VideoAdPlayer.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/net/HttpClient.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/Application.h"

namespace OrvaneSDKSlim
{

// Constructor and destructor are defined here because m_Http owns an HttpClient, which the header
// only forward-declares.
VideoAdPlayer::VideoAdPlayer() = default;

VideoAdPlayer::~VideoAdPlayer() = default;

void VideoAdPlayer::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("VideoPlayer", VideoPlayer);
    io_Reflector.Field("PlayWhenReady", PlayWhenReady);
    io_Reflector.Field("VideoAdUrlBase64", VideoAdUrlBase64);
    io_Reflector.Field("VideoAdUrlMP4", VideoAdUrlMP4);
}

std::filesystem::path VideoAdPlayer::VideoFile()
{
    return Application::PersistentDataPath() / k_AdName;
}

void VideoAdPlayer::Awake()
{
    Component::Awake();
    if (VideoPlayer.IsNull())
        VideoPlayer = GetComponentInChildren<Lumo::Engine::VideoPlayer>(true);
}

void VideoAdPlayer::Start()
{
    Component::Start();
    if (VideoAdUrlBase64.empty())
        return;
    m_LogName = "Promo video from " + VideoAdUrlBase64;
    m_Http = std::make_unique<Lumo::Engine::Net::HttpClient>();
    Lumo::Engine::Net::HttpRequest request = Lumo::Engine::Net::HttpGet(VideoAdUrlBase64);
    request.MaxBodyBytes = k_MaximumTextBytes;
    m_Http->Send(std::move(request),
                 [this](const Lumo::Engine::Net::HttpResponse& i_Response) { onDownloaded(i_Response); });
}

void VideoAdPlayer::Update()
{
    if (m_Http != nullptr)
        m_Http->DispatchCompletions();
    m_File.PrepareWhenWritten(VideoPlayer.Get(), m_LogName);
    Lumo::Engine::VideoPlayer* const player = VideoPlayer.Get();
    // IsPlaying keeps Play from being repeated each frame; a prepared player that has stopped is
    // started again while PlayWhenReady stays true.
    if (!PlayWhenReady || player == nullptr || !player->IsPrepared() || player->IsPlaying())
        return;
    // Child(0) is asked for only when a child exists.
    if (GetTransform().ChildCount() > 0)
        GetTransform().Child(0).GetGameObject().SetActive(true);
    player->Play();
}

void VideoAdPlayer::onDownloaded(const Lumo::Engine::Net::HttpResponse& i_Response)
{
    if (!i_Response.Succeeded())
    {
        Lumo::Engine::Log::Warning("{}: {}", m_LogName, i_Response.Message);
        return;
    }
    m_File.Start(i_Response.Body, VideoFile());
}

} // namespace OrvaneSDKSlim
