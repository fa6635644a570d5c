/*
 * Builds the shuffle by drawing from a shrinking private copy of the positions, then serves it
 * through a cursor reduced modulo the size.
 */
#include "game/data/IndexesData.h"

#include "engine/core/Random.h"

#include <utility>

namespace Lumo::Game::Data
{

IndexesData::IndexesData(std::vector<std::int32_t> i_Positions)
{
    m_Indexes.reserve(i_Positions.size());
    while (!i_Positions.empty())
    {
        const auto pick =
            static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i_Positions.size())));
        m_Indexes.push_back(i_Positions[pick]);
        // Removing by place, not value, keeps duplicates as often as they were given.
        i_Positions.erase(i_Positions.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

std::int32_t IndexesData::GetNewIndex()
{
    if (!IsHaveIndexes())
        return -1;
    // With three indexes and the cursor at 0, calls answer elements 1, 2, 0.
    ++m_Index;
    const auto count = static_cast<std::int32_t>(m_Indexes.size());
    return m_Indexes[static_cast<std::size_t>(m_Index % count)];
}

} // namespace Lumo::Game::Data
