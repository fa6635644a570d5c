/*
 * Binds component classes to the strings by which scenes refer to them.
 */
#include "framework/ui/collectables/CollectableTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/collectables/CoinContainer.h"
#include "framework/ui/collectables/CoinSender.h"
#include "framework/ui/collectables/CollectableEarnMessage.h"
#include "framework/ui/collectables/CollectableManager.h"
#include "framework/ui/collectables/CollectableSender.h"
#include "framework/ui/collectables/CollectableUI.h"
#include "framework/ui/collectables/CollectableUpdater.h"
#include "framework/ui/collectables/EarnObjectUI.h"
#include "framework/ui/collectables/UniversalCollectableSender.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkCollectableTypes()
{
    using Lumo::Engine::ComponentRegistry;
    // The strings are separate from the C++ names: renaming a class must leave its string alone,
    // or scenes using the old one no longer find it. A derived class needs its own entry, which is
    // why CollectableContainer and CollectableUpdater both appear, as do EarnObjectUI and
    // EarnCoinUI. CollectableSenderBase has none, since it serves as a base for the senders.
    ComponentRegistry::Register<CollectableManager>("CollectableManager");
    ComponentRegistry::Register<CollectableUI>("CollectableUI");
    ComponentRegistry::Register<CollectableContainer>("CollectableContainer");
    ComponentRegistry::Register<CollectableUpdater>("CollectableUpdater");
    ComponentRegistry::Register<CollectableSender>("CollectableSender");
    ComponentRegistry::Register<UniversalCollectableSender>("UniversalCollectableSender");
    ComponentRegistry::Register<CollectableEarnMessage>("CollectableEarnMessage");
    ComponentRegistry::Register<EarnObjectUI>("EarnObjectUI");
    ComponentRegistry::Register<EarnCoinUI>("EarnCoinUI");
    ComponentRegistry::Register<CoinContainer>("CoinContainer");
    ComponentRegistry::Register<CoinUpdater>("CoinUpdater");
    ComponentRegistry::Register<CoinSender>("CoinSender");
}

} // namespace OrvaneSDKSlim
