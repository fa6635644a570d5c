/*
 * Draws a float between two stored bounds on each read and keeps no result, so a caller needing
 * the same number twice must hold it.
 */
#include "game/objects/RangeValue.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

namespace Lumo::Game::Objects
{

float RangeValue::Value() const
{
    return Engine::Random::Range(Min, Max);
}

std::string RangeValue::ToString() const
{
    return fmt::format("RangeValue min = {} max = {}", Min, Max);
}

void RangeValue::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Min", Min);
    io_Reflector.Field("Max", Max);
}

} // namespace Lumo::Game::Objects
