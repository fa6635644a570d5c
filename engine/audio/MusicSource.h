#pragma once
// A component that plays a looping music clip on the music bus of the AudioDevice. Only one music
// plays at a time: starting one stops whichever other music source was playing. Volume and mute
// apply at once; muted music keeps running unheard so it resumes in place when unmuted.
// Disabling or destroying the source stops its music.

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace Lumo::Engine
{

class Reflector;

class MusicSource final : public Component
{
public:
    ~MusicSource() override;

    const AssetRef<AudioClip>& Clip() const { return m_Clip; }
    // Another clip stops the music this source plays; Play starts the new one.
    void SetClip(AssetRef<AudioClip> i_Clip);
    float Volume() const { return m_Volume; }
    // 0..1 (clamped).
    void SetVolume(float i_Volume);
    bool PlaysOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool i_Play) { m_PlayOnAwake = i_Play; }
    bool IsMuted() const { return m_Mute; }
    void SetMute(bool i_Mute);

    // Starts the clip from its start, looping; the music of any other source stops.
    void Play();
    void Stop();
    bool IsPlaying() const { return AudioDevice::IsPlaying(m_Voice); }

    void Reflect(Reflector& io_Reflector);

private:
    void OnEnable() override;
    void OnDisable() override;

    float PlayVolume() const { return m_Mute ? 0.0f : m_Volume; }

    AssetRef<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    bool m_PlayOnAwake = false;
    bool m_Mute = false;
    AudioVoice m_Voice;
};

} // namespace Lumo::Engine
