#pragma once
// One point of the level's path: its node's pose is where the player runs, and it lists the
// enemies and targets that belong to it. Control points are where a revive may restart, provided
// everything assigned to them is dead. The assignments are made at design time; entries whose
// object was removed from the level read as empty and count for nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Lumo::Engine
{
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Objects
{

class TargetBase;

class PathPoint : public Engine::Component
{
public:
    bool IsControlPoint = false;

    // At least one assigned enemy or target still exists, dead or alive.
    bool IsHaveEnemies() const;
    // At least one assigned enemy or target still exists and is alive.
    bool IsHaveEnemiesLive() const;
    bool IsHaveEnemy(const Characters::CharacterBase& i_Character) const;
    bool IsHavetarget(const TargetBase& i_Target) const;

    const std::vector<Engine::Ref<Characters::CharacterBase>>& Enemies() const { return m_Enemies; }
    const std::vector<Engine::Ref<TargetBase>>& Targets() const { return m_Targets; }

    // Design time: assigns every character and every target below the node (inactive ones too).
    // Without a node the assignments stay as they are.
    void initInEditor(const Engine::Transform* i_Parent);

    void Reflect(Engine::Reflector& io_Reflector);

private:
    std::vector<Engine::Ref<Characters::CharacterBase>> m_Enemies;
    std::vector<Engine::Ref<TargetBase>> m_Targets;
};

} // namespace Lumo::Game::Objects
