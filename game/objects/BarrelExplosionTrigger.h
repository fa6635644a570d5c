#pragma once
// The blast volume of a barrel. It keeps who stands inside: the enemies and bystanders the blast
// will kill (never the player: a barrel is the player's weapon) and the loose bodies it will throw.
// Both lists are only read when the barrel bursts, so leaving the sphere before then saves a
// character. A character or body with several colliders is listed once per collider inside, so it
// stays listed until its last collider has left.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

#include <vector>

namespace Lumo::Engine
{
class Collider;
class Reflector;
class Rigidbody;
class SphereCollider;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Objects
{

class BarrelExplosionTrigger : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    Engine::Ref<Engine::SphereCollider> Trigger;
    std::vector<Engine::Ref<Characters::CharacterBase>> Characters;
    std::vector<Engine::Ref<Engine::Rigidbody>> Rigidbodies;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnTriggerEnter(Engine::Collider& i_Other) override;
    void OnTriggerExit(Engine::Collider& i_Other) override;
};

} // namespace Lumo::Game::Objects
