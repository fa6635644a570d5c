/*
 * Joins the embedded Base64 pieces into one text, has m_File decode and write it, and starts the
 * player from Update once it is prepared. CreateBase64Chunks works apart from playback and splits
 * the same text into part files.
 */
#include "framework/ads/screens/VideoAdPlayerChunks.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/net/internal/PartialFile.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ads/screens/EmbeddedPromoVideo.h"
#include "framework/core/Application.h"

#include <fmt/core.h>

namespace OrvaneSDKSlim
{

VideoAdPlayerChunks::VideoAdPlayerChunks()
{
    for (const std::string_view part : EmbeddedPromoVideoBase64())
        base64video += part;
}

void VideoAdPlayerChunks::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("VideoPlayer", VideoPlayer);
}

std::filesystem::path VideoAdPlayerChunks::VideoFile()
{
    return Application::PersistentDataPath() / k_FileName;
}

void VideoAdPlayerChunks::OpenPersistentPath() const
{
    Application::OpenURL("file://" + Application::PersistentDataPath().string());
}

bool VideoAdPlayerChunks::CreateBase64Chunks(std::string& o_Problem) const
{
    const std::string_view text = base64video;
    // A text of 1,500,000 characters gives parts 0, 1 and 2 of 600000, 600000 and 300000; an empty
    // text writes nothing and succeeds.
    for (std::size_t offset = 0, part = 0; offset < text.size(); offset += k_ChunkCharacters, ++part)
    {
        const std::string_view piece = text.substr(offset, k_ChunkCharacters);
        Lumo::Engine::Net::Internal::PartialFile file(
            fmt::format("{}/part_{}.txt", Application::PersistentDataPath().string(), part));
        // The first failing part ends the loop; parts committed before it stay on disk.
        if (!file.IsOpen() || !file.Write(piece.data(), piece.size()) || !file.Commit())
        {
            o_Problem = file.Problem();
            return false;
        }
    }
    return true;
}

void VideoAdPlayerChunks::Start()
{
    Component::Start();
    // Passes a copy, so base64video stays available to CreateBase64Chunks.
    m_File.Start(base64video, VideoFile());
}

void VideoAdPlayerChunks::Update()
{
    m_File.PrepareWhenWritten(VideoPlayer.Get(), "Embedded promo video");
    Lumo::Engine::VideoPlayer* const player = VideoPlayer.Get();
    if (player != nullptr && player->IsPrepared() && !player->IsPlaying())
        player->Play();
}

} // namespace OrvaneSDKSlim
