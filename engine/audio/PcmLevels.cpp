/*
 * Measures a raw file of signed 16-bit samples in one pass through a fixed buffer, so memory use
 * does not grow with the file. Peak, clipped count and sum of squares build up over the samples of
 * all channels together, and become levels relative to full scale at the end.
 */
#include "engine/audio/PcmLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <limits>

namespace Lumo::Engine
{

// Full scale, 1.0, gives 0 dB and 0.5 about -6.02; zero or less gives minus infinity instead of
// reaching the logarithm.
double PcmLevels::Dbfs(const float i_Level)
{
    return i_Level > 0.0f ? 20.0 * std::log10(static_cast<double>(i_Level))
                          : -std::numeric_limits<double>::infinity();
}

std::optional<PcmLevels> MeasurePcmFile(const std::filesystem::path& i_File, const int i_Channels,
                                        const int i_SampleRate, std::string& o_Problem)
{
    std::ifstream file(i_File, std::ios::binary);
    if (!file)
    {
        o_Problem = fmt::format("the audio file '{}' cannot be read.", i_File.string());
        return std::nullopt;
    }
    std::array<char, 64 * 1024> buffer{};
    std::int64_t samples = 0;
    int peak = 0;
    long long clipped = 0;
    double sumOfSquares = 0.0;
    std::streamsize carried = 0; // an odd byte left from the last read
    while (file)
    {
        // The last, short read fails the stream but still delivers its bytes, so they are
        // processed before the loop ends.
        file.read(buffer.data() + carried, static_cast<std::streamsize>(buffer.size()) - carried);
        const std::streamsize bytes = carried + file.gcount();
        // With 5 bytes, 4 are decoded and the fifth moves to the front of the buffer.
        const std::streamsize whole = bytes - bytes % 2;
        for (std::streamsize at = 0; at < whole; at += 2)
        {
            const auto low = static_cast<std::uint8_t>(buffer[static_cast<std::size_t>(at)]);
            const auto high = static_cast<std::uint8_t>(buffer[static_cast<std::size_t>(at + 1)]);
            // Low byte first: 0x00 then 0x80 gives -32768.
            const int sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
            // Taken as int, where the magnitude 32768 fits.
            peak = std::max(peak, std::abs(sample));
            clipped += sample == 32767 || sample == -32768 ? 1 : 0;
            sumOfSquares += static_cast<double>(sample) * sample;
        }
        samples += whole / 2;
        carried = bytes - whole;
        if (carried != 0)
            buffer[0] = buffer[static_cast<std::size_t>(whole)];
    }
    // Five samples in two channels are refused; i_Channels must not be zero.
    if (carried != 0 || samples % i_Channels != 0)
    {
        o_Problem = fmt::format("the audio file '{}' ends inside a frame of samples.", i_File.string());
        return std::nullopt;
    }
    PcmLevels levels;
    levels.Seconds = static_cast<double>(samples / i_Channels) / i_SampleRate;
    levels.Peak = static_cast<float>(peak) / 32768.0f;
    // An empty file passes the checks above, so this avoids dividing by zero.
    levels.Rms = samples > 0
                     ? static_cast<float>(std::sqrt(sumOfSquares / static_cast<double>(samples)) / 32768.0)
                     : 0.0f;
    levels.ClippedSamples = clipped;
    return levels;
}

} // namespace Lumo::Engine
