#pragma once
// Colour and alpha over a particle's life (0 at birth, 1 at death), kept as two key lists as
// designers think of them: colour keys (the alpha of their colour is ignored) and alpha keys.
// A list without keys leaves its part unchanged (white, opaque), so the gradient multiplies the
// start colour by white until a designer adds keys.

#include "engine/math/Color.h"

#include <vector>

namespace Lumo::Engine
{

class Reflector;

struct GradientColorKey
{
    float Time = 0.0f;
    Color Value = Color::White();

    void Reflect(Reflector& io_Reflector);
};

struct GradientAlphaKey
{
    float Time = 0.0f;
    float Alpha = 1.0f;

    void Reflect(Reflector& io_Reflector);
};

struct ColorGradient
{
    std::vector<GradientColorKey> ColorKeys;
    std::vector<GradientAlphaKey> AlphaKeys;

    // A fade of the alpha alone, from i_From to i_To.
    static ColorGradient AlphaFade(float i_From, float i_To) { return {{}, {{0.0f, i_From}, {1.0f, i_To}}}; }
    Color Evaluate(float i_Time) const;
    bool Empty() const { return ColorKeys.empty() && AlphaKeys.empty(); }

    // Fails the load unless each list's key times are in [0, 1] and increasing.
    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
