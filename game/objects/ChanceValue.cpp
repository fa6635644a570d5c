/*
 * Compares a fresh random draw with the configured chance and remembers nothing, so two reads in a
 * row may differ.
 */
#include "game/objects/ChanceValue.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"

namespace Lumo::Game::Objects
{

bool ChanceValue::Value() const
{
    return Engine::Random::Value() <= Chance;
}

void ChanceValue::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Chance", Chance);
}

} // namespace Lumo::Game::Objects
