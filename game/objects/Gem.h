#pragma once
// A coin pick-up lying on the path (or paid out by a coin box). The main player collects it by
// running into it; a collected gem announces itself once on PickupListeners, from where the coin
// counter flies an icon and credits Count(), and then switches itself off until the level is rebuilt.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Collider;
class Reflector;
class Rigidbody;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class Gem : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    using PickupListener = Engine::Event<Gem&>;
    // A gem was collected.
    static inline PickupListener PickupListeners;

    // Collects the gem: only the first call counts.
    void StartPickup();

    std::int32_t Count() const { return m_Count; }
    void SetCount(std::int32_t i_Count) { m_Count = i_Count; }
    bool CanPickup() const { return m_CanPickup; }
    // Where the flying coin icon starts: the marked node, or the gem itself when none is marked.
    glm::vec3 IconSpawnPosition() const;

    void Reflect(Engine::Reflector& io_Reflector);

    Engine::Ref<Engine::Rigidbody> Body; // for level placement

protected:
    void OnTriggerEnter(Engine::Collider& i_Other) override;
    void OnCollisionEnter(const Engine::Collision& i_Collision) override;

    Engine::Ref<Engine::Transform> m_SpawnIconPosition;
    bool m_CanPickup = true;
    std::int32_t m_Count = 1; // coins this gem is worth

private:
    void contact(const Engine::Collider& i_Other);
};

} // namespace Lumo::Game::Objects
