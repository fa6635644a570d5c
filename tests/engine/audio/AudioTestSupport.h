#pragma once
// Small WAV files built in memory, a manual clock for the silent device, and a fixture that opens
// the device silent on that clock and restores the global settings afterwards.

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace Lumo::Engine::Tests
{

struct WavLayout
{
    std::uint32_t SampleRate = 22050;
    std::uint16_t Channels = 1;
    std::uint16_t BitsPerSample = 16;
    std::uint16_t FormatCode = 1;
    std::uint32_t Frames = 2205;
};

inline void PutU16(std::string& io_Bytes, std::uint32_t i_Value)
{
    io_Bytes.push_back(static_cast<char>(i_Value & 0xFF));
    io_Bytes.push_back(static_cast<char>((i_Value >> 8) & 0xFF));
}

inline void PutU32(std::string& io_Bytes, std::uint32_t i_Value)
{
    PutU16(io_Bytes, i_Value & 0xFFFF);
    PutU16(io_Bytes, i_Value >> 16);
}

inline std::string FormatChunk(const WavLayout& i_Layout)
{
    std::string chunk = "fmt ";
    PutU32(chunk, 16);
    PutU16(chunk, i_Layout.FormatCode);
    PutU16(chunk, i_Layout.Channels);
    PutU32(chunk, i_Layout.SampleRate);
    const std::uint32_t blockAlign = i_Layout.Channels * (i_Layout.BitsPerSample / 8u);
    PutU32(chunk, i_Layout.SampleRate * blockAlign);
    PutU16(chunk, blockAlign);
    PutU16(chunk, i_Layout.BitsPerSample);
    return chunk;
}

// A RIFF file of the given chunks (each with its id and size already).
inline std::string Riff(const std::string& i_Chunks)
{
    std::string bytes = "RIFF";
    PutU32(bytes, static_cast<std::uint32_t>(4 + i_Chunks.size()));
    return bytes + "WAVE" + i_Chunks;
}

inline std::string DataChunk(std::uint32_t i_Bytes)
{
    std::string chunk = "data";
    PutU32(chunk, i_Bytes);
    // A quiet saw, so a real device has something to play.
    for (std::uint32_t index = 0; index < i_Bytes; ++index)
        chunk.push_back(static_cast<char>(index % 2 == 0 ? 0 : (index / 2) % 16));
    return chunk;
}

inline std::string MakeWav(const WavLayout& i_Layout = {})
{
    return Riff(FormatChunk(i_Layout) +
                DataChunk(i_Layout.Frames * i_Layout.Channels * (i_Layout.BitsPerSample / 8u)));
}

// Opens the device silent on a clock the test moves by hand; restores the global settings after.
class SilentAudioTest : public ::testing::Test
{
protected:
    SilentAudioTest()
    {
        AudioDevice::OpenSilent([this] { return m_Now; });
    }
    ~SilentAudioTest() override
    {
        AudioDevice::Close();
        AudioDevice::Pause(false);
        for (const AudioBus bus : {AudioBus::Sounds, AudioBus::Music})
        {
            AudioDevice::SetMuted(bus, false);
            AudioDevice::SetVolume(bus, 1.0f);
        }
    }

    void Advance(double i_Seconds) { m_Now += i_Seconds; }

    double m_Now = 100.0;
};

} // namespace Lumo::Engine::Tests
