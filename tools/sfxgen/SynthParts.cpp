/*
 * Supplies the parts the effects and tunes are mixed from. Silence fixes the length, the Add
 * functions mix into that buffer from a start time, and Finish masters the result. Each Add
 * function counts time from its own start and stops at the end of the buffer, so a late part is
 * cut and never lengthens the sound.
 */
#include "tools/sfxgen/SynthParts.h"

#include "tools/sfxgen/NoiseSource.h"
#include "tools/sfxgen/Oscillators.h"
#include "tools/sfxgen/SoundShaping.h"
#include "tools/sfxgen/StateVariableFilter.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Lumo::Tools::SfxGen
{

// The length is truncated to whole samples: 0.25 s gives 11025 zeros. It must not be negative.
Sound Silence(std::string i_Name, double i_Seconds)
{
    return {std::move(i_Name), static_cast<std::uint32_t>(k_Rate),
            std::vector<float>(static_cast<std::size_t>(i_Seconds * k_Rate), 0.0f)};
}

double TimeOf(std::size_t i_Index)
{
    return static_cast<double>(i_Index) / k_Rate;
}

void AddTick(std::vector<float>& io_Samples, double i_At, double i_Centre, double i_TimeConstant,
             double i_Level, std::uint32_t i_Seed)
{
    NoiseSource noise(i_Seed);
    StateVariableFilter filter(k_Rate, 2.0);
    const auto first = static_cast<std::size_t>(i_At * k_Rate);
    // After 8 time constants the envelope is down to about 0.03 %, so stopping there is inaudible.
    const auto length = static_cast<std::size_t>(i_TimeConstant * 8.0 * k_Rate);
    for (std::size_t index = 0; index < length && first + index < io_Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        io_Samples[first + index] += static_cast<float>(i_Level * filter.Band(noise.Next(), i_Centre) *
                                                        Pluck(time, 0.0003, i_TimeConstant));
    }
}

void AddRing(std::vector<float>& io_Samples, double i_At, double i_Frequency, double i_TimeConstant,
             double i_Level)
{
    const auto first = static_cast<std::size_t>(i_At * k_Rate);
    // 7 time constants leave about 0.1 % of the level.
    const auto length = static_cast<std::size_t>(i_TimeConstant * 7.0 * k_Rate);
    for (std::size_t index = 0; index < length && first + index < io_Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        io_Samples[first + index] += static_cast<float>(i_Level * Sine(std::fmod(i_Frequency * time, 1.0)) *
                                                        Pluck(time, 0.001, i_TimeConstant));
    }
}

void Finish(Sound& io_Sound, double i_Drive, double i_Peak, double i_FadeOut)
{
    // The offset goes first, as it would make the saturation lopsided and falsify the peak.
    RemoveOffset(io_Sound.Samples, k_Rate);
    if (i_Drive > 0.0)
    {
        // Bringing the peak to 1 makes a given drive saturate alike however loud the mix is.
        Normalise(io_Sound.Samples, 1.0);
        SoftClip(io_Sound.Samples, i_Drive);
    }
    // Saturation and offset removal change the peak, so it is set here; the fades after it only
    // lower samples.
    Normalise(io_Sound.Samples, i_Peak);
    Fade(io_Sound.Samples, k_Rate, 0.0005, i_FadeOut);
}

double FallingTone::Next(double i_Time)
{
    // Returns the current phase's sine, then advances by one sample, so call it once per sample
    // with rising time. A tone from 170 to 48 Hz is at about 93 Hz after one time constant.
    const double value = Sine(m_Phase);
    m_Phase = std::fmod(m_Phase + (m_End + (m_Start - m_End) * Decay(i_Time, m_TimeConstant)) / k_Rate, 1.0);
    return value;
}

void AddNote(std::vector<float>& io_Samples, double i_At, double i_Frequency, double i_Length, double i_Level)
{
    const auto first = static_cast<std::size_t>(i_At * k_Rate);
    const double release = 0.06;
    const auto length = static_cast<std::size_t>((i_Length + release) * k_Rate);
    for (std::size_t index = 0; index < length && first + index < io_Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        const double phase = std::fmod(i_Frequency * time, 1.0);
        // A soft square: odd partials falling fast, with a touch of the octave for body.
        const double tone = Sine(phase) + 0.28 * Sine(std::fmod(3.0 * phase, 1.0)) +
                            0.1 * Sine(std::fmod(5.0 * phase, 1.0)) +
                            0.18 * Sine(std::fmod(2.0 * phase, 1.0));
        // The release starts from the level reached, so a note too short to settle at 0.6 still
        // ends without a jump.
        io_Samples[first + index] +=
            static_cast<float>(i_Level * tone * Adsr(time, i_Length, 0.004, 0.08, 0.6, release));
    }
}

} // namespace Lumo::Tools::SfxGen
