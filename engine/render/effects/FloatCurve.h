#pragma once
// A small piecewise-linear curve over a particle's life (0 at birth, 1 at death): the size
// multiplier over lifetime. No keys means "no change" (1 everywhere); before the first key and
// after the last the curve holds the end values.

#include <vector>

namespace Lumo::Engine
{

class Reflector;

struct CurveKey
{
    float Time = 0.0f;
    float Value = 1.0f;

    void Reflect(Reflector& io_Reflector);
    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

struct FloatCurve
{
    std::vector<CurveKey> Keys;

    static FloatCurve Linear(float i_From, float i_To) { return {{{0.0f, i_From}, {1.0f, i_To}}}; }
    float Evaluate(float i_Time) const;
    bool Empty() const { return Keys.empty(); }

    // Fails the load unless the key times are in [0, 1] and increasing.
    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
