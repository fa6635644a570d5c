#pragma once
// Settings shared by every character, the CharacterBasic entry of the characters configuration.

#include "game/objects/ExplosionData.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Characters
{

struct CharacterBasicData
{
    // The push given to a death ragdoll when the killing hit carries no explosion of its own.
    Objects::ExplosionData DieExplosionData;

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Characters
