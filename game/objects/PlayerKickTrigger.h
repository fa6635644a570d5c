#pragma once
// The volume in front of the player that keeps track of the enemies within kicking reach. An enemy
// is listed once per collider it has inside, so it leaves the list only when its last collider
// has left; the kick asks for the nearest living one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

#include <vector>

namespace Lumo::Engine
{
class Collider;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Objects
{

class PlayerKickTrigger : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    // The living enemy inside nearest to the volume's position (the earlier entry on a tie), or null.
    Characters::CharacterBase* GetCloseEnemy() const;
    const std::vector<Engine::Ref<Characters::CharacterBase>>& Enemies() const { return m_Enemies; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnTriggerEnter(Engine::Collider& i_Other) override;
    void OnTriggerExit(Engine::Collider& i_Other) override;

private:
    // The enemy the collider belongs to, when its body is a character's.
    static Characters::CharacterBase* enemyOf(const Engine::Collider& i_Collider);

    std::vector<Engine::Ref<Characters::CharacterBase>> m_Enemies;
};

} // namespace Lumo::Game::Objects
