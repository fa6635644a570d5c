/*
 * Keeps three separate generator states and turns their 32-bit words into floats and integers.
 * InitState fills them one after another from a single running mix, so one seed gives each stream
 * different words; after that, a draw advances just its own stream through Next. The states are
 * static and unlocked, so results depend on the order of draws.
 */
#include "engine/core/Random.h"

namespace Lumo::Engine
{

namespace
{
constexpr std::uint32_t RotateLeft(std::uint32_t i_Value, int i_Bits)
{
    return (i_Value << i_Bits) | (i_Value >> (32 - i_Bits));
}

std::uint32_t SplitMix(std::uint64_t& io_State)
{
    std::uint64_t z = (io_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

// 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
float UnitFloat(std::uint32_t i_Bits)
{
    return static_cast<float>(i_Bits >> 8) / 16777215.0f;
}

void Seed(std::array<std::uint32_t, 4>& o_State, std::uint64_t& io_Mix)
{
    for (std::uint32_t& word : o_State)
        word = SplitMix(io_Mix);
    // Next maps an all-zero state to itself, so the stream would return 0 for ever.
    if ((o_State[0] | o_State[1] | o_State[2] | o_State[3]) == 0)
        o_State[0] = 1;
}

// Unbiased integer in [0, bound) by rejection (bound > 0).
std::uint32_t Below(std::uint32_t i_Bound)
{
    // This equals 2^32 mod i_Bound. For a bound of 3 it is 1, so only the value 0 is redrawn and
    // the other 4294967295 split evenly; a redraw uses up another word of the game stream.
    const std::uint32_t threshold = (0u - i_Bound) % i_Bound;
    for (;;)
    {
        const std::uint32_t value = Random::NextUInt();
        if (value >= threshold)
            return value % i_Bound;
    }
}
} // namespace

void Random::InitState(std::uint32_t i_Seed)
{
    std::uint64_t mix = i_Seed;
    Seed(s_State, mix);
    Seed(s_PresentationState, mix);
    Seed(s_MenuState, mix);
}

std::uint32_t Random::Next(State& io_State)
{
    const std::uint32_t result = RotateLeft(io_State[1] * 5u, 7) * 9u;
    const std::uint32_t t = io_State[1] << 9;
    io_State[2] ^= io_State[0];
    io_State[3] ^= io_State[1];
    io_State[1] ^= io_State[2];
    io_State[0] ^= io_State[3];
    io_State[2] ^= t;
    io_State[3] = RotateLeft(io_State[3], 11);
    return result;
}

std::uint32_t Random::NextUInt()
{
    return Next(s_State);
}

float Random::Value()
{
    return UnitFloat(NextUInt());
}

float Random::PresentationRange(float i_Min, float i_Max)
{
    return i_Min + (i_Max - i_Min) * UnitFloat(Next(s_PresentationState));
}

float Random::MenuRange(float i_Min, float i_Max)
{
    return i_Min + (i_Max - i_Min) * UnitFloat(Next(s_MenuState));
}

float Random::Range(float i_Min, float i_Max)
{
    return i_Min + (i_Max - i_Min) * Value();
}

int Random::Range(int i_Min, int i_Max)
{
    if (i_Max <= i_Min)
        return i_Min;
    // Subtracting in 64 bits avoids int overflow; the widest span, 4294967295, still fits 32
    // unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(i_Max) - i_Min);
    return static_cast<int>(static_cast<std::int64_t>(i_Min) + Below(span));
}

int Random::RangeInclusive(int i_Min, int i_Max)
{
    if (i_Max < i_Min)
        return i_Min;
    const std::int64_t span = static_cast<std::int64_t>(i_Max) - i_Min + 1;
    // Only the full int range gets here: its span of 2^32 would be cut to 0, and Below would
    // divide by zero.
    if (span > 0xFFFFFFFFll)
        return static_cast<int>(NextUInt());
    return static_cast<int>(i_Min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
}

} // namespace Lumo::Engine
