/*
 * Encodes a sound as a complete 16-bit mono WAV in memory, then writes it in one call. Numbers are
 * split into bytes by shifting, low byte first as WAV requires, so the result does not depend on
 * the machine's byte order.
 */
#include "tools/sfxgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Lumo::Tools::SfxGen
{
namespace
{

void PutU16(std::string& io_Bytes, std::uint16_t i_Value)
{
    io_Bytes.push_back(static_cast<char>(i_Value & 0xFF));
    io_Bytes.push_back(static_cast<char>(i_Value >> 8));
}

void PutU32(std::string& io_Bytes, std::uint32_t i_Value)
{
    PutU16(io_Bytes, static_cast<std::uint16_t>(i_Value & 0xFFFF));
    PutU16(io_Bytes, static_cast<std::uint16_t>(i_Value >> 16));
}

} // namespace

std::string EncodeWav(const Sound& i_Sound)
{
    // Two bytes a sample: 22050 samples give 44100 data bytes and a file of 44144.
    const auto dataBytes = static_cast<std::uint32_t>(i_Sound.Samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    PutU32(bytes, 16);
    PutU16(bytes, 1); // PCM
    PutU16(bytes, 1); // mono
    PutU32(bytes, i_Sound.SampleRate);
    // Bytes per second, followed by bytes per sample frame and bits per sample.
    PutU32(bytes, i_Sound.SampleRate * 2);
    PutU16(bytes, 2);
    PutU16(bytes, 16);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (const float sample : i_Sound.Samples)
    {
        // Clamping first keeps an overshoot from wrapping to the opposite sign; -1 becomes -32767.
        const long value = std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return bytes;
}

bool WriteWav(const Sound& i_Sound, const std::filesystem::path& i_File, std::string& o_Error)
{
    const std::string bytes = EncodeWav(i_Sound);
    std::ofstream file(i_File, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers both opening
    // and writing.
    if (!file)
    {
        o_Error = i_File.string() + ": the file cannot be written";
        return false;
    }
    return true;
}

} // namespace Lumo::Tools::SfxGen
