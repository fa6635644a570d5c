#pragma once
// Plays the promo video carried inside the game: at start it writes the embedded clip
// (base64video) to "videoad.mp4" in the data folder on a worker (PromoVideoFile), prepares its
// video player on that file, and plays once the player is prepared.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ads/screens/PromoVideoFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Reflector;
class VideoPlayer;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class VideoAdPlayerChunks : public Lumo::Engine::Component
{
public:
    static constexpr std::string_view k_FileName = "videoad.mp4";
    // Characters per part file written by CreateBase64Chunks.
    static constexpr std::size_t k_ChunkCharacters = 600000;

    VideoAdPlayerChunks();

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    static std::filesystem::path VideoFile();

    // Design-time aids: open the data folder; write base64video in parts of k_ChunkCharacters to
    // "<data folder>/part_<n>.txt" (n from 0), answering false with the reason when a part cannot
    // be written.
    void OpenPersistentPath() const;
    bool CreateBase64Chunks(std::string& o_Problem) const;

    Lumo::Engine::Ref<Lumo::Engine::VideoPlayer> VideoPlayer;
    // The clip as standard Base64 text; the constructor fills in the one the game carries.
    std::string base64video;

protected:
    void Start() override;
    void Update() override;

private:
    PromoVideoFile m_File;
};

} // namespace OrvaneSDKSlim
