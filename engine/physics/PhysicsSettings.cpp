/*
 * Lists the fields of the settings and of a layer pair for the reflector.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/LayerMask.h"

namespace Lumo::Engine
{

void LayerPair::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("A", A);
    io_Reflector.Field("B", B);
    // Writes() means the reflector has stored values into the fields, so 31 passes on load while
    // 32 and -1 fail.
    if (io_Reflector.Writes() && (A < 0 || A >= Layers::Count || B < 0 || B >= Layers::Count))
        io_Reflector.Fail("expected layers within 0..31");
}

void PhysicsSettings::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Gravity", Gravity);
    io_Reflector.Field("QueriesHitTriggers", QueriesHitTriggers);
    io_Reflector.Field("IgnoredLayerPairs", IgnoredLayerPairs);
}

} // namespace Lumo::Engine
