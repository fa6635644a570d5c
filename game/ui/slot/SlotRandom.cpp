/*
 * Maps the menu stream's float draws to indices, inclusive integers and plain fractions.
 */
#include "game/ui/slot/SlotRandom.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Lumo::Game::UI
{

std::size_t SlotRandomIndex(const std::size_t i_Count)
{
    if (i_Count == 0)
        return 0;
    const auto drawn = static_cast<std::size_t>(Engine::Random::MenuRange(0.0f, static_cast<float>(i_Count)));
    // A draw can land on the upper bound: 3.0 for a count of 3 would be index 3, so it is held at
    // 2.
    return std::min(drawn, i_Count - 1);
}

std::int32_t SlotRandomInclusive(const std::int32_t i_Min, const std::int32_t i_Max)
{
    const std::int32_t low = std::min(i_Min, i_Max);
    // Both ends count: 10 to 20 gives 11 values, so the index runs from 0 to 10.
    const std::int64_t span = std::int64_t{std::max(i_Min, i_Max)} - low + 1;
    return low + static_cast<std::int32_t>(SlotRandomIndex(static_cast<std::size_t>(span)));
}

float SlotRandomValue()
{
    return Engine::Random::MenuRange(0.0f, 1.0f);
}

} // namespace Lumo::Game::UI
