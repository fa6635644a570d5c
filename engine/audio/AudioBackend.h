#pragma once
// What the audio device asks of the thing that makes sound: numbered channels that play one clip
// each, once or looping, at a volume. The mixer backend drives SDL2_mixer; the silent backend
// keeps the same state without a sound card. AudioDevice owns one and decides which channel
// serves which source; a backend never picks channels itself.

#include <string_view>

namespace Lumo::Engine
{

class AudioClip;

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    virtual bool IsSilent() const = 0;
    // Makes the number of channels at least i_Count, keeping the ones playing; answers the count.
    virtual int AllocateChannels(int i_Count) = 0;
    // Decodes a clip's samples for this device from the file's bytes (at load, so the first play
    // does not stall).
    virtual void Prepare(const AudioClip& i_Clip, std::string_view i_Bytes) = 0;
    // Starts the clip on the channel, replacing what it played; false when it cannot be played.
    virtual bool Play(int i_Channel, const AudioClip& i_Clip, bool i_Loop) = 0;
    virtual void Halt(int i_Channel) = 0;
    // Playing or paused mid-clip.
    virtual bool IsBusy(int i_Channel) = 0;
    // 0..1.
    virtual void SetVolume(int i_Channel, float i_Volume) = 0;
    // Holds every channel where it is (focus loss); channels started while paused start held.
    virtual void Pause(bool i_Paused) = 0;
};

} // namespace Lumo::Engine
