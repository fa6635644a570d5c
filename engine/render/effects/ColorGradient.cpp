/*
 * Blends the colour keys and the alpha keys separately at one time and joins the two results, so
 * the lists may differ in length and in key times. Reflect hands both lists to the reflector first
 * and checks them only when it writes, since otherwise they have not changed.
 */
#include "engine/render/effects/ColorGradient.h"

#include "engine/assets/Reflector.h"
#include "engine/render/effects/KeyTimes.h"

namespace Lumo::Engine
{

void GradientColorKey::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Color", Value);
}

void GradientAlphaKey::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Alpha", Alpha);
}

Color ColorGradient::Evaluate(float i_Time) const
{
    const Color colour = KeyTimes::Interpolate<GradientColorKey>(
        ColorKeys, i_Time, Color::White(), [](const GradientColorKey& i_Key) { return i_Key.Value; },
        [](const Color& i_A, const Color& i_B, float i_T) { return Color::LerpUnclamped(i_A, i_B, i_T); });
    const float alpha = KeyTimes::Interpolate<GradientAlphaKey>(
        AlphaKeys, i_Time, 1.0f, [](const GradientAlphaKey& i_Key) { return i_Key.Alpha; },
        [](float i_A, float i_B, float i_T) { return i_A + (i_B - i_A) * i_T; });
    // The alpha list decides alone: with alpha 1 at time 0 and 0 at time 1, time 0.25 gives 0.75
    // whatever the colour keys carry.
    return colour.WithAlpha(alpha);
}

void ColorGradient::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("ColorKeys", ColorKeys);
    io_Reflector.Field("AlphaKeys", AlphaKeys);
    if (!io_Reflector.Writes())
        return;
    KeyTimes::Check<GradientColorKey>(ColorKeys, "ColorKeys", io_Reflector);
    KeyTimes::Check<GradientAlphaKey>(AlphaKeys, "AlphaKeys", io_Reflector);
}

} // namespace Lumo::Engine
