#pragma once
// The level catalogue: maps a level number (1-based, without end) to its world, the world's range
// of level numbers and the level's slot. The authored worlds come first, in play order; after
// them come generated worlds of m_RandomLevelSize levels each.
//
// With authored worlds of 5 and 7 levels and the default size 4: levels 1-5 are world 0, 6-12
// world 1, 13-16 world 2, 17-20 world 3, and so on.

#include "engine/assets/Reflector.h"
#include "game/data/RandomWorldData.h"
#include "game/data/WorldData.h"

#include <cstdint>
#include <vector>

namespace Lumo::Game::Data
{

class WorldsData
{
public:
    using WorldData = Data::WorldData;
    using RandomWorldData = Data::RandomWorldData;

    // For the current level (LevelData::Level()).
    std::int32_t WorldIndex() const;
    std::int32_t WorldLevelStart() const;
    std::int32_t WorldLevelFinish() const;
    const WorldData* CurrentWorld();
    const LevelObjectData* CurrentLevel();
    bool IsBossLevel();

    // For any level number; a number below 1 is taken as 1. What these answer for a generated
    // world stays valid until a level of another generated world is asked for (which replaces it).
    std::int32_t GetWorldIndex(std::int32_t i_Level) const;
    std::int32_t GetWorldLevelStart(std::int32_t i_Level) const;
    std::int32_t GetWorldLevelFinish(std::int32_t i_Level) const;
    // Null only when the level's world has no slots.
    const LevelObjectData* GetLevel(std::int32_t i_Level);
    const WorldData* GetWorld(std::int32_t i_Level);
    bool LevelHaveBoss(std::int32_t i_Level);

    std::vector<WorldData>& Worlds() { return m_Worlds; }
    const std::vector<WorldData>& Worlds() const { return m_Worlds; }
    RandomWorldData& Random() { return m_RandomWorldData; }
    const RandomWorldData& Random() const { return m_RandomWorldData; }
    std::int32_t RandomLevelSize() const { return m_RandomLevelSize; }
    void SetRandomLevelSize(std::int32_t i_Size) { m_RandomLevelSize = i_Size; }

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_Worlds", m_Worlds);
        io_Reflector.Field("m_RandomWorldData", m_RandomWorldData);
        io_Reflector.Field("m_RandomLevelSize", m_RandomLevelSize);
    }

private:
    // The authored world holding the level and the level's offset in it; the world is null
    // past the authored worlds.
    struct AuthoredPlace
    {
        const WorldData* World = nullptr;
        std::int32_t Offset = 0;
    };
    AuthoredPlace FindAuthored(std::int32_t i_Level) const;
    std::int64_t AuthoredLevelsBefore(std::int32_t i_WorldCount) const;

    std::vector<WorldData> m_Worlds;
    RandomWorldData m_RandomWorldData;
    // Levels in each generated world.
    std::int32_t m_RandomLevelSize = 4;
};

} // namespace Lumo::Game::Data
