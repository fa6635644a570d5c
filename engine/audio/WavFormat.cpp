/*
 * Reads a WAV file's chunks in order until the first data chunk, without decoding a sample.
 * ParseWavHeader checks the file's header, hands each fmt chunk to ReadFormatChunk and turns the
 * size of the data chunk into a frame count, which needs the format to be known by then. The first
 * problem ends the walk, and the result then holds a reason and no format.
 */
#include "engine/audio/WavFormat.h"

#include <fmt/format.h>

namespace Lumo::Engine
{
namespace
{

constexpr std::uint16_t k_FormatPcm = 1;
constexpr std::uint16_t k_FormatFloat = 3;
constexpr std::uint16_t k_FormatExtensible = 0xFFFE;

// Little-endian; the caller makes sure both bytes exist. Without the unsigned casts a byte of 0x80
// or more could turn negative and spoil the result. Bytes 44 AC give 0xAC44, which is 44100.
std::uint16_t ReadU16(std::string_view i_Bytes, std::size_t i_At)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(i_Bytes[i_At]) |
                                      (static_cast<unsigned char>(i_Bytes[i_At + 1]) << 8));
}

std::uint32_t ReadU32(std::string_view i_Bytes, std::size_t i_At)
{
    return static_cast<std::uint32_t>(ReadU16(i_Bytes, i_At)) |
           (static_cast<std::uint32_t>(ReadU16(i_Bytes, i_At + 2)) << 16);
}

WavParseResult Refuse(std::string i_Why)
{
    return {std::nullopt, std::move(i_Why)};
}

// Fills the format's encoding fields from a "fmt " chunk body; an error text when unsupported.
std::string ReadFormatChunk(std::string_view i_Body, WavFormat& o_Format)
{
    // The last field of the plain form read below ends at byte 16.
    if (i_Body.size() < 16)
        return fmt::format("the fmt chunk is {} bytes long, expected at least 16", i_Body.size());
    std::uint16_t code = ReadU16(i_Body, 0);
    o_Format.Channels = ReadU16(i_Body, 2);
    o_Format.SampleRate = ReadU32(i_Body, 4);
    const std::uint16_t blockAlign = ReadU16(i_Body, 12);
    o_Format.BitsPerSample = ReadU16(i_Body, 14);
    if (code == k_FormatExtensible)
    {
        // The real code sits at offset 24 here, opening the 16-byte sub-format that ends at byte
        // 40.
        if (i_Body.size() < 40)
            return "the extensible fmt chunk is too short to name its sub-format";
        code = ReadU16(i_Body, 24);
    }
    if (code == k_FormatPcm)
        o_Format.SampleEncoding = WavFormat::Encoding::Integer;
    else if (code == k_FormatFloat)
        o_Format.SampleEncoding = WavFormat::Encoding::Float;
    else
        return fmt::format("unsupported sample encoding {:#06x} (expected PCM or float)", code);

    const bool integerBits = o_Format.SampleEncoding == WavFormat::Encoding::Integer &&
                             (o_Format.BitsPerSample == 8 || o_Format.BitsPerSample == 16 ||
                              o_Format.BitsPerSample == 24 || o_Format.BitsPerSample == 32);
    const bool floatBits = o_Format.SampleEncoding == WavFormat::Encoding::Float &&
                           (o_Format.BitsPerSample == 32 || o_Format.BitsPerSample == 64);
    // Both are false when size and encoding do not match, as for 16-bit float.
    if (!integerBits && !floatBits)
        return fmt::format("unsupported sample size of {} bits", o_Format.BitsPerSample);
    if (o_Format.Channels == 0 || o_Format.Channels > 8)
        return fmt::format("unsupported channel count {}", o_Format.Channels);
    if (o_Format.SampleRate < 1000 || o_Format.SampleRate > 384000)
        return fmt::format("unsupported sample rate {} Hz", o_Format.SampleRate);
    // Two channels of 16 bits need blocks of 2 * 2 = 4 bytes.
    if (blockAlign != o_Format.Channels * (o_Format.BitsPerSample / 8))
        return fmt::format("the block size {} does not fit {} channels of {} bits", blockAlign,
                           o_Format.Channels, o_Format.BitsPerSample);
    return {};
}

} // namespace

WavParseResult ParseWavHeader(std::string_view i_Bytes)
{
    if (i_Bytes.size() < 12 || i_Bytes.substr(0, 4) != "RIFF" || i_Bytes.substr(8, 4) != "WAVE")
        return Refuse("not a WAV file (expected a RIFF header of type WAVE)");

    std::optional<WavFormat> format;
    std::size_t at = 12;
    // Fewer than 8 bytes cannot hold a chunk's id and size, so such a tail is ignored.
    while (at + 8 <= i_Bytes.size())
    {
        const std::string_view id = i_Bytes.substr(at, 4);
        const std::uint32_t size = ReadU32(i_Bytes, at + 4);
        const std::size_t bodyAt = at + 8;
        const std::size_t available = i_Bytes.size() - bodyAt;
        // Compared with what is left rather than added to the offset, so a huge declared size
        // cannot overflow the sum.
        if (size > available)
            return Refuse(
                fmt::format("truncated: the {} chunk declares {} bytes but {} remain", id, size, available));
        const std::string_view body = i_Bytes.substr(bodyAt, size);
        if (id == "fmt ")
        {
            WavFormat read;
            if (std::string error = ReadFormatChunk(body, read); !error.empty())
                return Refuse(std::move(error));
            format = read;
        }
        else if (id == "data")
        {
            if (!format)
                return Refuse("the data chunk comes before any fmt chunk");
            // Never 0, as ReadFormatChunk lets through only 1 to 8 channels of at least 8 bits.
            const std::size_t frameBytes = std::size_t{format->Channels} * (format->BitsPerSample / 8);
            // With 4-byte frames, 4000 bytes make 1000 frames and 4002 are refused.
            if (size % frameBytes != 0)
                return Refuse(fmt::format(
                    "the data chunk holds {} bytes, not a whole number of {}-byte frames", size, frameBytes));
            format->FrameCount = size / frameBytes;
            return {format, {}};
        }
        // Chunks are padded to an even length.
        at = bodyAt + size + (size % 2);
    }
    // Reached when the chunks ran out before any data chunk.
    if (!format)
        return Refuse("no fmt chunk");
    return Refuse("no data chunk");
}

} // namespace Lumo::Engine
