#pragma once
// The component at the top of every level template. It knows the level's path, collects the
// characters and targets below it when the level starts, and counts the enemies still alive: the
// game manager checks EnemyCount after every death and declares the level won when it reaches 0.
// The level catalogue reads IsBoss to place boss levels at the end of generated worlds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Objects
{
class Path;
class TargetBase;
} // namespace Lumo::Game::Objects

namespace Lumo::Game::Managers
{

class LevelObject : public Engine::Component
{
public:
    // The assigned path, or the first one among the level's children, found on first use and kept.
    Objects::Path* Path();
    bool IsBoss() const { return m_IsBoss; }
    // Living enemy-typed characters plus living targets that must be destroyed.
    int EnemyCount() const;

    // What Start collected (objects added later, such as a re-spawned player, are not in them).
    const std::vector<Engine::Ref<Characters::CharacterBase>>& Characters() const { return m_Characters; }
    const std::vector<Engine::Ref<Objects::TargetBase>>& Targets() const { return m_Targets; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

private:
    Engine::Ref<Objects::Path> m_Path;
    std::vector<Engine::Ref<Characters::CharacterBase>> m_Characters;
    std::vector<Engine::Ref<Objects::TargetBase>> m_Targets;
    bool m_IsBoss = false; // a boss level: generated worlds end with one
};

} // namespace Lumo::Game::Managers
