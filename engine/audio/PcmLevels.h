#pragma once
// The loudness figures of a file of raw signed 16-bit samples, as AudioDevice::OpenToFile writes
// them: how long it lasts, its largest sample and its RMS, both relative to full scale. `lumo sim
// --audio-file` reports them after a run so a mix that clips or stays silent shows at once.

#include <filesystem>
#include <optional>
#include <string>

namespace Lumo::Engine
{

struct PcmLevels
{
    double Seconds = 0.0;
    float Peak = 0.0f;            // 0..1 of full scale (32768)
    float Rms = 0.0f;             // 0..1 of full scale
    long long ClippedSamples = 0; // samples at either end of the range

    // Decibels relative to full scale of a level; -inf for silence.
    static double Dbfs(float i_Level);
};

// Reads the whole file (little-endian samples, i_Channels interleaved at i_SampleRate); nothing
// with the reason when it cannot be read or holds a partial frame.
std::optional<PcmLevels> MeasurePcmFile(const std::filesystem::path& i_File, int i_Channels, int i_SampleRate,
                                        std::string& o_Problem);

} // namespace Lumo::Engine
