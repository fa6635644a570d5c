/*
 * Ties each effect component type to the string under which the registry knows it; the string
 * stands apart from the class name, so renaming a class leaves it unchanged.
 */
#include "engine/render/effects/EffectRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ScreenEdgeTint.h"

namespace Lumo::Engine
{

void RegisterEffectComponents()
{
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ScreenEdgeTint>("ScreenEdgeTint");
}

} // namespace Lumo::Engine
