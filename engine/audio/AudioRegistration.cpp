/*
 * Teaches the asset system to build the audio components and to load clips. Registering ties the
 * AudioClip type to its loader and to the audio/ prefix; the loader checks the extension, reads
 * the bytes and reports refusals through the load context.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Lumo::Engine
{
namespace
{

std::shared_ptr<AudioClip> LoadClipAsset(AssetLoadContext& io_Context)
{
    // The comparison is case-sensitive, so theme.wav passes and theme.WAV is refused.
    if (std::filesystem::path(io_Context.AssetPath()).extension() != ".wav")
    {
        io_Context.Fail("$", "expected an audio clip: a .wav file");
        return nullptr;
    }
    const std::optional<std::string> bytes = io_Context.ReadText();
    if (!bytes)
        return nullptr;
    AudioClipLoad load = AudioClip::FromBytes(*bytes, io_Context.FilePath());
    if (!load.Clip)
        io_Context.Fail("$", load.Reason); // the problem names the asset path itself
    // Null when the bytes were refused.
    return load.Clip;
}

} // namespace

void RegisterAudioComponents()
{
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<MusicSource>("MusicSource");
    AssetLoaders::Register<AudioClip>("audio clip", LoadClipAsset);
    AssetKinds::Register<AudioClip>("audio/");
}

} // namespace Lumo::Engine
