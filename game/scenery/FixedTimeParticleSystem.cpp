/*
 * Steps the particle system by hand, once per FixedUpdate while playing is set; Stop only clears
 * that flag and does not rewind.
 */
#include "game/scenery/FixedTimeParticleSystem.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Lumo::Game::Scenery
{

void FixedTimeParticleSystem::Play()
{
    // The final true restarts the system; FixedUpdate passes false so that its steps add up.
    if (Engine::ParticleSystem* const system = ps.Get())
        system->Simulate(0.0f, true, true);
    playing = true;
}

void FixedTimeParticleSystem::FixedUpdate()
{
    Engine::ParticleSystem* const system = ps.Get();
    if (playing && system != nullptr)
        system->Simulate(Engine::Time::FixedDeltaTime(), true, false);
}

void FixedTimeParticleSystem::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("ps", ps);
    io_Reflector.Field("playing", playing);
}

} // namespace Lumo::Game::Scenery
