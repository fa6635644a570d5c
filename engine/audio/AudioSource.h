#pragma once
// A component that plays sound effects: its own clip (Play, once or looping, optionally as soon
// as it is enabled) and any number of overlapping one-shots (PlayOneShot), all at the source's
// volume and silenced by its mute flag. Muting keeps the sounds running unheard, as a player
// expects when unmuting mid-sound. Disabling or destroying the source stops its sounds. Sources
// play on the sounds bus of the AudioDevice, whose global flag and volume apply on top.

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <vector>

namespace Lumo::Engine
{

class Reflector;

class AudioSource final : public Component
{
public:
    ~AudioSource() override;

    const AssetRef<AudioClip>& Clip() const { return m_Clip; }
    // A new clip takes effect at the next Play.
    void SetClip(AssetRef<AudioClip> i_Clip) { m_Clip = std::move(i_Clip); }
    float Volume() const { return m_Volume; }
    // 0..1 (clamped); applies to what plays now.
    void SetVolume(float i_Volume);
    bool IsLooping() const { return m_Loop; }
    // Takes effect at the next Play.
    void SetLoop(bool i_Loop) { m_Loop = i_Loop; }
    bool PlaysOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool i_Play) { m_PlayOnAwake = i_Play; }
    bool IsMuted() const { return m_Mute; }
    void SetMute(bool i_Mute);

    // Plays the clip from its start, replacing an earlier Play (one-shots go on).
    void Play();
    // Plays a clip once over whatever else plays, at the source's volume times the scale.
    void PlayOneShot(const AudioClip& i_Clip, float i_VolumeScale = 1.0f);
    void Stop();
    // True while the clip or any one-shot is heard (or would be, when muted).
    bool IsPlaying() const;

    void Reflect(Reflector& io_Reflector);

private:
    void OnEnable() override;
    void OnDisable() override;

    struct PlayEntry
    {
        AudioVoice Voice;
        float VolumeScale = 1.0f;
        bool IsMain = false;
    };

    float PlayVolume(const PlayEntry& i_Play) const;
    void UpdateVolumes();
    // Forgets plays that ended, so a long-lived source does not collect them.
    void DropEnded();

    AssetRef<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    bool m_Mute = false;
    std::vector<PlayEntry> m_Plays;
};

} // namespace Lumo::Engine
