/*
 * Registers the framework's three core managers by name. Each string is the lookup key and is
 * independent of the C++ class name beside it.
 */
#include "framework/core/FrameworkCoreTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Managers.h"
#include "framework/core/PoolManager.h"
#include "framework/core/StorageManager.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkCoreTypes()
{
    using Lumo::Engine::ComponentRegistry;
    ComponentRegistry::Register<Managers>("Managers");
    ComponentRegistry::Register<StorageManager>("StorageManager");
    ComponentRegistry::Register<PoolManager>("PoolManager");
}

} // namespace OrvaneSDKSlim
