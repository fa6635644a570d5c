#pragma once
// A box volume in front of a group of enemies that wakes them when the main player runs into it.
// It fires once; a continue re-arms it, so the enemies the continue put back on their spots wake
// again when the re-spawned player comes through. Other characters and bullets do not fire it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

#include <vector>

namespace Lumo::Engine
{
class Collider;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
class CharacterEnemyBase;
} // namespace Lumo::Game::Characters

namespace Lumo::Game::Objects
{

class ActivateEnemyTrigger : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    // Wakes every existing enemy of the volume, in list order, against the character.
    void ActivateTrigger(Characters::CharacterBase* i_Character);
    bool WasActivate() const { return m_WasActivate; }
    const std::vector<Engine::Ref<Characters::CharacterEnemyBase>>& Characters() const
    {
        return m_Characters;
    }

    // Design time: the volume wakes every enemy below the node. Without a node nothing changes.
    void initInEditor(const Engine::Transform* i_Parent);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& i_Other) override;

private:
    void levelContinueCallback();

    std::vector<Engine::Ref<Characters::CharacterEnemyBase>> m_Characters;
    bool m_WasActivate = false;
};

} // namespace Lumo::Game::Objects
