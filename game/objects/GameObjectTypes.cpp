/*
 * Pairs each component class included here with a fixed text name in the engine's component
 * registry.
 */
#include "game/objects/GameObjectTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/objects/ActivateEnemyTrigger.h"
#include "game/objects/AimLaser.h"
#include "game/objects/Axe.h"
#include "game/objects/Barrel.h"
#include "game/objects/BarrelExplosionTrigger.h"
#include "game/objects/Bridge.h"
#include "game/objects/BridgeOneStep.h"
#include "game/objects/Bullet.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/Car.h"
#include "game/objects/CoinBox.h"
#include "game/objects/ExplodingObjectBase.h"
#include "game/objects/Gem.h"
#include "game/objects/HitFlash.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/objects/PickupIdleMotion.h"
#include "game/objects/PlayerKickTrigger.h"
#include "game/objects/Shield.h"
#include "game/objects/TargetBase.h"
#include "game/objects/TrickTrigger.h"
#include "game/objects/TriggerCheckBase.h"
#include "game/objects/Wall.h"
#include "game/objects/WeaponAimRay.h"
#include "game/objects/WeaponBase.h"
#include "game/objects/WeaponSkin.h"
#include "game/objects/Wheel.h"
#include "game/objects/WindowsWall.h"

namespace Lumo::Game::Objects
{

// A new component needs both its include above and a line here. The class and the string are
// separate: the compiler checks the class, but a misspelt string still builds. Renaming a class
// therefore leaves its string alone, and changing a string cuts off assets that were saved with
// the old one.
void RegisterGameObjectTypes()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TargetBase>("TargetBase");
    ComponentRegistry::Register<Bullet>("Bullet");
    ComponentRegistry::Register<Path>("Path");
    ComponentRegistry::Register<PathPoint>("PathPoint");
    ComponentRegistry::Register<PickupIdleMotion>("PickupIdleMotion");
    ComponentRegistry::Register<ActivateEnemyTrigger>("ActivateEnemyTrigger");
    // This class lives in OrvaneSDKSlim, yet its name is given without the namespace, so the
    // string alone does not show where a type comes from.
    ComponentRegistry::Register<OrvaneSDKSlim::TriggerCheckBase>("TriggerCheckBase");
    ComponentRegistry::Register<TrickTrigger>("TrickTrigger");
    ComponentRegistry::Register<PlayerKickTrigger>("PlayerKickTrigger");
    // BulletCharacter derives from Bullet but has an entry of its own, since an entry names one
    // exact class; CoinBox and its base TargetBase are listed separately for the same reason.
    ComponentRegistry::Register<BulletCharacter>("BulletCharacter");
    ComponentRegistry::Register<WeaponBase>("WeaponBase");
    ComponentRegistry::Register<WeaponSkin>("WeaponSkin");
    ComponentRegistry::Register<WeaponAimRay>("WeaponAimRay");
    ComponentRegistry::Register<AimLaser>("AimLaser");
    ComponentRegistry::Register<Axe>("Axe");
    ComponentRegistry::Register<Shield>("Shield");
    ComponentRegistry::Register<Gem>("Gem");
    ComponentRegistry::Register<HitFlash>("HitFlash");
    ComponentRegistry::Register<CoinBox>("CoinBox");
    ComponentRegistry::Register<Barrel>("Barrel");
    ComponentRegistry::Register<BarrelExplosionTrigger>("BarrelExplosionTrigger");
    ComponentRegistry::Register<WindowsWall>("WindowsWall");
    // The ExplosionData inside Car has no entry in this list: it is a plain record, reflected as a
    // field of the component that holds it.
    ComponentRegistry::Register<Car>("Car");
    ComponentRegistry::Register<Wheel>("Wheel");
    ComponentRegistry::Register<Wall>("Wall");
    ComponentRegistry::Register<Bridge>("Bridge");
    ComponentRegistry::Register<BridgeOneStep>("BridgeOneStep");
    ComponentRegistry::Register<OrvaneSDKSlim::ExplodingObjectBase>("ExplodingObjectBase");
}

} // namespace Lumo::Game::Objects
