#pragma once
// The generator of the worlds after the authored ones. A generated world of the asked range is
// filled from a pool of level templates through two shuffled cycles (simple and boss templates):
// its last slot is a boss level when boss templates exist, and the slot at m_Gift is a gift.
// The world is kept until a level of another range is asked for, so the levels of one generated
// world always show the same templates. Nothing generated is stored: a new run shuffles anew.

#include "engine/assets/Reflector.h"
#include "game/data/IndexesData.h"
#include "game/data/WorldData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Lumo::Game::Data
{

class RandomWorldData
{
public:
    struct BuffetWorldData
    {
        std::int32_t LevelStart = 0;
        std::int32_t LevelFinish = 0;
        WorldData World;
    };

    // The generated world of the level range [start, finish] (1-based level numbers). It and its
    // slots stay valid until a world of another range is asked for.
    const WorldData& GetWorld(std::int32_t i_LevelStart, std::int32_t i_LevelFinish, std::int32_t i_Level);
    // Its slot for the level (clamped to the world); null when the world has no slots.
    const LevelObjectData* GetLevel(std::int32_t i_LevelStart, std::int32_t i_LevelFinish,
                                    std::int32_t i_Level);

    const std::vector<LevelObjectData::LevelTemplate>& Levels() const { return m_Levels; }
    void SetLevels(std::vector<LevelObjectData::LevelTemplate> i_Levels) { m_Levels = std::move(i_Levels); }
    std::int32_t Gift() const { return m_Gift; }
    void SetGift(std::int32_t i_Gift) { m_Gift = i_Gift; }
    // The cycles, once the first world was generated.
    const std::optional<IndexesData>& SimpleIndex() const { return m_SimpleIndex; }
    const std::optional<IndexesData>& BossIndex() const { return m_BossIndex; }

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_Levels", m_Levels);
        io_Reflector.Field("m_Gift", m_Gift);
    }

private:
    const WorldData& Kept(std::int32_t i_LevelStart, std::int32_t i_LevelFinish);
    void BuildCycles();
    WorldData Generate(std::int32_t i_SlotCount);
    LevelObjectData::LevelTemplate TemplateAt(std::int32_t i_Position) const;

    // The pool of templates for generated worlds.
    std::vector<LevelObjectData::LevelTemplate> m_Levels;
    // 0-based position of the gift level inside every generated world.
    std::int32_t m_Gift = 1;
    std::optional<IndexesData> m_SimpleIndex;
    std::optional<IndexesData> m_BossIndex;
    std::optional<BuffetWorldData> m_BuffetWorldData;
};

} // namespace Lumo::Game::Data
