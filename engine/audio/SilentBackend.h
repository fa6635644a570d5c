#pragma once
// The audio backend of machines without a sound card (tests, CI, headless runs, a desktop whose
// device failed to open): nothing is heard, but every channel is busy for exactly its clip's
// length, measured on a clock that stands still while paused. The clock is the game's real time
// by default (sounds do not slow down in slow motion), so headless runs on a virtual clock stay
// reproducible.

#include "engine/audio/AudioBackend.h"

#include <functional>
#include <vector>

namespace Lumo::Engine
{

class SilentBackend final : public AudioBackend
{
public:
    // Seconds, never decreasing except when the game restarts its clock.
    using Clock = std::function<double()>;

    explicit SilentBackend(Clock i_Clock);

    bool IsSilent() const override { return true; }
    int AllocateChannels(int i_Count) override;
    void Prepare(const AudioClip&, std::string_view) override {}
    bool Play(int i_Channel, const AudioClip& i_Clip, bool i_Loop) override;
    void Halt(int i_Channel) override;
    bool IsBusy(int i_Channel) override;
    void SetVolume(int, float) override {}
    void Pause(bool i_Paused) override;

private:
    struct Channel
    {
        bool Playing = false;
        bool Loop = false;
        double Start = 0.0;
        double Length = 0.0;
    };

    // Moves the playback time on by the clock's advance since the last look, unless paused.
    void Sync();

    Clock m_Clock;
    std::vector<Channel> m_Channels;
    double m_LastClock;
    double m_Time = 0.0;
    bool m_Paused = false;
};

} // namespace Lumo::Engine
