/*
 * Passes level numbers to and from the storage manager and finds the current level's template
 * through the game configuration.
 */
#include "game/data/LevelData.h"

#include "framework/core/StorageManager.h"
#include "game/data/GameConfig.h"

#include <algorithm>

namespace Lumo::Game::Data
{

using OrvaneSDKSlim::StorageManager;

std::int32_t LevelData::Level()
{
    const StorageManager* const storage = StorageManager::Instance();
    return storage != nullptr ? storage->CurrentLevel() : 1;
}

void LevelData::SetLevel(std::int32_t i_Level)
{
    // A level of 0 or below becomes 1, and 2000000 becomes 1000000.
    if (StorageManager* const storage = StorageManager::Instance())
        storage->SetCurrentLevel(std::clamp(i_Level, 1, LastLevel));
}

std::int32_t LevelData::MaxLevel()
{
    const StorageManager* const storage = StorageManager::Instance();
    return storage != nullptr ? storage->HighScoreLevel() : 1;
}

void LevelData::Init()
{
    // The second call decides the result: current level 3 with highest 7 ends at 7, and a highest
    // of 0 still ends at 1.
    SetLevel(Level());
    SetLevel(MaxLevel());
}

const Engine::TemplateRef<Managers::LevelObject>* LevelData::GetLevel() const
{
    GameConfig* const config = GameConfig::Instance();
    if (config == nullptr)
        return nullptr;
    const LevelObjectData* const level = config->WorldsData.CurrentLevel();
    // The result points into the world's slot, so it must not outlive that slot.
    return level != nullptr && !level->LevelObject().IsEmpty() ? &level->LevelObject() : nullptr;
}

} // namespace Lumo::Game::Data
