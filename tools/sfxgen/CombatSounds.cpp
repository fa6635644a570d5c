/*
 * Synthesizes the combat sound effects sample by sample. Each function starts from a named silent
 * buffer, mixes a few short layers such as a falling tone, filtered noise and struck rings, and
 * passes the mix to Finish last. Noise, filters and falling tones carry state from one sample to
 * the next, so they are local to a function and advance once per sample, in order. Noise sources
 * get fixed seeds, so a layer draws the same noise each time.
 */
#include "tools/sfxgen/CombatSounds.h"

#include "tools/sfxgen/NoiseSource.h"
#include "tools/sfxgen/Oscillators.h"
#include "tools/sfxgen/StateVariableFilter.h"
#include "tools/sfxgen/SynthParts.h"

#include <cmath>
#include <cstddef>

namespace Lumo::Tools::SfxGen
{

Sound Hit2()
{
    Sound sound = Silence("Hit2", 0.25);
    NoiseSource noise(212);
    StateVariableFilter click(k_Rate, 1.2);
    FallingTone body(105.0, 50.0, 0.04);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        // Three layers: the body at full weight, a noise click at half and a faint 610 Hz sine.
        // Sine takes its phase in turns, and fmod drops the whole ones: at 0.01 s, 6.1 turns
        // become 0.1.
        const double value = 1.0 * body.Next(time) * Pluck(time, 0.002, 0.05) +
                             0.5 * click.Band(noise.Next(), 1400.0) * Decay(time, 0.009) +
                             0.18 * Sine(std::fmod(610.0 * time, 1.0)) * Pluck(time, 0.001, 0.014);
        sound.Samples[index] = static_cast<float>(value);
    }
    Finish(sound, 1.4, 0.89, 0.02);
    return sound;
}

Sound EnemyDie()
{
    Sound sound = Silence("EnemyDie", 0.6);
    NoiseSource noise(910);
    StateVariableFilter cloth(k_Rate, 0.7);
    FallingTone thud(120.0, 42.0, 0.05);
    FallingTone bounce(95.0, 45.0, 0.03);
    // The second, softer thud begins here and runs on its own clock, later, which is 0 at this
    // moment. It is skipped while later is negative, so its tone and envelope begin at their
    // start.
    const double bounceAt = 0.16;
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        const double later = time - bounceAt;
        // The cloth noise darkens as it fades: its cutoff starts at 700 + 1500 = 2200 Hz and falls
        // towards 700 Hz.
        double value =
            1.0 * thud.Next(time) * Pluck(time, 0.003, 0.09) +
            0.6 * cloth.Low(noise.Next(), 700.0 + 1500.0 * Decay(time, 0.03)) * Pluck(time, 0.002, 0.05);
        if (later >= 0.0)
            value += 0.45 * bounce.Next(later) * Pluck(later, 0.002, 0.05);
        sound.Samples[index] = static_cast<float>(value);
    }
    Finish(sound, 1.5, 0.89, 0.08);
    return sound;
}

// The grunt's phase is (150 - 40t)t turns, and the pitch is the slope of that, 150 - 80t: 150 Hz
// at the start and 134 Hz after 0.2 s. The bend is therefore twice as steep as the 40 in the
// formula suggests.
Sound PlayerHit()
{
    Sound sound = Silence("PlayerHit", 0.35);
    NoiseSource noise(920);
    StateVariableFilter punch(k_Rate, 0.9);
    FallingTone knock(160.0, 60.0, 0.03);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        // The grunt: a dark saw-like tone of a few partials, bending down a little.
        const double grunt = Sine(std::fmod((150.0 - 40.0 * time) * time, 1.0)) +
                             0.4 * Sine(std::fmod(2.0 * (150.0 - 40.0 * time) * time, 1.0));
        const double value = 1.0 * knock.Next(time) * Pluck(time, 0.001, 0.05) +
                             0.55 * punch.Low(noise.Next(), 1800.0) * Decay(time, 0.012) +
                             0.3 * grunt * Adsr(time, 0.12, 0.01, 0.05, 0.5, 0.08);
        sound.Samples[index] = static_cast<float>(value);
    }
    Finish(sound, 1.6, 0.89, 0.05);
    return sound;
}

Sound PlayerDie()
{
    Sound sound = Silence("PlayerDie", 0.95);
    NoiseSource noise(930);
    StateVariableFilter dust(k_Rate, 0.7);
    FallingTone thud(110.0, 40.0, 0.06);
    // Kept across samples because the pitch changes all the time. Multiplying the current
    // frequency by the time would make the phase jump with every change of pitch.
    double phase = 0.0;
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        // From 392 Hz down to 130 Hz, wavering at 7 Hz: the classic "lost" slide.
        const double frequency =
            (130.0 + 262.0 * Decay(time, 0.3)) * (1.0 + 0.02 * Sine(std::fmod(7.0 * time, 1.0)));
        // One sample advances the phase by frequency / k_Rate turns; fmod keeps it below 1.
        phase = std::fmod(phase + frequency / k_Rate, 1.0);
        const double slide = Triangle(phase) * Adsr(time, 0.7, 0.01, 0.2, 0.7, 0.2);
        const double value = 0.5 * slide + 0.9 * thud.Next(time) * Pluck(time, 0.003, 0.1) +
                             0.3 * dust.Low(noise.Next(), 500.0) * Pluck(time, 0.005, 0.12);
        sound.Samples[index] = static_cast<float>(value);
    }
    Finish(sound, 1.2, 0.85, 0.1);
    return sound;
}

Sound CarBreak()
{
    Sound sound = Silence("CarBreak", 0.75);
    NoiseSource noise(940);
    StateVariableFilter crash(k_Rate, 0.8);
    FallingTone clunk(140.0, 70.0, 0.04);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        // This assigns the sample instead of adding to it, so the loop has to come before the
        // rings and the tick, which it would otherwise erase.
        sound.Samples[index] = static_cast<float>(
            0.7 * crash.Band(noise.Next(), 2500.0 + 3000.0 * Decay(time, 0.05)) * Pluck(time, 0.001, 0.06) +
            0.9 * clunk.Next(time) * Pluck(time, 0.002, 0.07));
    }
    // A struck steel plate: partials that are not multiples of one another.
    const double partials[][3] = {{430.0, 0.22, 0.35},
                                  {1118.0, 0.16, 0.25},
                                  {2204.0, 0.1, 0.18},
                                  {3390.0, 0.06, 0.12},
                                  {4710.0, 0.04, 0.08}};
    // The higher a partial, the smaller its other two values, so the top of the ring is the
    // weakest.
    for (const auto& partial : partials)
        AddRing(sound.Samples, 0.002, partial[0], partial[1], partial[2]);
    // The rim hitting the ground a moment later.
    AddRing(sound.Samples, 0.23, 690.0, 0.08, 0.15);
    // Placed at the same 0.23 s as the ring above, giving the rim's impact a sharp edge.
    AddTick(sound.Samples, 0.23, 1800.0, 0.004, 0.4, 941);
    Finish(sound, 1.3, 0.85, 0.08);
    return sound;
}

Sound TargetBreak()
{
    Sound sound = Silence("TargetBreak", 0.5);
    NoiseSource noise(950);
    StateVariableFilter knockNoise(k_Rate, 3.0);
    FallingTone knock(320.0, 190.0, 0.03);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        sound.Samples[index] =
            static_cast<float>(0.8 * knock.Next(time) * Pluck(time, 0.001, 0.04) +
                               0.4 * knockNoise.Band(noise.Next(), 700.0) * Decay(time, 0.03));
    }
    // A source of its own, so the crackles do not depend on how many noise samples the loop above
    // drew.
    NoiseSource splinters(951);
    for (int crackle = 0; crackle < 14; ++crackle)
    {
        // The product of two draws crowds the crackles towards the start: two draws of 0.5 give
        // 0.045 s, where a single one would give 0.09 s.
        const double at = 0.18 * splinters.NextUnit() * splinters.NextUnit();
        AddTick(sound.Samples, at, splinters.Between(1200.0, 3200.0), splinters.Between(0.002, 0.006),
                splinters.Between(0.3, 0.8), 960u + static_cast<std::uint32_t>(crackle));
    }
    Finish(sound, 1.3, 0.85, 0.06);
    return sound;
}

Sound CoinLand()
{
    Sound sound = Silence("CoinLand", 0.16);
    AddRing(sound.Samples, 0.0, NoteFrequency(100), 0.025, 0.8); // E7
    // 2.76 times the note, about 7278 Hz above 2637 Hz, is not a whole multiple, which makes it
    // sound like metal and not like a plain tone.
    AddRing(sound.Samples, 0.0, NoteFrequency(100) * 2.76, 0.012, 0.25);
    AddTick(sound.Samples, 0.0, 6000.0, 0.0015, 0.5, 970);
    Finish(sound, 0.0, 0.6, 0.03);
    return sound;
}

} // namespace Lumo::Tools::SfxGen
