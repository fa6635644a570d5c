#pragma once
// One world: an ordered list of level slots.

#include "engine/assets/Reflector.h"
#include "game/data/LevelObjectData.h"

#include <cstdint>
#include <vector>

namespace Lumo::Game::Data
{

class WorldData
{
public:
    std::int32_t LevelCount() const { return static_cast<std::int32_t>(m_LevelObjectDatas.size()); }
    // The slot at the index clamped to the world; null for a world without levels.
    const LevelObjectData* GetLevel(std::int32_t i_Index) const;
    const std::vector<LevelObjectData>& Levels() const { return m_LevelObjectDatas; }
    void SetLevels(std::vector<LevelObjectData> i_Levels) { m_LevelObjectDatas = std::move(i_Levels); }

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_LevelObjectDatas", m_LevelObjectDatas);
    }

private:
    std::vector<LevelObjectData> m_LevelObjectDatas;
};

} // namespace Lumo::Game::Data
