#pragma once
// A parked car that reacts to shots: every bullet rocks it, and a bullet that lands close enough
// to a wheel knocks that wheel off (once) with a small burst. The bullet bursts on the car.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"
#include "game/objects/ExplosionData.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine
{
class Collider;
class ParticleSystem;
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class Wheel;

class Car : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    // (car, wheel) as a shot knocks a wheel off.
    static inline Engine::Event<Car&, Wheel&> WheelBrokenListeners;

    // The wheels not broken off yet, in their original order.
    const std::vector<Engine::Ref<Wheel>>& Wheels() const { return m_Wheels; }
    // The nearest wheel closer than the break distance to the point (the earlier one on a tie), or
    // null.
    Wheel* WheelToBreak(glm::vec3 i_Position) const;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnTriggerEnter(Engine::Collider& i_Other) override;

    Engine::Ref<Engine::Rigidbody> m_Body;
    float m_Force = 0.0f; // impulse per hit, along the bullet's flight
    std::vector<Engine::Ref<Wheel>> m_Wheels;
    ExplosionData m_WheelExplosion;
    float m_WheelExplosionTrigger = 0.0f; // the largest distance from the hit at which a wheel breaks off
    Engine::TemplateRef<Engine::ParticleSystem> m_WheelExplosionParticle;

private:
    void playWheelParticle(glm::vec3 i_Position) const;
};

} // namespace Lumo::Game::Objects
