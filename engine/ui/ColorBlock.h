#pragma once
// The tints a selectable gives its graphic in each state, times a multiplier, and how long the
// change from one tint to the next takes (real seconds: menus keep reacting in slow motion and
// pause).

#include "engine/math/Color.h"

namespace Lumo::Engine
{

class Reflector;

enum class SelectionState
{
    Normal,
    Highlighted,
    Pressed,
    Disabled
};

struct ColorBlock
{
    Color Normal = Color::White();
    Color Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;

    // The state's colour times the multiplier.
    Color TintFor(SelectionState i_State) const;

    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
