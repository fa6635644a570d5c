#pragma once
// Where content sits inside a rectangle: the text inside its element, the children inside a
// layout strip.

#include "engine/assets/EnumNames.h"

namespace Lumo::Engine
{

enum class Alignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
LUMO_ENUM_NAMES(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                LowerLeft, LowerCenter, LowerRight)

// 0 for the left column, 0.5 for the centre, 1 for the right.
constexpr float HorizontalFraction(Alignment i_Alignment)
{
    return 0.5f * static_cast<float>(static_cast<int>(i_Alignment) % 3);
}
// 0 for the upper row, 0.5 for the middle, 1 for the lower (measured downwards from the top).
constexpr float VerticalFraction(Alignment i_Alignment)
{
    return 0.5f * static_cast<float>(static_cast<int>(i_Alignment) / 3);
}

} // namespace Lumo::Engine
