/*
 * Builds worlds from a pool of level templates and keeps one at a time. Both public lookups go
 * through Kept, which calls Generate only when the asked range differs from the kept one. Generate
 * draws pool positions from two cycles that are built once and carried on from world to world. The
 * pool must therefore be filled before the first lookup, since the cycles hold positions in it.
 */
#include "game/data/RandomWorldData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Lumo::Game::Data
{

const WorldData& RandomWorldData::GetWorld(std::int32_t i_LevelStart, std::int32_t i_LevelFinish,
                                           [[maybe_unused]] std::int32_t i_Level)
{
    return Kept(i_LevelStart, i_LevelFinish);
}

const LevelObjectData* RandomWorldData::GetLevel(std::int32_t i_LevelStart, std::int32_t i_LevelFinish,
                                                 std::int32_t i_Level)
{
    // Level numbers become 0-based slots: level 15 of the range 13 to 16 is slot 2.
    return Kept(i_LevelStart, i_LevelFinish).GetLevel(i_Level - i_LevelStart);
}

const WorldData& RandomWorldData::Kept(std::int32_t i_LevelStart, std::int32_t i_LevelFinish)
{
    // The range alone is the key, so a change of pool or gift position does not rebuild a world
    // already kept.
    if (!m_BuffetWorldData || m_BuffetWorldData->LevelStart != i_LevelStart ||
        m_BuffetWorldData->LevelFinish != i_LevelFinish)
    {
        // Both ends belong to the range: 13 to 16 gives 4 slots.
        std::int32_t slots = i_LevelFinish - i_LevelStart + 1;
        if (slots < 1)
        {
            // Only a generated world size below 1 gives an empty range; one slot keeps every level
            // past the authored ones playable.
            Engine::Log::Error("config/GameConfig.json: WorldsData.m_RandomLevelSize must be at least 1");
            slots = 1;
        }
        // Slot pointers into the previous world end here. The asked range is stored even when the
        // slot count was raised to 1, so repeating the request finds this world and does not log
        // again.
        m_BuffetWorldData = BuffetWorldData{i_LevelStart, i_LevelFinish, Generate(slots)};
    }
    return m_BuffetWorldData->World;
}

void RandomWorldData::BuildCycles()
{
    std::vector<std::int32_t> simple;
    std::vector<std::int32_t> boss;
    for (std::size_t i = 0; i < m_Levels.size(); ++i)
    {
        // A template without a prototype counts as simple, so it can still be drawn for an
        // ordinary slot.
        const Managers::LevelObject* const level = m_Levels[i].Prototype();
        (level != nullptr && level->IsBoss() ? boss : simple).push_back(static_cast<std::int32_t>(i));
    }
    m_SimpleIndex.emplace(std::move(simple));
    m_BossIndex.emplace(std::move(boss));
}

WorldData RandomWorldData::Generate(std::int32_t i_SlotCount)
{
    // BuildCycles fills both cycles together, so testing one is enough before either is
    // dereferenced below.
    if (!m_SimpleIndex)
        BuildCycles();
    std::vector<LevelObjectData> slots;
    slots.reserve(static_cast<std::size_t>(i_SlotCount));
    for (std::int32_t p = 0; p < i_SlotCount; ++p)
    {
        // In a world of 4 slots only p = 3 can be a boss; without boss templates it draws from the
        // simple cycle like the rest.
        const bool boss = p == i_SlotCount - 1 && m_BossIndex->IsHaveIndexes();
        IndexesData& cycle = boss ? *m_BossIndex : *m_SimpleIndex;
        if (!cycle.IsHaveIndexes())
            Engine::Log::Error("config/GameConfig.json: WorldsData.m_RandomWorldData.m_Levels has no simple "
                               "level template for slot {} of a generated world",
                               p);
        LevelObjectData slot(TemplateAt(cycle.GetNewIndex()));
        // A gift position outside 0 to the slot count minus 1 matches no slot, and the world then
        // has no gift.
        slot.IsGift = p == m_Gift;
        slots.push_back(std::move(slot));
    }
    WorldData world;
    world.SetLevels(std::move(slots));
    return world;
}

LevelObjectData::LevelTemplate RandomWorldData::TemplateAt(std::int32_t i_Position) const
{
    // A position outside the pool yields an empty template, so the slot still exists and the world
    // keeps its size.
    if (i_Position < 0 || static_cast<std::size_t>(i_Position) >= m_Levels.size())
        return {};
    return m_Levels[static_cast<std::size_t>(i_Position)];
}

} // namespace Lumo::Game::Data
