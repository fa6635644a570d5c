/*
 * Drives a VideoStream from the per-frame Update and swaps each due picture into a bitmap shared
 * with the target image. Prepare either creates the stream or notes a refusal. Update reports a
 * failure first, then waits for the first picture, and only after that advances the clock while
 * playing. Refusals and stream failures both end in fail, which drops the stream before the
 * listeners run.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ColorBitmap.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoStream.h"

#include <string_view>
#include <utility>

namespace Lumo::Engine
{

namespace
{

constexpr std::string_view k_FileScheme = "file://";

std::filesystem::path LocalPath(std::string_view i_Url)
{
    if (i_Url.starts_with(k_FileScheme))
        i_Url.remove_prefix(k_FileScheme.size());
    return std::filesystem::path(i_Url);
}

} // namespace

VideoPlayer::VideoPlayer() : m_Bitmap(std::make_shared<ColorBitmap>()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Url", m_Url);
    io_Reflector.Field("m_IsLooping", m_IsLooping);
    io_Reflector.Field("m_TargetImage", m_TargetImage);
}

void VideoPlayer::SetUrl(std::string i_Url)
{
    if (i_Url == m_Url)
        return;
    // Dropping the stream and any refusal lets the next Prepare get past its early return.
    Stop();
    m_Url = std::move(i_Url);
}

void VideoPlayer::Prepare()
{
    if (m_Stream != nullptr || !m_Refusal.empty())
        return;
    m_Failed = false;
    m_Prepared = false;
    m_Time = 0.0;
    if (m_Url.empty())
        m_Refusal = "no address to play";
    else if (m_Url.find("://") != std::string::npos && !m_Url.starts_with(k_FileScheme))
        m_Refusal = "only local files play";
    if (!m_Refusal.empty())
        return;
    m_Stream = std::make_unique<VideoStream>(LocalPath(m_Url), m_IsLooping);
    if (RawImage* const target = m_TargetImage.Get(); target != nullptr && target->Texture() != m_Bitmap)
        target->SetTexture(m_Bitmap);
}

void VideoPlayer::Play()
{
    Prepare();
    m_Playing = m_Stream != nullptr;
}

void VideoPlayer::Stop()
{
    m_Stream.reset();
    m_Refusal.clear();
    m_Playing = false;
    m_Prepared = false;
}

void VideoPlayer::Update()
{
    if (!m_Refusal.empty())
    {
        // The refusal is emptied before the listeners run, so it is reported once and a listener
        // may call Play again.
        fail(std::exchange(m_Refusal, {}));
        return;
    }
    if (m_Stream == nullptr)
        return;
    const VideoStream::Status status = m_Stream->GetStatus();
    if (status == VideoStream::Status::Failed)
    {
        fail(m_Stream->Problem());
        return;
    }
    if (!m_Prepared)
    {
        // m_Time stays at 0 until the first picture is out, so time spent opening does not count
        // as played.
        if (!m_Stream->TakePictureDue(0.0, m_Frame))
            return;
        m_Prepared = true;
        showPicture();
        return;
    }
    if (!m_Playing)
        return;
    m_Time += Time::UnscaledDeltaTime();
    // The end counts only when no picture was taken, so a last picture is shown before playing
    // stops.
    if (m_Stream->TakePictureDue(m_Time, m_Frame))
        showPicture();
    else if (status == VideoStream::Status::Ended)
        m_Playing = false;
}

void VideoPlayer::OnDestroy()
{
    m_Stream.reset();
    Component::OnDestroy();
}

void VideoPlayer::showPicture()
{
    if (!m_Bitmap->SwapPixels(m_Frame.Width, m_Frame.Height, m_Frame.Pixels))
        return;
    ++m_PicturesShown;
    if (RawImage* const target = m_TargetImage.Get())
        target->TextureUpdated();
}

void VideoPlayer::fail(const std::string& i_Problem)
{
    // State is settled before Invoke, so a stream that a listener starts is not wiped afterwards.
    // m_Failed outlasts Stop, until a Prepare that does new work clears it.
    m_Stream.reset();
    m_Playing = false;
    m_Prepared = false;
    m_Failed = true;
    Log::Warning("Video '{}' cannot play: {}", m_Url, i_Problem);
    ErrorListeners.Invoke(*this, i_Problem);
}

void RegisterVideoTypes()
{
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
}

} // namespace Lumo::Engine
