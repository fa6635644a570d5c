/*
 * Registers the concrete AnalyticsManager, not its base, under the name scenes and templates look
 * up.
 */
#include "framework/analytics/AnalyticsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/analytics/AnalyticsManager.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkAnalyticsTypes()
{
    Lumo::Engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
}

} // namespace OrvaneSDKSlim
