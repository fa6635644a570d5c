/*
 * Each tune is a silent buffer into which notes, bells and clicks are mixed at set start times, so
 * parts may overlap. Finish comes last because it scales the whole mix to one peak, which makes
 * the levels given to the parts ratios within a tune. A drive of 0 there skips the saturation.
 */
#include "tools/sfxgen/Jingles.h"

#include "tools/sfxgen/NoiseSource.h"
#include "tools/sfxgen/Oscillators.h"
#include "tools/sfxgen/SynthParts.h"

#include <cstdint>

namespace Lumo::Tools::SfxGen
{
namespace
{

// A bell: a fundamental with the bright, quickly fading partials of a small struck bar.
void AddBell(Sound& io_Sound, double i_At, int i_Note, double i_Level)
{
    const double frequency = NoteFrequency(i_Note);
    AddRing(io_Sound.Samples, i_At, frequency, 0.25, i_Level);
    AddRing(io_Sound.Samples, i_At, frequency * 2.0, 0.12, i_Level * 0.35);
    AddRing(io_Sound.Samples, i_At, frequency * 3.0, 0.06, i_Level * 0.15);
}

} // namespace

Sound ReelSpin()
{
    Sound sound = Silence("ReelSpin", 0.6);
    // The last click starts at 0.52 s and its ring ends 28 ms later, just before the 50 ms fade
    // begins at 0.55 s.
    for (int tick = 0; tick < 14; ++tick)
    {
        const double at = 0.04 * tick;
        AddTick(sound.Samples, at, 2600.0, 0.0025, 0.9, 1000u + static_cast<std::uint32_t>(tick));
        AddRing(sound.Samples, at, 950.0, 0.004, 0.25);
    }
    Finish(sound, 1.1, 0.7, 0.05);
    return sound;
}

Sound SlotWin()
{
    Sound sound = Silence("SlotWin", 1.3);
    const int arpeggio[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int step = 0; step < 4; ++step)
        AddBell(sound, 0.09 * step, arpeggio[step], 0.5);
    NoiseSource sparkle(1100);
    // The twinkles begin one step after the last bell; the truncated draw picks notes 96 to 107.
    for (int twinkle = 0; twinkle < 10; ++twinkle)
        AddRing(sound.Samples, 0.36 + 0.05 * twinkle + 0.02 * sparkle.NextUnit(),
                NoteFrequency(96 + static_cast<int>(sparkle.Between(0.0, 12.0))), 0.05, 0.12);
    Finish(sound, 0.0, 0.8, 0.3);
    return sound;
}

Sound SlotLose()
{
    Sound sound = Silence("SlotLose", 0.85);
    AddNote(sound.Samples, 0.0, NoteFrequency(67), 0.22, 0.6); // G4
    AddNote(sound.Samples, 0.28, NoteFrequency(63), 0.4, 0.6); // Eb4
    Finish(sound, 0.0, 0.7, 0.12);
    return sound;
}

Sound LevelWin()
{
    Sound sound = Silence("LevelWin", 1.6);
    const int fanfare[] = {67, 72, 76, 79}; // G4 C5 E5 G5
    for (int step = 0; step < 4; ++step)
        AddNote(sound.Samples, 0.11 * step, NoteFrequency(fanfare[step]), 0.09, 0.45);
    for (const int note : {72, 76, 79, 84}) // the held C major chord
        AddNote(sound.Samples, 0.46, NoteFrequency(note), 0.7, 0.25);
    // The fundamental would ring for 1.75 s from here, past the end of the buffer, so the 0.3 s
    // fade hides the cut.
    AddBell(sound, 0.46, 96, 0.2);
    Finish(sound, 0.0, 0.8, 0.3);
    return sound;
}

Sound LevelFail()
{
    Sound sound = Silence("LevelFail", 1.5);
    const int fall[] = {67, 66, 65}; // G4 F#4 F4
    // 0.18 s plus the 60 ms release fills the 0.24 s step exactly: no gap, no overlap.
    for (int step = 0; step < 3; ++step)
        AddNote(sound.Samples, 0.24 * step, NoteFrequency(fall[step]), 0.18, 0.55);
    AddNote(sound.Samples, 0.72, NoteFrequency(52), 0.55, 0.5); // E3, under it
    AddNote(sound.Samples, 0.72, NoteFrequency(64), 0.55, 0.3); // E4
    Finish(sound, 0.0, 0.75, 0.25);
    return sound;
}

} // namespace Lumo::Tools::SfxGen
