#pragma once
// The framework's sound manager: the interface click, one looping music, and the player's music
// and sound-effect mute switches (stored by the storage manager, applied to the sources at once).
// Buttons call PlayUIClickSound; the settings screen's music and sound buttons call the toggles.
// Sources the scene does not assign are added to the manager's object when it wakes; clips it does
// not assign are the shipped audio/ButtonClick.wav and audio/MusicLoop.wav. Without a sound card
// the engine's audio plays silently for the clips' lengths.

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace Lumo::Engine
{
class AudioSource;
class MusicSource;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class SoundManager;

namespace SoundManagerV1
{

class SoundManagerBase : public Singleton<SoundManager>
{
public:
    static constexpr const char* k_UIClickClipPath = "audio/ButtonClick.wav";
    static constexpr const char* k_MusicClipPath = "audio/MusicLoop.wav";

    int ExecutionOrder() const override;

    // The click of every interface button, unless sound effects are muted.
    virtual void PlayUIClickSound();
    // Plays the clip once on the game's effect source, when the scale is positive.
    virtual void PlaySFX(const Lumo::Engine::AudioClip& i_AudioClip, float i_VolumeScale);
    // Makes the clip the music and starts it.
    virtual void PlayMusic(Lumo::Engine::AssetRef<Lumo::Engine::AudioClip> i_AudioClip);
    // Starts the music (heard only while music is not muted).
    virtual void PlayMusic();
    virtual void ToggleMusicMute();
    virtual void SetMusicMute(bool i_IsMute);
    virtual void ToggleSFXMute();
    virtual void SetSFXMute(bool i_IsMute);
    // The sources follow the stored switches.
    void UpdateAudioSourcesMuteState();

    bool IsMusicMuted() const;
    bool IsSFXMuted() const;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Scene data.
    Lumo::Engine::Ref<Lumo::Engine::MusicSource> MusicSource;
    Lumo::Engine::Ref<Lumo::Engine::AudioSource> SFXGameAudioSource;
    Lumo::Engine::Ref<Lumo::Engine::AudioSource> SFXUIAudioSource;
    Lumo::Engine::AssetRef<Lumo::Engine::AudioClip> UIClickSFX; // the click

protected:
    SoundManagerBase() = default;

    void OnAwakeEvent() override;
    // A source on the manager's object for one-shot effects: no loop, not started when enabled.
    Lumo::Engine::AudioSource& addEffectSource();

private:
    static Lumo::Engine::AssetRef<Lumo::Engine::AudioClip> shippedClip(const char* i_Path);
};

} // namespace SoundManagerV1
} // namespace OrvaneSDKSlim
