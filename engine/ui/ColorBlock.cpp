/*
 * Picks the colour for a selection state and scales it by the multiplier, and passes the block's
 * settings through the reflector.
 */
#include "engine/ui/ColorBlock.h"

#include "engine/assets/Reflector.h"

#include <algorithm>

namespace Lumo::Engine
{

Color ColorBlock::TintFor(SelectionState i_State) const
{
    Color base = Normal;
    switch (i_State)
    {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        base = Highlighted;
        break;
    case SelectionState::Pressed:
        base = Pressed;
        break;
    case SelectionState::Disabled:
        base = Disabled;
        break;
    }
    // Alpha is scaled too: the default disabled tint at multiplier 0.5 becomes 0.39 grey with
    // alpha 0.25.
    return {base.r * ColorMultiplier, base.g * ColorMultiplier, base.b * ColorMultiplier,
            base.a * ColorMultiplier};
}

void ColorBlock::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_NormalColor", Normal);
    io_Reflector.Field("m_HighlightedColor", Highlighted);
    io_Reflector.Field("m_PressedColor", Pressed);
    io_Reflector.Field("m_DisabledColor", Disabled);
    io_Reflector.Field("m_ColorMultiplier", ColorMultiplier);
    io_Reflector.Field("m_FadeDuration", FadeDuration);
    // Checked only when data has been written into the block; a negative duration becomes 0.
    if (io_Reflector.Writes())
        FadeDuration = std::max(FadeDuration, 0.0f);
}

} // namespace Lumo::Engine
