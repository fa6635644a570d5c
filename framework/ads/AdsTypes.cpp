/*
 * Registers the concrete AdsManager, not its base, under the name scenes use.
 */
#include "framework/ads/AdsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ads/AdsManager.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkAdsTypes()
{
    Lumo::Engine::ComponentRegistry::Register<AdsManager>("AdsManager");
}

} // namespace OrvaneSDKSlim
