#pragma once
// Uniform draws of one catalogue name among the entries that pass a test, from the game's random
// stream (so a seeded run draws the same prizes).

#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace Lumo::Game::Data
{

template <typename Entry, typename Test>
std::string DrawName(const std::vector<Entry>& i_Entries, Test i_Test)
{
    std::vector<const Entry*> candidates;
    for (const Entry& entry : i_Entries)
        if (i_Test(entry))
            candidates.push_back(&entry);
    if (candidates.empty())
        return {};
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)]->Name;
}

} // namespace Lumo::Game::Data
