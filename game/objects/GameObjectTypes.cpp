#include "game/objects/GameObjectTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/objects/ActivateEnemyTrigger.h"
#include "game/objects/Bullet.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/objects/TargetBase.h"
#include "game/objects/TriggerCheckBase.h"

namespace Lumo::Game::Objects
{

void RegisterGameObjectTypes()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TargetBase>("TargetBase");
    ComponentRegistry::Register<Bullet>("Bullet");
    ComponentRegistry::Register<Path>("Path");
    ComponentRegistry::Register<PathPoint>("PathPoint");
    ComponentRegistry::Register<ActivateEnemyTrigger>("ActivateEnemyTrigger");
    ComponentRegistry::Register<OrvaneSDKSlim::TriggerCheckBase>("TriggerCheckBase");
}

} // namespace Lumo::Game::Objects
