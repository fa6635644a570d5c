#pragma once
// A shuffled cycle over a set of positions: built once as a random permutation, then handed out
// one after another, wrapping around, so no position repeats before all were used. Generated
// worlds draw their templates through two of these (simple and boss levels).

#include "engine/assets/Reflector.h"

#include <cstdint>
#include <vector>

namespace Lumo::Game::Data
{

class IndexesData
{
public:
    IndexesData() = default;
    // A random permutation of the positions (draws through the engine's seedable generator).
    explicit IndexesData(std::vector<std::int32_t> i_Positions);

    bool IsHaveIndexes() const { return !m_Indexes.empty(); }
    // Moves the cursor on, then answers the element under it; the first call answers the element
    // at 1 (at 0 for one element). -1 when there are no indexes.
    std::int32_t GetNewIndex();

    const std::vector<std::int32_t>& Indexes() const { return m_Indexes; }
    std::int32_t Cursor() const { return m_Index; }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_Indexes", m_Indexes);
        io_Reflector.Field("m_Index", m_Index);
    }

private:
    std::vector<std::int32_t> m_Indexes;
    std::int32_t m_Index = 0;
};

} // namespace Lumo::Game::Data
