#pragma once
// A resonant two-pole filter (trapezoidal state-variable form) whose cutoff may change every
// sample without blowing up, which the sweeps of shots and explosions need. One call gives the
// low-, band- and high-pass outputs of the same state.

namespace Lumo::Tools::SfxGen
{

struct FilterOutputs
{
    double Low = 0.0;
    double Band = 0.0;
    double High = 0.0;
};

class StateVariableFilter
{
public:
    // i_Resonance is Q: 0.707 is flat, higher rings at the cutoff.
    StateVariableFilter(double i_SampleRate, double i_Resonance)
        : m_SampleRate(i_SampleRate), m_Damping(1.0 / i_Resonance)
    {
    }

    FilterOutputs Process(double i_Input, double i_Cutoff);
    double Low(double i_Input, double i_Cutoff) { return Process(i_Input, i_Cutoff).Low; }
    double Band(double i_Input, double i_Cutoff) { return Process(i_Input, i_Cutoff).Band; }
    double High(double i_Input, double i_Cutoff) { return Process(i_Input, i_Cutoff).High; }

private:
    double m_SampleRate;
    double m_Damping;
    double m_State1 = 0.0;
    double m_State2 = 0.0;
};

} // namespace Lumo::Tools::SfxGen
