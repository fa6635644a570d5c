/*
 * Mutes the playing sources of the current scene and remembers them in one shared record, so that
 * the later unmute touches those and no others.
 */
#include "framework/ads/AdsAudioMute.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/core/Application.h"

#include <vector>

namespace OrvaneSDKSlim::Utils
{

namespace
{
struct MutedSources
{
    std::vector<Lumo::Engine::Ref<Lumo::Engine::AudioSource>> Sounds;
    std::vector<Lumo::Engine::Ref<Lumo::Engine::MusicSource>> Music;
};

MutedSources& Muted()
{
    static MutedSources muted;
    return muted;
}

template <typename Source>
void MutePlaying(const Lumo::Engine::Scene& i_Scene, std::vector<Lumo::Engine::Ref<Source>>& o_Muted)
{
    for (Source* const source : i_Scene.FindObjectsOfType<Source>())
    {
        // A source the game had muted itself is left out of the record, so it stays muted after
        // the ad. A second mute call also skips the sources already recorded.
        if (!source->IsPlaying() || source->IsMuted())
            continue;
        source->SetMute(true);
        o_Muted.emplace_back(source);
    }
}

template <typename Source> void UnMute(std::vector<Lumo::Engine::Ref<Source>>& io_Muted)
{
    for (const Lumo::Engine::Ref<Source>& held : io_Muted)
    {
        // The source may have been destroyed during the ad.
        if (Source* const source = held.Get())
            source->SetMute(false);
    }
    // Emptied so that a repeated unmute changes nothing.
    io_Muted.clear();
}
} // namespace

void MuteAllAudioSources()
{
    const Lumo::Engine::Scene* const scene = Application::CurrentScene();
    if (scene == nullptr)
        return;
    MutePlaying(*scene, Muted().Sounds);
    MutePlaying(*scene, Muted().Music);
}

void UnMuteAllAudioSources()
{
    // Works from the record, so it needs no current scene.
    UnMute(Muted().Sounds);
    UnMute(Muted().Music);
}

} // namespace OrvaneSDKSlim::Utils
