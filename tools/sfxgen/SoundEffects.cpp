/*
 * Builds each effect from layers, a source times an envelope, either summed sample by sample or
 * mixed in as ready-made ticks and rings. Noise sources, filters and falling tones carry state
 * from one sample to the next, so each is advanced once per sample, in order, and each layer has a
 * filter of its own. The loops that assign samples overwrite the buffer and must run before
 * anything is added to it. Finish closes every effect, since it measures the peak of the complete
 * mix.
 */
#include "tools/sfxgen/SoundEffects.h"

#include "tools/sfxgen/NoiseSource.h"
#include "tools/sfxgen/Oscillators.h"
#include "tools/sfxgen/SoundShaping.h"
#include "tools/sfxgen/StateVariableFilter.h"
#include "tools/sfxgen/SynthParts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Lumo::Tools::SfxGen
{
Sound GunShot()
{
    Sound sound = Silence("GunShot", 0.5);
    NoiseSource noise(101);
    StateVariableFilter crack(k_Rate, 0.8);
    StateVariableFilter body(k_Rate, 1.1);
    StateVariableFilter tail(k_Rate, 0.7);
    FallingTone thump(170.0, 48.0, 0.025);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        // One draw feeds all three filters, so crack, body and tail are bands of the same noise; a
        // draw per filter would change the samples.
        const double white = noise.Next();
        // The body's cutoff closes from 7300 Hz at the start to about 2875 Hz after 40 ms and on
        // towards 300 Hz. The weights may add up to more than 1, because Finish rescales before it
        // saturates.
        const double value =
            1.2 * crack.High(white, 1800.0) * Decay(time, 0.012) +
            1.0 * body.Low(white, 300.0 + 7000.0 * Decay(time, 0.04)) * Pluck(time, 0.0008, 0.07) +
            0.45 * thump.Next(time) * Pluck(time, 0.001, 0.045) +
            0.35 * tail.Low(white, 900.0) * Decay(time, 0.16);
        sound.Samples[index] = static_cast<float>(value);
    }
    Finish(sound, 1.8, 0.89, 0.03);
    return sound;
}

Sound Hit()
{
    Sound sound = Silence("Hit", 0.25);
    NoiseSource noise(202);
    StateVariableFilter click(k_Rate, 0.7);
    FallingTone body(130.0, 58.0, 0.035);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        // The 430 Hz knock keeps its pitch, so its phase can come straight from the time; the
        // falling body needs the phase that FallingTone accumulates.
        const double value = 1.0 * body.Next(time) * Pluck(time, 0.002, 0.055) +
                             0.45 * click.Low(noise.Next(), 2600.0) * Decay(time, 0.007) +
                             0.2 * Sine(std::fmod(430.0 * time, 1.0)) * Pluck(time, 0.001, 0.018);
        sound.Samples[index] = static_cast<float>(value);
    }
    Finish(sound, 1.4, 0.89, 0.02);
    return sound;
}

Sound CoinPickup()
{
    Sound sound = Silence("CoinPickup", 0.45);
    const double split = 0.075;
    // A soft square: odd partials falling fast, brighter than a sine, gentler than a square.
    const auto tone = [](double i_Phase)
    {
        // Whole multiples of the phase stay continuous where it wraps from 1 to 0, so the partials
        // do not click there.
        return Sine(i_Phase) + 0.3 * Sine(std::fmod(3.0 * i_Phase, 1.0)) +
               0.12 * Sine(std::fmod(5.0 * i_Phase, 1.0)) + 0.2 * Sine(std::fmod(2.0 * i_Phase, 1.0));
    };
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        // Damping is 0.5 at 77 ms and 0 from 79 ms on. Without the lower bound it would go
        // negative and bring the first note back inverted.
        const double time = TimeOf(index);
        // The first note (B5) is damped over 4 ms as the second (E6) speaks, so the change does not click.
        const double damping = time < split ? 1.0 : std::max(0.0, 1.0 - (time - split) / 0.004);
        const double first =
            0.8 * tone(std::fmod(NoteFrequency(83) * time, 1.0)) * Pluck(time, 0.002, 0.5) * damping;
        // Before the split the time passed here is negative; Pluck returns 0 for it, which keeps
        // the second note silent until its start.
        const double second =
            tone(std::fmod(NoteFrequency(88) * (time - split), 1.0)) * Pluck(time - split, 0.002, 0.11);
        sound.Samples[index] = static_cast<float>(first + second);
    }
    Finish(sound, 0.0, 0.7, 0.05);
    return sound;
}

Sound ButtonClick()
{
    Sound sound = Silence("ButtonClick", 0.06);
    // The tick lasts 20 ms and the ring 49 ms, so both are over before the fade starts at 50 ms.
    AddTick(sound.Samples, 0.0, 4200.0, 0.0025, 1.0, 303);
    AddRing(sound.Samples, 0.0, 1750.0, 0.007, 0.5);
    Finish(sound, 0.0, 0.6, 0.01);
    return sound;
}

Sound Explosion()
{
    Sound sound = Silence("Explosion", 2.0);
    NoiseSource noise(404);
    // A second generator drives the swell, so its draws do not shift the noise sequence heard in
    // the other layers.
    NoiseSource flutter(405);
    StateVariableFilter crack(k_Rate, 0.7);
    StateVariableFilter roar(k_Rate, 0.9);
    StateVariableFilter rumble(k_Rate, 0.7);
    StateVariableFilter wobble(k_Rate, 0.7);
    FallingTone boom(75.0, 30.0, 0.22);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        const double white = noise.Next();
        // Slow random swelling of the roar: debris and fire rather than a steady hiss.
        const double swell = 0.75 + 0.9 * wobble.Low(flutter.Next(), 14.0);
        // The roar's cutoff falls from 3360 Hz to about 1340 Hz in 0.3 s, while the rumble stays
        // at 110 Hz and decays slowest, leaving the low end to finish the sound.
        const double value =
            0.7 * crack.High(white, 1200.0) * Decay(time, 0.018) +
            1.4 * roar.Low(white, 160.0 + 3200.0 * Decay(time, 0.3)) * Pluck(time, 0.004, 0.45) * swell +
            1.4 * rumble.Low(white, 110.0) * Pluck(time, 0.01, 0.7) +
            0.55 * boom.Next(time) * Pluck(time, 0.003, 0.25);
        sound.Samples[index] = static_cast<float>(value);
    }
    // The rumble's envelope is still near 6 % at 2 s, so the long fade is what brings the end to
    // silence.
    Finish(sound, 1.8, 0.89, 0.3);
    return sound;
}

Sound GlassBreak()
{
    Sound sound = Silence("GlassBreak", 1.2);
    NoiseSource noise(505);
    StateVariableFilter crash(k_Rate, 0.7);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        sound.Samples[index] =
            static_cast<float>(0.5 * crash.High(noise.Next(), 3500.0) * Pluck(time, 0.0005, 0.045));
    }
    NoiseSource shards(506);
    // The product of two draws crowds the first 34 shards towards the start, on average 30 ms in
    // and always before 120 ms; the other 14 start between 0.15 and 0.8 s. All shards share one
    // generator, so an extra draw in the loop changes every later shard.
    for (int shard = 0; shard < 48; ++shard)
    {
        // Most shards ring out at once; a few keep falling for most of a second.
        const double at =
            shard < 34 ? 0.12 * shards.NextUnit() * shards.NextUnit() : shards.Between(0.15, 0.8);
        // The upper limit keeps the 2.76 partial below half the sample rate: 7800 Hz gives 21528
        // Hz against 22050 Hz. Much higher and it would alias.
        const double frequency = shards.Between(2300.0, 7800.0);
        const double ring = shards.Between(0.03, 0.18);
        const double level = shards.Between(0.08, 0.26) * (shard < 34 ? 1.0 : 0.45);
        AddRing(sound.Samples, at, frequency, ring, level);
        AddRing(sound.Samples, at, frequency * 2.76, ring * 0.5,
                level * 0.3); // the inharmonic partial of a plate
        AddTick(sound.Samples, at, frequency, 0.0015, level * 0.8, 600u + static_cast<std::uint32_t>(shard));
    }
    Finish(sound, 1.2, 0.85, 0.2);
    return sound;
}

Sound SlotLever()
{
    Sound sound = Silence("SlotLever", 0.65);
    // The ratchet: teeth passing faster and faster as the lever swings down.
    for (int tooth = 0; tooth < 9; ++tooth)
    {
        // The exponent below 1 shrinks the gaps: about 65 ms between the first two teeth, 30 ms
        // between the last two. The last falls near 0.31 s, ahead of the catch at 0.4 s.
        const double at = 0.34 * std::pow(tooth / 9.0, 0.75);
        AddTick(sound.Samples, at, 3100.0, 0.003, 1.1, 700u + static_cast<std::uint32_t>(tooth));
        AddRing(sound.Samples, at, 1250.0, 0.005, 0.3);
    }
    // The catch.
    NoiseSource noise(720);
    StateVariableFilter knock(k_Rate, 0.7);
    FallingTone clunk(160.0, 85.0, 0.03);
    const auto first = static_cast<std::size_t>(0.4 * k_Rate);
    for (std::size_t index = first; index < sound.Samples.size(); ++index)
    {
        // Time restarts at the catch, so the envelopes and the falling pitch begin there rather
        // than partly decayed.
        const double time = TimeOf(index - first);
        sound.Samples[index] +=
            static_cast<float>(0.9 * clunk.Next(time) * Pluck(time, 0.001, 0.05) +
                               0.5 * knock.Low(noise.Next(), 1600.0) * Decay(time, 0.012));
    }
    Finish(sound, 1.3, 0.85, 0.04);
    return sound;
}

Sound SlotReelStop()
{
    Sound sound = Silence("SlotReelStop", 0.35);
    NoiseSource noise(808);
    StateVariableFilter knock(k_Rate, 0.7);
    FallingTone clunk(210.0, 120.0, 0.025);
    for (std::size_t index = 0; index < sound.Samples.size(); ++index)
    {
        const double time = TimeOf(index);
        sound.Samples[index] =
            static_cast<float>(0.8 * clunk.Next(time) * Pluck(time, 0.001, 0.035) +
                               0.45 * knock.Low(noise.Next(), 2200.0) * Decay(time, 0.008));
    }
    // The bell enters 8 ms after the clunk, and must be added after the loop, which would
    // overwrite it.
    AddRing(sound.Samples, 0.008, NoteFrequency(91), 0.09, 0.32); // G6
    AddRing(sound.Samples, 0.008, NoteFrequency(91) * 2.0, 0.05, 0.08);
    Finish(sound, 1.2, 0.8, 0.04);
    return sound;
}

} // namespace Lumo::Tools::SfxGen
