/*
 * Draws single values from ranges and reflects their fields; a constant range returns without
 * touching the random stream.
 */
#include "engine/render/effects/MinMaxValues.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"

namespace Lumo::Engine
{

float FloatRange::Draw() const
{
    return IsConstant() ? Min : Random::PresentationRange(Min, Max);
}

void FloatRange::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Min", Min);
    io_Reflector.Field("Max", Max);
}

Color ColorRange::Draw() const
{
    if (Mode == ColorRangeMode::Constant)
        return Max;
    // One factor blends the whole colour, so results lie on the line between Min and Max.
    return Color::LerpUnclamped(Min, Max, Random::PresentationRange(0.0f, 1.0f));
}

void ColorRange::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Mode", Mode);
    io_Reflector.Field("Min", Min);
    io_Reflector.Field("Max", Max);
}

} // namespace Lumo::Engine
