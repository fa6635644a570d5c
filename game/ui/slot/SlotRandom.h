#pragma once
// The slot machine's random draws. They come from the generator's menu stream: the machine lives
// outside the levels, so a pull between levels must not change how the next seeded level plays (the
// bots pull between levels), and the effects that play in the level behind the machine must not
// change what a seeded pull pays.

#include <cstddef>
#include <cstdint>

namespace Lumo::Game::UI
{

// Uniform in [0, i_Count); 0 for a count of 0.
std::size_t SlotRandomIndex(std::size_t i_Count);
// Uniform in [i_Min, i_Max], both ends included; bounds the wrong way round are swapped.
std::int32_t SlotRandomInclusive(std::int32_t i_Min, std::int32_t i_Max);
// Uniform in [0, 1].
float SlotRandomValue();

} // namespace Lumo::Game::UI
