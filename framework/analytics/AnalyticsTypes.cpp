#include "framework/analytics/AnalyticsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/RemoteSettingsManager.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkAnalyticsTypes()
{
    Lumo::Engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    Lumo::Engine::ComponentRegistry::Register<RemoteSettingsManager>("RemoteSettingsManager");
}

} // namespace OrvaneSDKSlim
