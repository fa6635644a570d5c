#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadroomGain.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Lumo::Engine
{
namespace
{

struct Channel
{
    std::uint64_t Token = 0; // of the play it serves; 0 when none
    AudioBus Bus = AudioBus::Sounds;
    float PlayVolume = 1.0f;
    // The volume last handed to the backend, 0 while the bus is muted.
    float Applied = 1.0f;
    float Peak = 1.0f; // of the clip it plays
};

struct DeviceState
{
    std::unique_ptr<AudioBackend> Backend;
    std::vector<Channel> Channels;
    // Not reset by Close, so a voice from an earlier opening cannot match a play of a later one.
    std::uint64_t NextToken = 1;
    // Raised before each opening; the mixer compares it with a clip's own to tell whether its
    // decoded samples are still usable.
    std::uint64_t Generation = 0;
    // Opened silent because something played before the platform opened the device.
    bool Implicit = false;
    bool Paused = false;
    // Indexed by BusIndex, as Volumes is: both need one slot per AudioBus value.
    std::array<bool, 2> Muted{};
    std::array<float, 2> Volumes{1.0f, 1.0f};
    float Headroom = 1.0f; // the gain every channel plays at, 1 unless many sounds overlap
};

DeviceState& State()
{
    static DeviceState s_State;
    return s_State;
}

std::size_t BusIndex(AudioBus i_Bus)
{
    return static_cast<std::size_t>(i_Bus);
}

// The implicit mark is set after OpenSilent because the Close inside it clears the mark.
AudioBackend& Backend()
{
    if (!State().Backend)
    {
        AudioDevice::OpenSilent();
        State().Implicit = true;
    }
    return *State().Backend;
}

// Needs an installed backend and a valid channel index.
void Apply(int i_Channel)
{
    DeviceState& state = State();
    Channel& channel = state.Channels[static_cast<std::size_t>(i_Channel)];
    const std::size_t bus = BusIndex(channel.Bus);
    channel.Applied = state.Muted[bus] ? 0.0f : channel.PlayVolume * state.Volumes[bus] * state.Headroom;
    state.Backend->SetVolume(i_Channel, channel.Applied);
}

// With no backend the pool is empty, so the loop does nothing and bus settings can change before
// any opening.
void ApplyAll()
{
    for (std::size_t channel = 0; channel < State().Channels.size(); ++channel)
        Apply(static_cast<int>(channel));
}

// The gain that keeps the busy channels' summed peaks under the ceiling; it falls at once and
// climbs back by the release step at most.
void UpdateHeadroom()
{
    DeviceState& state = State();
    if (state.Backend->IsSilent())
        return; // nothing is mixed, so nothing can clip
    // Two plays at full volume with peaks of 1.0 give a load of 2.0, and so a gain of 0.475.
    float load = 0.0f;
    for (std::size_t index = 0; index < state.Channels.size(); ++index)
    {
        const Channel& channel = state.Channels[index];
        const std::size_t bus = BusIndex(channel.Bus);
        if (channel.Token != 0 && !state.Muted[bus] && state.Backend->IsBusy(static_cast<int>(index)))
            load += channel.PlayVolume * state.Volumes[bus] * channel.Peak;
    }
    const float headroom = HeadroomGain::Next(load, state.Headroom);
    // Smaller changes are dropped, which spares setting every channel's volume again.
    if (std::abs(headroom - state.Headroom) < 0.002f)
        return;
    state.Headroom = headroom;
    ApplyAll();
}

// The pool takes the size the backend reports, not the size asked for. Volumes and the pause state
// are pushed afterwards, since a new backend knows neither.
void Install(std::unique_ptr<AudioBackend> i_Backend)
{
    DeviceState& state = State();
    state.Backend = std::move(i_Backend);
    state.Channels.assign(
        static_cast<std::size_t>(state.Backend->AllocateChannels(AudioDevice::InitialChannelCount)),
        Channel{});
    state.Headroom = 1.0f;
    ApplyAll();
    state.Backend->Pause(state.Paused);
}

// The bounds check matters because a voice may outlive its pool, which is empty after Close.
bool Serves(const AudioVoice& i_Voice)
{
    const DeviceState& state = State();
    return i_Voice.Token != 0 && i_Voice.Channel >= 0 &&
           static_cast<std::size_t>(i_Voice.Channel) < state.Channels.size() &&
           state.Channels[static_cast<std::size_t>(i_Voice.Channel)].Token == i_Voice.Token;
}

// Starts past the music channel, so a sound never takes it. With 16 busy channels the pool grows
// to 32 and channel 16 is returned; -1 means the backend gave no more.
int IdleSoundChannel()
{
    DeviceState& state = State();
    const int count = static_cast<int>(state.Channels.size());
    for (int channel = AudioDevice::MusicChannel + 1; channel < count; ++channel)
        if (!state.Backend->IsBusy(channel))
            return channel;
    // Every channel is busy: double the pool rather than cut a sound off.
    const int grown = state.Backend->AllocateChannels(count * 2);
    if (grown <= count)
        return -1;
    // This may move the channel array, so references into it taken earlier become invalid. The new
    // channels then get their volume from Apply.
    state.Channels.resize(static_cast<std::size_t>(grown));
    for (int channel = count; channel < grown; ++channel)
        Apply(channel);
    return count;
}

} // namespace

bool AudioDevice::Open()
{
    DeviceState& state = State();
    // Only a device opened implicitly by an early play is replaced here; its plays end with it.
    if (state.Backend && !state.Implicit)
        return !state.Backend->IsSilent();
    Close();
    std::string error;
    if (std::unique_ptr<MixerBackend> mixer = MixerBackend::Open(++state.Generation, error))
    {
        Install(std::move(mixer));
        return true;
    }
    Log::Warning("Audio: no sound device ({}); the game plays silently", error);
    Install(std::make_unique<SilentBackend>([] { return Time::UnscaledTime(); }));
    return false;
}

bool AudioDevice::OpenToFile(const std::filesystem::path& i_File, std::string& o_Error)
{
    // The old device goes first, so a failed opening leaves none, and the next Play would open a
    // silent one.
    Close();
    std::unique_ptr<MixerBackend> mixer = MixerBackend::OpenToFile(++State().Generation, i_File, o_Error);
    if (!mixer)
        return false;
    Install(std::move(mixer));
    return true;
}

void AudioDevice::OpenSilent(Clock i_Clock)
{
    Close();
    if (!i_Clock)
        i_Clock = [] { return Time::UnscaledTime(); };
    ++State().Generation;
    Install(std::make_unique<SilentBackend>(std::move(i_Clock)));
}

void AudioDevice::Close()
{
    DeviceState& state = State();
    // Only the backend, its channels and the implicit mark go; the other settings wait for the
    // next Install.
    state.Backend.reset();
    state.Channels.clear();
    state.Implicit = false;
}

bool AudioDevice::IsOpen()
{
    return State().Backend != nullptr;
}

bool AudioDevice::IsSilent()
{
    return !State().Backend || State().Backend->IsSilent();
}

void AudioDevice::Pause(bool i_Paused)
{
    DeviceState& state = State();
    // Remembered even without a backend, because Install passes it on.
    state.Paused = i_Paused;
    if (state.Backend)
        state.Backend->Pause(i_Paused);
}

bool AudioDevice::IsPaused()
{
    return State().Paused;
}

void AudioDevice::SetMuted(AudioBus i_Bus, bool i_Muted)
{
    State().Muted[BusIndex(i_Bus)] = i_Muted;
    ApplyAll();
}

bool AudioDevice::IsMuted(AudioBus i_Bus)
{
    return State().Muted[BusIndex(i_Bus)];
}

void AudioDevice::SetVolume(AudioBus i_Bus, float i_Volume)
{
    State().Volumes[BusIndex(i_Bus)] = std::clamp(i_Volume, 0.0f, 1.0f);
    ApplyAll();
}

void AudioDevice::Update()
{
    if (State().Backend)
        UpdateHeadroom();
}

float AudioDevice::Headroom()
{
    return State().Headroom;
}

float AudioDevice::Volume(AudioBus i_Bus)
{
    return State().Volumes[BusIndex(i_Bus)];
}

AudioVoice AudioDevice::Play(AudioBus i_Bus, const AudioClip& i_Clip, bool i_Loop, float i_Volume)
{
    // Must come first: it may install a backend and so fill the channel pool searched below.
    AudioBackend& backend = Backend();
    DeviceState& state = State();
    const int channel = i_Bus == AudioBus::Music ? MusicChannel : IdleSoundChannel();
    if (channel < 0)
        return {};
    Channel& entry = state.Channels[static_cast<std::size_t>(channel)];
    // The channel's earlier play (a music being replaced) ends here, so its voice reads as stopped
    // even if the new clip cannot play.
    backend.Halt(channel);
    // Token 0 keeps the channel unowned until the backend accepts the clip; Apply then sets the
    // volume before the sound starts.
    entry = {0, i_Bus, std::clamp(i_Volume, 0.0f, 1.0f), 0.0f, 1.0f};
    Apply(channel);
    if (!backend.Play(channel, i_Clip, i_Loop))
        return {};
    // The token has to be set before UpdateHeadroom, which skips channels without one.
    entry.Token = state.NextToken++;
    // Measured once the device decoded the clip; counted before the mixer hears the new play.
    entry.Peak = i_Clip.Peak();
    UpdateHeadroom();
    return {channel, entry.Token};
}

void AudioDevice::Stop(const AudioVoice& i_Voice)
{
    // A stale voice is ignored, so a late Stop cannot cut off the play that took over its channel.
    if (!Serves(i_Voice))
        return;
    State().Backend->Halt(i_Voice.Channel);
    State().Channels[static_cast<std::size_t>(i_Voice.Channel)].Token = 0;
}

bool AudioDevice::IsPlaying(const AudioVoice& i_Voice)
{
    // A play that ended by itself keeps its token until the channel is reused, so the backend must
    // be asked too.
    return Serves(i_Voice) && State().Backend->IsBusy(i_Voice.Channel);
}

void AudioDevice::SetVoiceVolume(const AudioVoice& i_Voice, float i_Volume)
{
    if (!Serves(i_Voice))
        return;
    // The load changes as well, but the headroom gain follows only at the next Update or Play.
    State().Channels[static_cast<std::size_t>(i_Voice.Channel)].PlayVolume = std::clamp(i_Volume, 0.0f, 1.0f);
    Apply(i_Voice.Channel);
}

int AudioDevice::ChannelCount()
{
    return static_cast<int>(State().Channels.size());
}

float AudioDevice::ChannelVolume(int i_Channel)
{
    const DeviceState& state = State();
    if (i_Channel < 0 || static_cast<std::size_t>(i_Channel) >= state.Channels.size())
        return 0.0f;
    return state.Channels[static_cast<std::size_t>(i_Channel)].Applied;
}

void AudioDevice::Prepare(const AudioClip& i_Clip, std::string_view i_Bytes)
{
    // Unlike Play, this opens no device; the mixer decodes an unprepared clip when it is first
    // played.
    if (State().Backend)
        State().Backend->Prepare(i_Clip, i_Bytes);
}

} // namespace Lumo::Engine
