/*
 * Draws a whole number between two stored bounds on each read.
 */
#include "game/objects/RangeIntValue.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <fmt/format.h>

namespace Lumo::Game::Objects
{

std::int32_t RangeIntValue::Value() const
{
    // Sorting happens on the way in and leaves the fields alone: Min 5 with Max 2 draws from 2 to
    // 5.
    return Engine::Random::RangeInclusive(std::min(Min, Max), std::max(Min, Max));
}

std::string RangeIntValue::ToString() const
{
    return fmt::format("RangeIntValue min = {} max = {}", Min, Max);
}

void RangeIntValue::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Min", Min);
    io_Reflector.Field("Max", Max);
}

} // namespace Lumo::Game::Objects
