#pragma once
// Drives a particle system on the physics clock instead of the frame clock, so an effect tied to a
// physics event (a breaking piece, a hit) advances in step with the bodies around it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class ParticleSystem;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class FixedTimeParticleSystem final : public Engine::Component
{
public:
    Engine::Ref<Engine::ParticleSystem> ps;
    bool playing = false;

    // Starts the system over at time 0; it then advances one physics step per step.
    void Play();
    void Stop() { playing = false; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void FixedUpdate() override;
};

} // namespace Lumo::Game::Scenery
