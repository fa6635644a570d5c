/*
 * Enters the two managers into the component registry and the settings asset into its own.
 */
#include "framework/analytics/AnalyticsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/RemoteSettingsManager.h"
#include "framework/core/GameSettings.h"

namespace OrvaneSDKSlim
{

// The quoted names are the lookup keys, so they must match those the scenes use.
void RegisterFrameworkAnalyticsTypes()
{
    Lumo::Engine::ComponentRegistry::Register<AnalyticsManager>("AnalyticsManager");
    Lumo::Engine::ComponentRegistry::Register<RemoteSettingsManager>("RemoteSettingsManager");
    Lumo::Engine::ConfigAsset<GameSettings>::Register();
}

} // namespace OrvaneSDKSlim
