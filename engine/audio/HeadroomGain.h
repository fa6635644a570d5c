#pragma once
// The rule that keeps the mix from clipping, apart from the device that applies it: every channel
// plays at one shared gain, which falls at once when the peaks of what plays (each clip's peak at
// its volume) add up past the ceiling and climbs back gently as sounds end. AudioDevice computes
// the load and calls it before a new play is heard and once a frame.

namespace Lumo::Engine::HeadroomGain
{

// The summed peaks never pass this (about -0.45 dBFS), however the waveforms line up.
inline constexpr float Ceiling = 0.95f;
// Per step, the gain climbs back by at most this factor (about 0.4 dB), so a burst's end does not pump.
inline constexpr float Release = 1.05f;

// The gain after i_Current for the summed peaks i_Load: ceiling / load at most, and at most
// i_Current times the release factor; 1 when nothing needs holding back.
float Next(float i_Load, float i_Current);

} // namespace Lumo::Engine::HeadroomGain
