/*
 * Draws pseudo-random numbers from one shared four-word state with the xoshiro128** generator.
 * InitState spreads a seed over the state, and the other draws all go through NextUInt. The same
 * seed and sequence of calls therefore repeat the same results, and one extra draw shifts those
 * after it.
 */
#include "engine/core/Random.h"

namespace Lumo::Engine
{

namespace
{
constexpr std::uint32_t RotateLeft(std::uint32_t i_Value, int i_Bits)
{
    // i_Bits must be 1 to 31, since shifting by 32 is undefined.
    return (i_Value << i_Bits) | (i_Value >> (32 - i_Bits));
}

std::uint32_t SplitMix(std::uint64_t& io_State)
{
    std::uint64_t z = (io_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

// Unbiased integer in [0, bound) by rejection (bound > 0).
std::uint32_t Below(std::uint32_t i_Bound)
{
    // This is 2^32 modulo the bound. For 10 it is 6, so 0 to 5 are redrawn and the 4294967290
    // values left divide evenly by 10.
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
    for (std::uint32_t& word : s_State)
        word = SplitMix(mix);
    // An all-zero state would yield zero forever.
    if ((s_State[0] | s_State[1] | s_State[2] | s_State[3]) == 0)
        s_State[0] = 1;
}

std::uint32_t Random::NextUInt()
{
    const std::uint32_t result = RotateLeft(s_State[1] * 5u, 7) * 9u;
    const std::uint32_t t = s_State[1] << 9;
    s_State[2] ^= s_State[0];
    s_State[3] ^= s_State[1];
    s_State[1] ^= s_State[2];
    s_State[0] ^= s_State[3];
    s_State[2] ^= t;
    s_State[3] = RotateLeft(s_State[3], 11);
    return result;
}

float Random::Value()
{
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float i_Min, float i_Max)
{
    return i_Min + (i_Max - i_Min) * Value();
}

int Random::Range(int i_Min, int i_Max)
{
    // An empty range returns i_Min without using up a draw.
    if (i_Max <= i_Min)
        return i_Min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(i_Max) - i_Min);
    return static_cast<int>(static_cast<std::int64_t>(i_Min) + Below(span));
}

int Random::RangeInclusive(int i_Min, int i_Max)
{
    if (i_Max < i_Min)
        return i_Min;
    const std::int64_t span = static_cast<std::int64_t>(i_Max) - i_Min + 1;
    // The full int range spans 2^32, too large for Below, and there any raw draw is a valid
    // result.
    if (span > 0xFFFFFFFFll)
        return static_cast<int>(NextUInt());
    return static_cast<int>(i_Min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
}

} // namespace Lumo::Engine
