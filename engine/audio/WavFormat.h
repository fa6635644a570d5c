#pragma once
// What a WAV file holds, read from its header alone: sample rate, channels, sample encoding and
// length. Clips know their length from this even when no sound device is open, so silent runs
// (tests, headless) keep sources playing for exactly as long as they would be heard.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

struct WavFormat
{
    enum class Encoding
    {
        Integer,
        Float
    };

    std::uint32_t SampleRate = 0;
    std::uint16_t Channels = 0;
    std::uint16_t BitsPerSample = 0;
    Encoding SampleEncoding = Encoding::Integer;
    std::uint64_t FrameCount = 0;

    double Seconds() const { return SampleRate == 0 ? 0.0 : static_cast<double>(FrameCount) / SampleRate; }
};

// The header of a WAV file, or why it cannot be played (the message does not name the file; the
// caller does).
struct WavParseResult
{
    std::optional<WavFormat> Format;
    std::string Error;
};

// Reads the RIFF/WAVE chunks of the whole file's bytes: PCM integers of 8, 16, 24 or 32 bits and
// floats of 32 or 64 bits, plain or in the extensible form. Compressed encodings are refused.
WavParseResult ParseWavHeader(std::string_view i_Bytes);

} // namespace Lumo::Engine
