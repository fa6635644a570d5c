#pragma once
// The building blocks the generated sounds share: an empty sound of a length, falling tones for
// thumps, ticks of filtered noise, ringing partials, soft notes of jingles, and the finishing
// chain (offset removal, saturation, peak level, fades). All at 44.1 kHz.

#include "tools/sfxgen/Sound.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Lumo::Tools::SfxGen
{

inline constexpr double k_Rate = 44100.0;

Sound Silence(std::string i_Name, double i_Seconds);
double TimeOf(std::size_t i_Index);

// A sine whose frequency falls from i_Start to i_End with the time constant: the body of thumps.
class FallingTone
{
public:
    FallingTone(double i_Start, double i_End, double i_TimeConstant)
        : m_Start(i_Start), m_End(i_End), m_TimeConstant(i_TimeConstant)
    {
    }
    double Next(double i_Time);

private:
    double m_Start;
    double m_End;
    double m_TimeConstant;
    double m_Phase = 0.0;
};

// A short tick of band-passed noise starting at i_At, added into the samples.
void AddTick(std::vector<float>& io_Samples, double i_At, double i_Centre, double i_TimeConstant,
             double i_Level, std::uint32_t i_Seed);
// A ringing partial starting at i_At, added into the samples.
void AddRing(std::vector<float>& io_Samples, double i_At, double i_Frequency, double i_TimeConstant,
             double i_Level);
// A soft square note held for i_Length seconds (attack 4 ms, release 60 ms), added into the samples.
void AddNote(std::vector<float>& io_Samples, double i_At, double i_Frequency, double i_Length,
             double i_Level);
// Offset removal, optional saturation (drive > 0), the peak level and fades of 0.5 ms in and
// i_FadeOut out.
void Finish(Sound& io_Sound, double i_Drive, double i_Peak, double i_FadeOut);

} // namespace Lumo::Tools::SfxGen
