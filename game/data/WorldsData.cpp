/*
 * Turns a level number into a world index, that world's first and last level, and its slot.
 * Authored worlds are walked in order, taking each one's level count off the number; what remains
 * past them is split into worlds of m_RandomLevelSize. GetLevel and GetWorld try the authored list
 * first and otherwise pass the computed range to m_RandomWorldData. The methods without a level
 * argument pass on LevelData::Level().
 */
#include "game/data/WorldsData.h"

#include "game/data/LevelData.h"

#include <algorithm>
#include <limits>

namespace Lumo::Game::Data
{

namespace
{
// Level numbers go up to the largest int, so sums of counts are taken in 64 bits and the answer is
// held to the int range (the last world simply ends at the largest level number).
std::int32_t ClampToInt(const std::int64_t i_Value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        i_Value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
} // namespace

std::int32_t WorldsData::GetWorldIndex(std::int32_t i_Level) const
{
    std::int64_t r = std::int64_t{std::max(i_Level, 1)} - 1;
    std::int64_t w = 0;
    for (const WorldData& world : m_Worlds)
    {
        // Negative means the level lies in this world, while 0 is the first level of the next.
        // With worlds of 5 and 7, level 6 starts at 5, goes to 0, then to -7, and so is in world
        // 1.
        r -= world.LevelCount();
        if (r < 0)
            return ClampToInt(w);
        ++w;
    }
    // With the same worlds and size 4, level 17 leaves 4 here, and 2 + 4 / 4 is world 3. A size of
    // 0 skips the division and puts every later level at the index just past the authored worlds.
    return ClampToInt(w + (m_RandomLevelSize != 0 ? r / m_RandomLevelSize : 0));
}

std::int64_t WorldsData::AuthoredLevelsBefore(std::int32_t i_WorldCount) const
{
    // The count must not exceed the number of authored worlds, as the loop indexes without a
    // check; both callers cap it.
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < i_WorldCount; ++i)
        sum += m_Worlds[static_cast<std::size_t>(i)].LevelCount();
    return sum;
}

std::int32_t WorldsData::GetWorldLevelStart(std::int32_t i_Level) const
{
    const std::int64_t i = GetWorldIndex(i_Level);
    const auto n = static_cast<std::int64_t>(m_Worlds.size());
    // For level 17 above, world 3 starts at 1 + 12 + (3 - 2) * 4 = 17.
    std::int64_t start = 1 + AuthoredLevelsBefore(static_cast<std::int32_t>(std::min(i, n)));
    if (i > n)
        start += (i - n) * m_RandomLevelSize;
    return ClampToInt(start);
}

std::int32_t WorldsData::GetWorldLevelFinish(std::int32_t i_Level) const
{
    const std::int64_t i = GetWorldIndex(i_Level);
    const auto n = static_cast<std::int64_t>(m_Worlds.size());
    // World i itself is counted too, hence i + 1: for level 17 that is 12 + (4 - 2) * 4 = 20.
    std::int64_t finish = AuthoredLevelsBefore(static_cast<std::int32_t>(std::min(i + 1, n)));
    if (i + 1 > n)
        finish += (i + 1 - n) * m_RandomLevelSize;
    return ClampToInt(finish);
}

WorldsData::AuthoredPlace WorldsData::FindAuthored(std::int32_t i_Level) const
{
    std::int32_t r = std::max(i_Level, 1) - 1;
    for (const WorldData& world : m_Worlds)
    {
        if (r < world.LevelCount())
            return {&world, r};
        // Reached only when r is at least the count, so r never turns negative and worlds without
        // levels are passed over.
        r -= world.LevelCount();
    }
    return {};
}

const LevelObjectData* WorldsData::GetLevel(std::int32_t i_Level)
{
    if (const AuthoredPlace place = FindAuthored(i_Level); place.World != nullptr)
        return place.World->GetLevel(place.Offset);
    return m_RandomWorldData.GetLevel(GetWorldLevelStart(i_Level), GetWorldLevelFinish(i_Level),
                                      std::max(i_Level, 1));
}

const WorldData* WorldsData::GetWorld(std::int32_t i_Level)
{
    if (const AuthoredPlace place = FindAuthored(i_Level); place.World != nullptr)
        return place.World;
    return &m_RandomWorldData.GetWorld(GetWorldLevelStart(i_Level), GetWorldLevelFinish(i_Level),
                                       std::max(i_Level, 1));
}

bool WorldsData::LevelHaveBoss(std::int32_t i_Level)
{
    // This can generate a world too, so asking about a level of another generated world replaces
    // the one held.
    const LevelObjectData* const level = GetLevel(i_Level);
    return level != nullptr && level->IsBossLevel();
}

std::int32_t WorldsData::WorldIndex() const
{
    return GetWorldIndex(LevelData::Level());
}

std::int32_t WorldsData::WorldLevelStart() const
{
    return GetWorldLevelStart(LevelData::Level());
}

std::int32_t WorldsData::WorldLevelFinish() const
{
    return GetWorldLevelFinish(LevelData::Level());
}

const WorldData* WorldsData::CurrentWorld()
{
    return GetWorld(LevelData::Level());
}

const LevelObjectData* WorldsData::CurrentLevel()
{
    return GetLevel(LevelData::Level());
}

bool WorldsData::IsBossLevel()
{
    return LevelHaveBoss(LevelData::Level());
}

} // namespace Lumo::Game::Data
