#pragma once
// The process's one sound output. The platform opens it at start-up (Open on the desktop, which
// falls back to silence with one warning when no device opens; OpenSilent headless), pauses it on
// focus loss and closes it at exit. Sources play through it: it hands each play a channel of its
// pool (growing the pool when every channel is busy), keeps the global mute flags and volumes of
// the two buses, and answers whether a play is still going. Channel 0 is the music channel, so
// only one music plays at a time. A device used before it was opened opens silent, and Open
// replaces that with the real device.
//
// Silent mode keeps the same state as a real device: a play lasts its clip's length on the
// game's real-time clock, a loop lasts until stopped, and pausing stops that clock.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

enum class AudioBus
{
    Sounds,
    Music
};

// One play of a clip on a channel. It stays valid while the channel serves this play; once the
// channel is handed to another play (or the device closes) it reads as stopped.
struct AudioVoice
{
    int Channel = -1;
    std::uint64_t Token = 0;
};

class AudioDevice
{
public:
    // Seconds of the clock silent playback follows.
    using Clock = std::function<double()>;

    static constexpr int InitialChannelCount = 16;
    static constexpr int MusicChannel = 0;

    // Opens the default sound device; without one, goes silent and logs one warning. Answers true
    // when sound is heard. Does nothing when already opened by Open or OpenSilent.
    static bool Open();
    // Mixes into a file instead of a sound card (SDL's disk driver): raw signed 16-bit samples,
    // FileChannels interleaved at FileSampleRate, taken at the real-time rate by the driver's own
    // thread. For headless checks of the mix itself. False with the reason when it cannot open.
    static bool OpenToFile(const std::filesystem::path& i_File, std::string& o_Error);
    static constexpr int FileSampleRate = 44100;
    static constexpr int FileChannels = 2;
    // Silent without trying a device (headless runs, tests). An empty clock means the game's
    // real time (Time::UnscaledTime). Replaces any open device.
    static void OpenSilent(Clock i_Clock = {});
    // Stops everything; every voice reads as stopped afterwards. The settings stay.
    static void Close();
    static bool IsOpen();
    static bool IsSilent();

    // Focus loss: everything holds where it is and resumes together; plays started meanwhile wait.
    static void Pause(bool i_Paused);
    static bool IsPaused();

    // Global settings per bus (the player's switches and volumes), applied at once to what plays.
    static void SetMuted(AudioBus i_Bus, bool i_Muted);
    static bool IsMuted(AudioBus i_Bus);
    // 0..1, clamped.
    static void SetVolume(AudioBus i_Bus, float i_Volume);
    static float Volume(AudioBus i_Bus);

    // Headroom (a mixing device only; silent plays keep their volumes): while the peaks of everything playing
    // (each clip's peak at its volume) add up past just under full scale, every channel plays at one gain
    // that brings the sum back under it, so the mix never clips. A new play lowers the gain before it is
    // heard; Update, once a frame, lets it climb back gently as sounds end.
    static void Update();
    // The gain of that headroom now, 0..1.
    static float Headroom();

    // Plays the clip at a volume of 0..1 (before the bus settings). Sounds take the first idle
    // channel of the pool; music replaces whatever music plays. An empty voice when it cannot play.
    static AudioVoice Play(AudioBus i_Bus, const AudioClip& i_Clip, bool i_Loop, float i_Volume);
    static void Stop(const AudioVoice& i_Voice);
    static bool IsPlaying(const AudioVoice& i_Voice);
    static void SetVoiceVolume(const AudioVoice& i_Voice, float i_Volume);

    // Channels in the pool, the music channel included.
    static int ChannelCount();
    // The volume the channel plays at now: its play's volume times its bus volume and the headroom
    // gain, 0 when muted.
    static float ChannelVolume(int i_Channel);

    // Clips call this when loaded so an open device decodes them at once.
    static void Prepare(const AudioClip& i_Clip, std::string_view i_Bytes);
};

} // namespace Lumo::Engine
