#include "game/objects/GameObjectTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/objects/ActivateEnemyTrigger.h"
#include "game/objects/AimLaser.h"
#include "game/objects/Axe.h"
#include "game/objects/Bullet.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/objects/PlayerKickTrigger.h"
#include "game/objects/Shield.h"
#include "game/objects/TargetBase.h"
#include "game/objects/TrickTrigger.h"
#include "game/objects/TriggerCheckBase.h"
#include "game/objects/WeaponAimRay.h"
#include "game/objects/WeaponBase.h"
#include "game/objects/WeaponSkin.h"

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
    ComponentRegistry::Register<TrickTrigger>("TrickTrigger");
    ComponentRegistry::Register<PlayerKickTrigger>("PlayerKickTrigger");
    ComponentRegistry::Register<BulletCharacter>("BulletCharacter");
    ComponentRegistry::Register<WeaponBase>("WeaponBase");
    ComponentRegistry::Register<WeaponSkin>("WeaponSkin");
    ComponentRegistry::Register<WeaponAimRay>("WeaponAimRay");
    ComponentRegistry::Register<AimLaser>("AimLaser");
    ComponentRegistry::Register<Axe>("Axe");
    ComponentRegistry::Register<Shield>("Shield");
}

} // namespace Lumo::Game::Objects
