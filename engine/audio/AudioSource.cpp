/*
 * Plays sound effects by keeping one entry per play it started, the clip's own play marked as main
 * and one-shots not. Play and PlayOneShot first drop entries whose voice has ended, then ask the
 * device for a voice and keep it unless it is empty. Volume and mute changes walk the same list,
 * so what already sounds follows them, and Stop empties it, also on disable and destruction.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Reflector.h"

#include <algorithm>

namespace Lumo::Engine
{

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::SetVolume(float i_Volume)
{
    m_Volume = std::clamp(i_Volume, 0.0f, 1.0f);
    UpdateVolumes();
}

void AudioSource::SetMute(bool i_Mute)
{
    m_Mute = i_Mute;
    UpdateVolumes();
}

void AudioSource::Play()
{
    DropEnded();
    const auto main =
        std::find_if(m_Plays.begin(), m_Plays.end(), [](const PlayEntry& i_Play) { return i_Play.IsMain; });
    if (main != m_Plays.end())
    {
        AudioDevice::Stop(main->Voice);
        m_Plays.erase(main);
    }
    // Checked only after the earlier play was stopped, so Play without a clip still ends it.
    if (!m_Clip)
        return;
    PlayEntry play{{}, 1.0f, true};
    play.Voice = AudioDevice::Play(AudioBus::Sounds, *m_Clip, m_Loop, PlayVolume(play));
    if (play.Voice.Token != 0)
        m_Plays.push_back(play);
}

void AudioSource::PlayOneShot(const AudioClip& i_Clip, float i_VolumeScale)
{
    DropEnded();
    // Only negative scales are raised here, to 0; PlayVolume caps the product, so volume 0.5 with
    // scale 3 plays at 1.
    PlayEntry play{{}, std::max(i_VolumeScale, 0.0f), false};
    play.Voice = AudioDevice::Play(AudioBus::Sounds, i_Clip, false, PlayVolume(play));
    if (play.Voice.Token != 0)
        m_Plays.push_back(play);
}

void AudioSource::Stop()
{
    for (const PlayEntry& play : m_Plays)
        AudioDevice::Stop(play.Voice);
    m_Plays.clear();
}

bool AudioSource::IsPlaying() const
{
    return std::any_of(m_Plays.begin(), m_Plays.end(),
                       [](const PlayEntry& i_Play) { return AudioDevice::IsPlaying(i_Play.Voice); });
}

void AudioSource::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Clip", m_Clip);
    io_Reflector.Field("m_Volume", m_Volume);
    io_Reflector.Field("m_Loop", m_Loop);
    io_Reflector.Field("m_PlayOnAwake", m_PlayOnAwake);
    io_Reflector.Field("m_Mute", m_Mute);
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (io_Reflector.Writes() && !(m_Volume >= 0.0f && m_Volume <= 1.0f))
        io_Reflector.Fail("expected m_Volume from 0 to 1");
}

void AudioSource::OnEnable()
{
    if (m_PlayOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

float AudioSource::PlayVolume(const PlayEntry& i_Play) const
{
    return m_Mute ? 0.0f : std::min(m_Volume * i_Play.VolumeScale, 1.0f);
}

void AudioSource::UpdateVolumes()
{
    for (const PlayEntry& play : m_Plays)
        AudioDevice::SetVoiceVolume(play.Voice, PlayVolume(play));
}

void AudioSource::DropEnded()
{
    std::erase_if(m_Plays, [](const PlayEntry& i_Play) { return !AudioDevice::IsPlaying(i_Play.Voice); });
}

} // namespace Lumo::Engine
