/*
 * Judges a slot by its template's prototype and builds its editor label from that result, the gift
 * flag and the stored level index.
 */
#include "game/data/LevelObjectData.h"

#include <fmt/format.h>

namespace Lumo::Game::Data
{

bool LevelObjectData::IsBossLevel() const
{
    const Managers::LevelObject* const level = m_LevelObject.Prototype();
    return level != nullptr && level->IsBoss();
}

std::string LevelObjectData::NameInEditor() const
{
    std::string name;
    if (IsGift)
        name += "gift ";
    if (IsBossLevel())
        name += "boss ";
    if (name.empty())
        name = "simple";
    // The gift and boss words bring their own trailing space, so a boss slot with index 4 reads
    // "boss  Level=4" with two spaces.
    return fmt::format("{} Level={}", name, m_LevelIndex);
}

void LevelObjectData::SetExtraDataInEditor(std::int32_t i_World, std::int32_t i_Level)
{
    m_WorldIndex = i_World;
    m_LevelIndex = i_Level;
}

} // namespace Lumo::Game::Data
