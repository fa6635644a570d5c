/*
 * Overwrites the start colour of every listed particle system that still resolves, skipping empty
 * references so the rest are still tinted.
 */
#include "game/scenery/ParticleColorUpdater.h"

#include "engine/assets/Reflector.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Lumo::Game::Scenery
{

void ParticleColorUpdater::SetColor(const Engine::Color i_Color)
{
    for (const Engine::Ref<Engine::ParticleSystem>& particles : m_Particles)
    {
        Engine::ParticleSystem* const system = particles.Get();
        if (system == nullptr)
            continue;
        Engine::ColorRange& start = system->Main().StartColor;
        // Only the lower end's alpha is kept: a range with alphas 0.2 to 0.8 becomes one constant
        // colour with alpha 0.2.
        start = Engine::ColorRange::Constant(i_Color.WithAlpha(start.Min.a));
    }
}

void ParticleColorUpdater::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Particles", m_Particles);
}

} // namespace Lumo::Game::Scenery
