#pragma once
// One level slot of a world: the level template, whether the mini-map shows it as a gift, and
// the world and level numbers the design tools write for labelling.

#include "engine/assets/DeferredRef.h"
#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"
#include "game/managers/LevelObject.h"

#include <cstdint>
#include <string>

namespace Lumo::Game::Data
{

class LevelObjectData
{
public:
    // Loaded on first use: boot reads every world's slots but plays one level.
    using LevelTemplate = Engine::DeferredRef<Engine::TemplateRef<Managers::LevelObject>>;

    LevelObjectData() = default;
    explicit LevelObjectData(LevelTemplate i_LevelObject) : m_LevelObject(std::move(i_LevelObject)) {}

    const LevelTemplate& LevelObject() const { return m_LevelObject; }
    // The template is set and marked as a boss level.
    bool IsBossLevel() const;
    // "gift " and/or "boss " (or "simple" when neither), then " Level=" and the level index.
    std::string NameInEditor() const;
    void SetExtraDataInEditor(std::int32_t i_World, std::int32_t i_Level);

    std::int32_t WorldIndex() const { return m_WorldIndex; }
    std::int32_t LevelIndex() const { return m_LevelIndex; }

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_LevelObject", m_LevelObject);
        io_Reflector.Field("IsGift", IsGift);
        io_Reflector.Field("m_WorldIndex", m_WorldIndex);
        io_Reflector.Field("m_LevelIndex", m_LevelIndex);
    }

    // Shown as a gift level on the mini-map.
    bool IsGift = false;

private:
    LevelTemplate m_LevelObject;
    std::int32_t m_WorldIndex = 0;
    std::int32_t m_LevelIndex = 0;
};

} // namespace Lumo::Game::Data
