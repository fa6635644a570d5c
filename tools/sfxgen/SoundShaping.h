#pragma once
// Finishing steps every generated sound goes through: warm saturation, removal of the offset the
// decaying thumps leave, a peak level, and short fades so no file starts or ends with a click.

#include <vector>

namespace Lumo::Tools::SfxGen
{

// tanh saturation with the given drive, rescaled so full scale stays full scale.
void SoftClip(std::vector<float>& io_Samples, double i_Drive);
// A 20 Hz high-pass: takes out the slow offset without touching what is heard.
void RemoveOffset(std::vector<float>& io_Samples, double i_SampleRate);
// Scales so the largest magnitude is i_Peak (nothing for silence).
void Normalise(std::vector<float>& io_Samples, double i_Peak);
// Linear ramps over the first and last seconds given.
void Fade(std::vector<float>& io_Samples, double i_SampleRate, double i_In, double i_Out);

} // namespace Lumo::Tools::SfxGen
