/*
 * Holds the music source and two effect sources, and keeps their mute state in line with the
 * player's stored settings. Waking fills in whatever the scene left unset and then applies the
 * mute state. The mute setters write to storage first and then refresh the sources from it, so
 * storage is the one place where the choice is kept. Playing methods do nothing when their source
 * is gone.
 */
#include "framework/audio/SoundManagerBase.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSource.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/StorageManager.h"
#include "framework/core/eExecutionOrderBase.h"

namespace OrvaneSDKSlim::SoundManagerV1
{

using Lumo::Engine::AssetRef;
using Lumo::Engine::AudioClip;

int SoundManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::SoundManager);
}

void SoundManagerBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    // Only null references are filled, so sources assigned in scene data are kept.
    if (SFXUIAudioSource.IsNull())
        SFXUIAudioSource = &addEffectSource();
    if (SFXGameAudioSource.IsNull())
        SFXGameAudioSource = &addEffectSource();
    if (MusicSource.IsNull())
    {
        Lumo::Engine::MusicSource& music = GetGameObject().AddComponent<Lumo::Engine::MusicSource>();
        music.SetPlayOnAwake(false);
        MusicSource = &music;
    }
    if (UIClickSFX.IsEmpty())
        UIClickSFX = shippedClip(k_UIClickClipPath);
    // Comes last because it acts on the sources created above; run earlier, it would leave new
    // ones without the stored mute state.
    UpdateAudioSourcesMuteState();
}

// The source is added to the manager's own game object. SoundManager also calls this to grow its
// pool.
Lumo::Engine::AudioSource& SoundManagerBase::addEffectSource()
{
    Lumo::Engine::AudioSource& source = GetGameObject().AddComponent<Lumo::Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(false);
    return source;
}

AssetRef<AudioClip> SoundManagerBase::shippedClip(const char* i_Path)
{
    Lumo::Engine::AssetDatabase* const assets = Lumo::Engine::AssetDatabase::Main();
    // Without a main asset database the result is an empty reference, not an error.
    if (assets == nullptr)
        return {};
    return AssetRef<AudioClip>(i_Path, assets->Load<AudioClip>(i_Path));
}

void SoundManagerBase::PlayUIClickSound()
{
    if (IsSFXMuted())
        return;
    const AudioClip* const clip = UIClickSFX.Get();
    if (Lumo::Engine::AudioSource* const source = SFXUIAudioSource.Get();
        source != nullptr && clip != nullptr)
        source->PlayOneShot(*clip);
}

// Unlike the click, this does not ask for the mute setting; it relies on the mute flag that
// UpdateAudioSourcesMuteState puts on the source.
void SoundManagerBase::PlaySFX(const AudioClip& i_AudioClip, float i_VolumeScale)
{
    if (i_VolumeScale <= 0.0f)
        return;
    if (Lumo::Engine::AudioSource* const source = SFXGameAudioSource.Get())
        source->PlayOneShot(i_AudioClip, i_VolumeScale);
}

void SoundManagerBase::PlayMusic(AssetRef<AudioClip> i_AudioClip)
{
    if (Lumo::Engine::MusicSource* const music = MusicSource.Get())
        music->SetClip(std::move(i_AudioClip));
    // Called even when there is no music source, since the overload checks for that itself.
    PlayMusic();
}

void SoundManagerBase::PlayMusic()
{
    Lumo::Engine::MusicSource* const music = MusicSource.Get();
    if (music == nullptr)
        return;
    // The shipped track is only a fallback: a clip set earlier, by the scene or by the other
    // overload, is kept.
    if (music->Clip().IsEmpty())
        music->SetClip(shippedClip(k_MusicClipPath));
    music->Play();
}

bool SoundManagerBase::IsMusicMuted() const
{
    const StorageManager* const storage = StorageManager::Instance();
    // Missing storage counts as not muted, so sound plays by default.
    return storage != nullptr && storage->IsMusicMuted();
}

bool SoundManagerBase::IsSFXMuted() const
{
    const StorageManager* const storage = StorageManager::Instance();
    return storage != nullptr && storage->IsSFXMuted();
}

void SoundManagerBase::ToggleMusicMute()
{
    // Without storage the current state always reads as unmuted, so each toggle asks for mute
    // again and nothing is kept.
    SetMusicMute(!IsMusicMuted());
}

void SoundManagerBase::SetMusicMute(bool i_IsMute)
{
    if (StorageManager* const storage = StorageManager::Instance())
        storage->SetIsMusicMuted(i_IsMute);
    // The refresh reads the setting back from storage and does not use i_IsMute, so without
    // storage the music stays unmuted.
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::ToggleSFXMute()
{
    SetSFXMute(!IsSFXMuted());
}

void SoundManagerBase::SetSFXMute(bool i_IsMute)
{
    if (StorageManager* const storage = StorageManager::Instance())
        storage->SetIsSFXMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

// SoundManager's pooled sources are not touched here. They follow the setting when an effect
// starts, so one already playing runs to its end.
void SoundManagerBase::UpdateAudioSourcesMuteState()
{
    if (Lumo::Engine::MusicSource* const music = MusicSource.Get())
        music->SetMute(IsMusicMuted());
    Lumo::Engine::AudioSource* const uiSource = SFXUIAudioSource.Get();
    if (uiSource == nullptr)
        return;
    const bool muted = IsSFXMuted();
    uiSource->SetMute(muted);
    if (Lumo::Engine::AudioSource* const gameSource = SFXGameAudioSource.Get())
        gameSource->SetMute(muted);
}

// References that scene data leaves out stay empty here and are filled in by OnAwakeEvent.
void SoundManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("MusicSource", MusicSource);
    io_Reflector.Field("SFXGameAudioSource", SFXGameAudioSource);
    io_Reflector.Field("SFXUIAudioSource", SFXUIAudioSource);
    io_Reflector.Field("UIClickSFX", UIClickSFX);
}

} // namespace OrvaneSDKSlim::SoundManagerV1
