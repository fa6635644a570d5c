#pragma once
// The current level and the highest level reached. It holds no data: both live in the storage
// manager (the highest level is stored, the current one is set from it at start-up), so a
// restarted application resumes at the highest level reached.

#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"
#include "game/managers/LevelObject.h"

#include <cstdint>

namespace Lumo::Game::Data
{

class LevelData
{
public:
    // The storage manager's current level (1 when there is no running storage manager).
    static std::int32_t Level();
    // The highest level number the game plays: far beyond what anyone reaches, low enough that the
    // sums over levels and worlds never overflow.
    static constexpr std::int32_t LastLevel = 1'000'000;

    // Held to 1..LastLevel.
    static void SetLevel(std::int32_t i_Level);
    // The storage manager's highest level reached.
    static std::int32_t MaxLevel();

    // Once at start-up: the level becomes at least 1, then the highest level reached.
    void Init();
    void InitNewGame() {}
    // The template of the current level; null when it has none (or no configuration is loaded).
    const Engine::TemplateRef<Managers::LevelObject>* GetLevel() const;

    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

} // namespace Lumo::Game::Data
