/*
 * Advances the two state values by one sample per call and derives all three outputs from them, so
 * asking for two outputs through separate calls would step the filter twice.
 */
#include "tools/sfxgen/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumo::Tools::SfxGen
{

FilterOutputs StateVariableFilter::Process(double i_Input, double i_Cutoff)
{
    // Near half the sample rate the tangent below grows without limit.
    const double cutoff = std::clamp(i_Cutoff, 10.0, m_SampleRate * 0.49);
    const double g = std::tan(std::numbers::pi * cutoff / m_SampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + m_Damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = i_Input - m_State2;
    const double v1 = a1 * m_State1 + a2 * v3;
    const double v2 = m_State2 + a2 * m_State1 + a3 * v3;
    m_State1 = 2.0 * v1 - m_State1;
    m_State2 = 2.0 * v2 - m_State2;
    return {v2, v1, i_Input - m_Damping * v1 - v2};
}

} // namespace Lumo::Tools::SfxGen
