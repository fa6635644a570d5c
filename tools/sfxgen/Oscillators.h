#pragma once
// Waveforms of a phase in [0, 1) and the envelope shapes the sounds are built from. The square
// wave is band-limited (polyBLEP) so high notes do not alias into a buzz.

namespace Lumo::Tools::SfxGen
{

double Sine(double i_Phase);
double Triangle(double i_Phase);
// i_PhaseStep is the phase advance per sample (frequency / sample rate). Centred on 0 for any duty.
double Square(double i_Phase, double i_PhaseStep, double i_Duty = 0.5);

// 1 at t = 0 falling by e every i_TimeConstant seconds; 0 before t = 0.
double Decay(double i_Time, double i_TimeConstant);
// A linear rise over i_Attack seconds, then Decay.
double Pluck(double i_Time, double i_Attack, double i_TimeConstant);
// Attack, decay to a sustain level, hold until i_Length, release; 0 outside.
double Adsr(double i_Time, double i_Length, double i_Attack, double i_Decay, double i_Sustain,
            double i_Release);

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(int i_Note);

} // namespace Lumo::Tools::SfxGen
