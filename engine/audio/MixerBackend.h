#pragma once
// The audio backend over SDL2_mixer: a real sound device, channels of the mixer, clips decoded
// into the device's format once per opening. The only file of the engine's audio that sees SDL.

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Lumo::Engine
{

class MixerBackend final : public AudioBackend
{
public:
    // Opens the default sound device; null with the reason in o_Error when there is none.
    static std::unique_ptr<MixerBackend> Open(std::uint64_t i_Generation, std::string& o_Error);
    // The same mixer writing raw samples to the file through SDL's disk driver (the format of
    // AudioDevice::OpenToFile).
    static std::unique_ptr<MixerBackend>
    OpenToFile(std::uint64_t i_Generation, const std::filesystem::path& i_File, std::string& o_Error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool IsSilent() const override { return false; }
    int AllocateChannels(int i_Count) override;
    void Prepare(const AudioClip& i_Clip, std::string_view i_Bytes) override;
    bool Play(int i_Channel, const AudioClip& i_Clip, bool i_Loop) override;
    void Halt(int i_Channel) override;
    bool IsBusy(int i_Channel) override;
    void SetVolume(int i_Channel, float i_Volume) override;
    void Pause(bool i_Paused) override;

private:
    explicit MixerBackend(std::uint64_t i_Generation) : m_Generation(i_Generation) {}

    std::uint64_t m_Generation;
    bool m_Paused = false;
};

} // namespace Lumo::Engine
