#include "tools/sfxgen/Oscillators.h"

#include <cmath>
#include <numbers>

namespace Lumo::Tools::SfxGen
{
namespace
{

// The correction that rounds off a step of the naive waveform over one sample on each side.
double PolyBlep(double i_Phase, double i_Step)
{
    if (i_Phase < i_Step)
    {
        const double t = i_Phase / i_Step;
        return t + t - t * t - 1.0;
    }
    if (i_Phase > 1.0 - i_Step)
    {
        const double t = (i_Phase - 1.0) / i_Step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

double Sine(double i_Phase)
{
    return std::sin(2.0 * std::numbers::pi * i_Phase);
}

double Triangle(double i_Phase)
{
    return i_Phase < 0.5 ? 4.0 * i_Phase - 1.0 : 3.0 - 4.0 * i_Phase;
}

double Square(double i_Phase, double i_PhaseStep, double i_Duty)
{
    double value = i_Phase < i_Duty ? 1.0 : -1.0;
    value += PolyBlep(i_Phase, i_PhaseStep);
    value -= PolyBlep(std::fmod(i_Phase + 1.0 - i_Duty, 1.0), i_PhaseStep);
    // A narrow pulse spends longer low than high; without its mean it adds no offset to the mix.
    return value - (2.0 * i_Duty - 1.0);
}

double Decay(double i_Time, double i_TimeConstant)
{
    return i_Time < 0.0 ? 0.0 : std::exp(-i_Time / i_TimeConstant);
}

double Pluck(double i_Time, double i_Attack, double i_TimeConstant)
{
    if (i_Time < 0.0)
        return 0.0;
    if (i_Time < i_Attack)
        return i_Time / i_Attack;
    return Decay(i_Time - i_Attack, i_TimeConstant);
}

double Adsr(double i_Time, double i_Length, double i_Attack, double i_Decay, double i_Sustain,
            double i_Release)
{
    if (i_Time < 0.0)
        return 0.0;
    const auto held = [&](double i_At)
    {
        if (i_At < i_Attack)
            return i_At / i_Attack;
        return i_Sustain + (1.0 - i_Sustain) * std::exp(-(i_At - i_Attack) / i_Decay);
    };
    if (i_Time < i_Length)
        return held(i_Time);
    const double after = i_Time - i_Length;
    return after >= i_Release ? 0.0 : held(i_Length) * (1.0 - after / i_Release);
}

double NoteFrequency(int i_Note)
{
    return 440.0 * std::pow(2.0, (i_Note - 69) / 12.0);
}

} // namespace Lumo::Tools::SfxGen
