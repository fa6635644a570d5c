#pragma once
// Tints a group of particle systems (a character's hit puffs, a burst) with one colour while each
// system keeps its own transparency.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace Lumo::Engine
{
class ParticleSystem;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class ParticleColorUpdater final : public Engine::Component
{
public:
    // Each system's start colour becomes the colour's red, green and blue with the system's alpha.
    void SetColor(Engine::Color i_Color);

    std::vector<Engine::Ref<Engine::ParticleSystem>>& Particles() { return m_Particles; }

    void Reflect(Engine::Reflector& io_Reflector);

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Particles;
};

} // namespace Lumo::Game::Scenery
