#pragma once
// Gives a character's particles (its hit and death bursts) the colour of the character's side in
// the current colour scheme, once, when the character is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Scenery
{

class ParticleColorUpdater;

class ParticleColorCharacter : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;

    Engine::Ref<Characters::CharacterBase> m_Character;
    Engine::Ref<ParticleColorUpdater> m_ParticleColorUpdater;
};

} // namespace Lumo::Game::Scenery
