#pragma once
// The one source of randomness. Seeded once per run, it makes a run replayable exactly: the same
// seed and the same inputs give the same game. The generator (xoshiro128**) and the conversions are
// our own so that results do not depend on the standard library's distributions. Draws that change
// only how something looks (a coin icon's flight time) come from a second stream seeded with the
// same seed, so adding a decoration to the interface does not change how a seeded level plays. The
// menus between levels (the slot machine) draw from a third stream of their own, so that neither a
// level nor an effect that happens to play behind a menu changes what a seeded pull pays.

#include <array>
#include <cstdint>

namespace Lumo::Engine
{

class Random
{
public:
    static void InitState(std::uint32_t i_Seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform float in [min, max], both ends included; min and max may be swapped.
    static float Range(float i_Min, float i_Max);
    // Uniform int in [min, max); returns min when max <= min.
    static int Range(int i_Min, int i_Max);
    // Uniform int in [min, max], both ends included; returns min when max < min.
    static int RangeInclusive(int i_Min, int i_Max);
    static std::uint32_t NextUInt();

    // Uniform float in [min, max] from the presentation stream; the game's stream does not move.
    static float PresentationRange(float i_Min, float i_Max);
    // Uniform float in [min, max] from the menu stream; neither other stream moves it or is moved.
    static float MenuRange(float i_Min, float i_Max);

private:
    using State = std::array<std::uint32_t, 4>;

    static std::uint32_t Next(State& io_State);

    static inline State s_State{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};
    static inline State s_PresentationState{0x6A09E667u, 0xBB67AE85u, 0x3C6EF372u, 0xA54FF53Au};
    static inline State s_MenuState{0x510E527Fu, 0x9B05688Cu, 0x1F83D9ABu, 0x5BE0CD19u};
};

} // namespace Lumo::Engine
