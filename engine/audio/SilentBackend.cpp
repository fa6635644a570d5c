#include "engine/audio/SilentBackend.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstddef>

namespace Lumo::Engine
{

SilentBackend::SilentBackend(Clock i_Clock) : m_Clock(std::move(i_Clock)), m_LastClock(m_Clock()) {}

int SilentBackend::AllocateChannels(int i_Count)
{
    m_Channels.resize(std::max(m_Channels.size(), static_cast<std::size_t>(std::max(i_Count, 0))));
    return static_cast<int>(m_Channels.size());
}

bool SilentBackend::Play(int i_Channel, const AudioClip& i_Clip, bool i_Loop)
{
    Sync();
    m_Channels.at(static_cast<std::size_t>(i_Channel)) = {true, i_Loop, m_Time, i_Clip.Length()};
    return true;
}

void SilentBackend::Halt(int i_Channel)
{
    m_Channels.at(static_cast<std::size_t>(i_Channel)).Playing = false;
}

bool SilentBackend::IsBusy(int i_Channel)
{
    Sync();
    const Channel& channel = m_Channels.at(static_cast<std::size_t>(i_Channel));
    // A looping clip of no length would be heard as nothing, so it is not busy either.
    return channel.Playing && channel.Length > 0.0 &&
           (channel.Loop || m_Time < channel.Start + channel.Length);
}

void SilentBackend::Pause(bool i_Paused)
{
    Sync();
    m_Paused = i_Paused;
}

void SilentBackend::Sync()
{
    const double now = m_Clock();
    // A clock that went back was restarted (a new engine); the time before the restart was counted.
    if (!m_Paused && now > m_LastClock)
        m_Time += now - m_LastClock;
    m_LastClock = now;
}

} // namespace Lumo::Engine
