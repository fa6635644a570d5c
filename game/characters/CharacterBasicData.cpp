/*
 * Exposes the shared death push to the reflector under its own field name.
 */
#include "game/characters/CharacterBasicData.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Game::Characters
{

void CharacterBasicData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("DieExplosionData", DieExplosionData);
}

} // namespace Lumo::Game::Characters
