/*
 * Synthesises an eight-bar tune with bass, chords, melody and drums as one buffer that can be
 * repeated without a gap. Tables give pitches and steps, StepStart turns a bar and step into a
 * sample position, and each part hands LoopMix a small voice that computes one sample at a time.
 * LoopMix adds the voices into the shared buffer and wraps their tails round to the start, which
 * is what makes the join seamless. The level is shaped only after all four parts are in.
 */
#include "tools/sfxgen/MusicLoop.h"

#include "tools/sfxgen/NoiseSource.h"
#include "tools/sfxgen/Oscillators.h"
#include "tools/sfxgen/SoundShaping.h"
#include "tools/sfxgen/StateVariableFilter.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Lumo::Tools::SfxGen
{
namespace
{

constexpr double k_Rate = 22050.0;
// 60 / 150 / 4 is 0.1 seconds, which at this rate is exactly 2205 samples. Because it is whole,
// steps do not drift against the end of the loop; a new tempo or rate should keep it whole.
constexpr std::size_t k_StepSamples = 2205; // a sixteenth note at 150 beats a minute
constexpr std::size_t k_StepsPerBar = 16;
constexpr std::size_t k_Bars = 8;
// 2205 * 16 * 8 = 282240 samples, or 12.8 seconds.
constexpr std::size_t k_LoopSamples = k_StepSamples * k_StepsPerBar * k_Bars;
constexpr double k_StepSeconds = static_cast<double>(k_StepSamples) / k_Rate;

struct Note
{
    int Step; // sixteenths from the start of its bar
    // Written length in sixteenths; the melody sounds for a little less.
    int Steps;
    int Pitch; // MIDI note number
};

// Roots of C, G, Am, F, C, G, F, G: the last bar turns back to the first.
constexpr std::array<int, k_Bars> k_Roots = {48, 43, 45, 41, 48, 43, 41, 43};
// One chord per bar, matching the roots above. The chords are inverted to stay between notes 59
// and 69, so the harmony moves by small steps while the bass leaps.
constexpr std::array<std::array<int, 3>, k_Bars> k_Chords = {{{60, 64, 67},
                                                              {59, 62, 67},
                                                              {60, 64, 69},
                                                              {60, 65, 69},
                                                              {60, 64, 67},
                                                              {59, 62, 67},
                                                              {60, 65, 69},
                                                              {59, 62, 67}}};

// Within each bar the notes follow one another without gap or overlap and their steps add up to
// 16; keep that sum when editing. The table is a local static, built on the first call, as these
// vectors cannot be constexpr.
const std::array<std::vector<Note>, k_Bars>& Melody()
{
    static const std::array<std::vector<Note>, k_Bars> s_Melody = {{
        {{0, 2, 76}, {2, 2, 79}, {4, 4, 84}, {8, 2, 79}, {10, 2, 76}, {12, 4, 79}},
        {{0, 2, 74}, {2, 2, 79}, {4, 4, 83}, {8, 2, 81}, {10, 2, 79}, {12, 4, 74}},
        {{0, 2, 72}, {2, 2, 76}, {4, 4, 81}, {8, 2, 79}, {10, 2, 76}, {12, 4, 72}},
        {{0, 2, 69}, {2, 2, 72}, {4, 4, 77}, {8, 2, 76}, {10, 2, 74}, {12, 4, 72}},
        {{0, 2, 76}, {2, 2, 79}, {4, 2, 84}, {6, 2, 86}, {8, 4, 88}, {12, 2, 86}, {14, 2, 84}},
        {{0, 4, 83}, {4, 2, 79}, {6, 2, 81}, {8, 4, 83}, {12, 4, 86}},
        {{0, 2, 84}, {2, 2, 81}, {4, 4, 77}, {8, 2, 81}, {10, 2, 84}, {12, 4, 81}},
        {{0, 6, 79}, {6, 2, 77}, {8, 2, 76}, {10, 2, 74}, {12, 2, 71}, {14, 2, 74}},
    }};
    return s_Melody;
}

// Adds a rendered event at a sample position, wrapping what runs past the end to the start.
class LoopMix
{
public:
    // Keeps a reference, so the vector must outlive the mix, and it must hold k_LoopSamples
    // samples, since Add wraps by that constant and not by the vector's size.
    explicit LoopMix(std::vector<float>& io_Samples) : m_Samples(io_Samples) {}

    // Calls the voice once per sample in rising time, counted from the event's own start. The
    // voices depend on this, because they advance their phase and filter state with each call.
    template <typename Voice> void Add(std::size_t i_Start, double i_Seconds, Voice&& i_Voice)
    {
        const auto length = static_cast<std::size_t>(i_Seconds * k_Rate);
        for (std::size_t index = 0; index < length; ++index)
        {
            const double time = static_cast<double>(index) / k_Rate;
            // The last melody note starts at sample 277830 and runs for about 6394, past the end
            // at 282240, so its final 1984 or so samples are added to the opening. Adding instead
            // of assigning lets events overlap.
            m_Samples[(i_Start + index) % k_LoopSamples] += static_cast<float>(i_Voice(time));
        }
    }

private:
    std::vector<float>& m_Samples;
};

// Bar 1, step 4 is step 20 of the loop and starts at sample 44100. Bars and steps count from 0.
std::size_t StepStart(std::size_t i_Bar, int i_Step)
{
    return (i_Bar * k_StepsPerBar + static_cast<std::size_t>(i_Step)) * k_StepSamples;
}

void AddBass(LoopMix& io_Mix)
{
    // Root, octave, fifth, root: a bouncing line on the eighths.
    constexpr std::array<std::pair<int, int>, 6> pattern = {
        {{0, 0}, {4, 12}, {6, 0}, {8, 7}, {12, 12}, {14, 7}}};
    for (std::size_t bar = 0; bar < k_Bars; ++bar)
        for (const auto& [step, interval] : pattern)
        {
            // The roots are stored an octave above where the bass plays: 48 in the first bar
            // becomes note 36.
            const double frequency = NoteFrequency(k_Roots[bar] + interval - 12);
            const double length = 1.7 * k_StepSeconds;
            // The extra 0.05 seconds equals the last value handed to Adsr, leaving room for the
            // note to fade before rendering stops.
            io_Mix.Add(StepStart(bar, step), length + 0.05,
                       [frequency, length, phase = 0.0](double i_Time) mutable
                       {
                           const double value =
                               0.7 * Triangle(phase) + 0.3 * Sine(std::fmod(phase + 0.25, 1.0));
                           // Phase counts cycles and is wrapped to stay below 1. It moves on only
                           // after the sample is computed, so a note starts at phase 0.
                           phase = std::fmod(phase + frequency / k_Rate, 1.0);
                           return 0.33 * value * Adsr(i_Time, length, 0.004, 0.12, 0.55, 0.05);
                       });
        }
}

void AddChords(LoopMix& io_Mix)
{
    // Off-beat stabs, the lift of the tune.
    constexpr std::array<int, 4> steps = {2, 6, 10, 14};
    for (std::size_t bar = 0; bar < k_Bars; ++bar)
        for (const int step : steps)
            for (const int pitch : k_Chords[bar])
            {
                const double frequency = NoteFrequency(pitch);
                // Each pitch gets its own phase and filter, because both carry state from sample
                // to sample and would be disturbed if notes shared them.
                io_Mix.Add(
                    StepStart(bar, step), 0.22,
                    [frequency, phase = 0.0, filter = StateVariableFilter(k_Rate, 0.8)](double i_Time) mutable
                    {
                        const double advance = frequency / k_Rate;
                        const double value = Square(phase, advance, 0.35);
                        phase = std::fmod(phase + advance, 1.0);
                        return 0.075 * filter.Low(value, 1400.0 + 2200.0 * Decay(i_Time, 0.03)) *
                               Adsr(i_Time, 0.09, 0.003, 0.05, 0.4, 0.12);
                    });
            }
}

void AddMelody(LoopMix& io_Mix)
{
    for (std::size_t bar = 0; bar < k_Bars; ++bar)
        for (const Note& note : Melody()[bar])
        {
            const double frequency = NoteFrequency(note.Pitch);
            // Notes are held for 85 percent of their written length so that repeated pitches stay
            // distinct: two steps last 0.2 seconds and are held for 0.17.
            const double length = note.Steps * k_StepSeconds * 0.85;
            io_Mix.Add(StepStart(bar, note.Step), length + 0.12,
                       [frequency, length, phase = 0.0,
                        filter = StateVariableFilter(k_Rate, 0.7)](double i_Time) mutable
                       {
                           // A gentle vibrato that sets in once the note has spoken.
                           const double depth = 0.004 * std::min(1.0, std::max(0.0, (i_Time - 0.12) / 0.15));
                           // Depth is 0 up to 0.12 seconds and reaches its full 0.4 percent at
                           // 0.27, swinging 5.5 times a second. As the pitch keeps changing, phase
                           // is built up from these steps; computing it as frequency times time
                           // would make it jump.
                           const double step =
                               frequency * (1.0 + depth * Sine(std::fmod(5.5 * i_Time, 1.0))) / k_Rate;
                           const double value = 0.6 * Square(phase, step, 0.25) + 0.4 * Triangle(phase);
                           phase = std::fmod(phase + step, 1.0);
                           return 0.24 * filter.Low(value, 3800.0) *
                                  Adsr(i_Time, length, 0.006, 0.15, 0.7, 0.1);
                       });
        }
}

void AddDrums(LoopMix& io_Mix)
{
    // Hands every noise hit a seed of its own, so hits differ from one another while the constant
    // keeps the sequence fixed. Seeds are drawn in the order hits are added, so inserting or
    // removing a noise hit changes the noise of those after it.
    NoiseSource seeds(909);
    for (std::size_t bar = 0; bar < k_Bars; ++bar)
        for (int step = 0; step < static_cast<int>(k_StepsPerBar); ++step)
        {
            const std::size_t start = StepStart(bar, step);
            // A kick on each beat. Its frequency is 155 Hz where Decay is 1 and sinks towards 45
            // as Decay nears 0, so the phase is accumulated here too.
            if (step % 4 == 0)
                io_Mix.Add(start, 0.3,
                           [phase = 0.0](double i_Time) mutable
                           {
                               const double value = Sine(phase);
                               phase = std::fmod(phase + (45.0 + 110.0 * Decay(i_Time, 0.03)) / k_Rate, 1.0);
                               return 0.42 * value * Pluck(i_Time, 0.002, 0.09);
                           });
            // Second and fourth beats: filtered noise over a 190 Hz tone. That tone has a fixed
            // pitch, so its phase can come straight from the time. Adding 1 to the seed keeps a
            // draw near zero from giving seed 0.
            if (step == 4 || step == 12)
                io_Mix.Add(start, 0.25,
                           [noise = NoiseSource(static_cast<std::uint32_t>(seeds.NextUnit() * 1e9) + 1),
                            filter = StateVariableFilter(k_Rate, 0.9)](double i_Time) mutable
                           {
                               return 0.28 * filter.Band(noise.Next(), 1900.0) * Pluck(i_Time, 0.001, 0.06) +
                                      0.12 * Sine(std::fmod(190.0 * i_Time, 1.0)) * Decay(i_Time, 0.04);
                           });
            // Eighths plus the last sixteenth, which leads into the next bar. Each hit lasts 0.08
            // seconds, less than a step, so these hits do not run into one another.
            if (step % 2 == 0 || step == 15)
            {
                // Twice as loud on steps 2, 6, 10 and 14, together with the chords; step 15 takes
                // the quieter level.
                const double level = step % 4 == 2 ? 0.09 : 0.045;
                io_Mix.Add(
                    start, 0.08,
                    [level, noise = NoiseSource(static_cast<std::uint32_t>(seeds.NextUnit() * 1e9) + 1),
                     filter = StateVariableFilter(k_Rate, 0.7)](double i_Time) mutable
                    { return level * filter.High(noise.Next(), 6500.0) * Pluck(i_Time, 0.0005, 0.015); });
            }
        }
}

} // namespace

Sound MusicLoop()
{
    // The buffer needs its full length and zeros from the start, because the parts add to samples
    // by index and do not extend it.
    Sound sound{"MusicLoop", static_cast<std::uint32_t>(k_Rate), std::vector<float>(k_LoopSamples, 0.0f)};
    LoopMix mix(sound.Samples);
    AddBass(mix);
    AddChords(mix);
    AddMelody(mix);
    AddDrums(mix);
    // Saturation and scaling work sample by sample, so the loop's join stays seamless.
    Normalise(sound.Samples, 1.0);
    SoftClip(sound.Samples, 1.1);
    Normalise(sound.Samples, 0.8);
    return sound;
}

} // namespace Lumo::Tools::SfxGen
