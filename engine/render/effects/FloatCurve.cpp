/*
 * Evaluates the curve through the shared key search with a linear blend, and checks the key times
 * once a reflector has written them.
 */
#include "engine/render/effects/FloatCurve.h"

#include "engine/assets/Reflector.h"
#include "engine/render/effects/KeyTimes.h"

namespace Lumo::Engine
{

void CurveKey::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Value", Value);
}

float FloatCurve::Evaluate(float i_Time) const
{
    // With value 1 at time 0 and 3 at time 0.5, time 0.25 gives t = 0.5 and so 2.
    return KeyTimes::Interpolate<CurveKey>(
        Keys, i_Time, 1.0f, [](const CurveKey& i_Key) { return i_Key.Value; },
        [](float i_A, float i_B, float i_T) { return i_A + (i_B - i_A) * i_T; });
}

void FloatCurve::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Keys", Keys);
    if (io_Reflector.Writes())
        KeyTimes::Check<CurveKey>(Keys, "Keys", io_Reflector);
}

} // namespace Lumo::Engine
