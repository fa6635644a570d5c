/*
 * Holds at most one voice, the looping music this source started last. Play stops that voice
 * before asking for another, disabling and destruction stop it, and volume or mute changes are
 * passed on to it at once.
 */
#include "engine/audio/MusicSource.h"

#include "engine/assets/Reflector.h"

#include <algorithm>

namespace Lumo::Engine
{

MusicSource::~MusicSource()
{
    Stop();
}

void MusicSource::SetClip(AssetRef<AudioClip> i_Clip)
{
    // Compared before the move, while both clips are known; setting the same clip again lets the
    // music go on.
    if (i_Clip.Get() != m_Clip.Get())
        Stop();
    m_Clip = std::move(i_Clip);
}

void MusicSource::SetVolume(float i_Volume)
{
    m_Volume = std::clamp(i_Volume, 0.0f, 1.0f);
    AudioDevice::SetVoiceVolume(m_Voice, PlayVolume());
}

void MusicSource::SetMute(bool i_Mute)
{
    m_Mute = i_Mute;
    AudioDevice::SetVoiceVolume(m_Voice, PlayVolume());
}

void MusicSource::Play()
{
    Stop();
    if (m_Clip)
        m_Voice = AudioDevice::Play(AudioBus::Music, *m_Clip, true, PlayVolume());
}

void MusicSource::Stop()
{
    AudioDevice::Stop(m_Voice);
    // Emptied, so a Play without a clip leaves no old voice behind.
    m_Voice = {};
}

void MusicSource::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Clip", m_Clip);
    io_Reflector.Field("m_Volume", m_Volume);
    io_Reflector.Field("m_PlayOnAwake", m_PlayOnAwake);
    io_Reflector.Field("m_Mute", m_Mute);
    if (io_Reflector.Writes() && !(m_Volume >= 0.0f && m_Volume <= 1.0f))
        io_Reflector.Fail("expected m_Volume from 0 to 1");
}

void MusicSource::OnEnable()
{
    if (m_PlayOnAwake)
        Play();
}

void MusicSource::OnDisable()
{
    Stop();
}

} // namespace Lumo::Engine
