/*
 * Finds a slot by position, pulling a stray index to the nearest end: with 5 slots, 9 gives slot 4
 * and -2 gives slot 0.
 */
#include "game/data/WorldData.h"

#include <algorithm>

namespace Lumo::Game::Data
{

const LevelObjectData* WorldData::GetLevel(std::int32_t i_Index) const
{
    // Must precede the clamp, whose upper bound would be -1, below its lower bound.
    if (m_LevelObjectDatas.empty())
        return nullptr;
    const std::int32_t index = std::clamp(i_Index, 0, LevelCount() - 1);
    return &m_LevelObjectDatas[static_cast<std::size_t>(index)];
}

} // namespace Lumo::Game::Data
