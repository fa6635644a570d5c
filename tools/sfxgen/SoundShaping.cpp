/*
 * Reworks the samples in place, each step a plain pass over the buffer. The filter memory in
 * RemoveOffset lasts for one call, so it needs the whole sound at once.
 */
#include "tools/sfxgen/SoundShaping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace Lumo::Tools::SfxGen
{

void SoftClip(std::vector<float>& io_Samples, double i_Drive)
{
    // The drive must not be 0. With 1.8, an input of 0.5 becomes about 0.76 while 1.0 stays 1.0.
    const double scale = 1.0 / std::tanh(i_Drive);
    for (float& sample : io_Samples)
        sample = static_cast<float>(std::tanh(sample * i_Drive) * scale);
}

void RemoveOffset(std::vector<float>& io_Samples, double i_SampleRate)
{
    const double pole = std::exp(-2.0 * std::numbers::pi * 20.0 / i_SampleRate);
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (float& sample : io_Samples)
    {
        // A steady input gives a difference of 0, so the output shrinks by the pole, about 0.997
        // at 44.1 kHz, each sample.
        const double out = sample - previousIn + pole * previousOut;
        // The unfiltered input must be saved before the sample is overwritten.
        previousIn = sample;
        previousOut = out;
        sample = static_cast<float>(out);
    }
}

void Normalise(std::vector<float>& io_Samples, double i_Peak)
{
    float peak = 0.0f;
    for (const float sample : io_Samples)
        peak = std::max(peak, std::abs(sample));
    // Silence has no peak to scale from and would divide by zero.
    if (peak == 0.0f)
        return;
    const double gain = i_Peak / peak;
    for (float& sample : io_Samples)
        sample = static_cast<float>(sample * gain);
}

void Fade(std::vector<float>& io_Samples, double i_SampleRate, double i_In, double i_Out)
{
    const std::size_t count = io_Samples.size();
    // Capped so that a sound shorter than its fade stays within bounds.
    const auto fadeIn = std::min(count, static_cast<std::size_t>(i_In * i_SampleRate));
    const auto fadeOut = std::min(count, static_cast<std::size_t>(i_Out * i_SampleRate));
    for (std::size_t index = 0; index < fadeIn; ++index)
        io_Samples[index] *= static_cast<float>(static_cast<double>(index) / static_cast<double>(fadeIn));
    // Counts inwards from the end, so the last sample is multiplied by 0.
    for (std::size_t index = 0; index < fadeOut; ++index)
        io_Samples[count - 1 - index] *=
            static_cast<float>(static_cast<double>(index) / static_cast<double>(fadeOut));
}

} // namespace Lumo::Tools::SfxGen
