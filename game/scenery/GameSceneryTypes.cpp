/*
 * Binds each scenery component class to the string that templates and scenes use for it. The list
 * is written out by hand, so a new component needs both its include above and a Register line
 * below.
 */
#include "game/scenery/GameSceneryTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/scenery/BuidingsArrayV2.h"
#include "game/scenery/Building.h"
#include "game/scenery/CharacterSideMaterial.h"
#include "game/scenery/FixedTimeParticleSystem.h"
#include "game/scenery/FollowPosition.h"
#include "game/scenery/GridPositionHelper.h"
#include "game/scenery/Ground.h"
#include "game/scenery/JointScaler.h"
#include "game/scenery/LightRoot.h"
#include "game/scenery/LookToCamera.h"
#include "game/scenery/ParticleColorCharacter.h"
#include "game/scenery/ParticleColorUpdater.h"
#include "game/scenery/SimpleRotator.h"
#include "game/scenery/SimpleRotatorV2.h"
#include "game/scenery/SpriteColorChanger.h"
#include "game/scenery/UVPanner.h"
#include "game/scenery/UVPannerPerformance.h"

namespace Lumo::Game::Scenery
{

void RegisterGameSceneryTypes()
{
    using Engine::ComponentRegistry;
    // The string is a literal of its own, equal to the class name throughout this list. It is what
    // assets refer to, so renaming a class does not call for changing its string.
    ComponentRegistry::Register<Building>("Building");
    ComponentRegistry::Register<Ground>("Ground");
    // The spelling is part of the key and must match the assets. BuidingsArrayBase has no entry:
    // its protected constructor lets it exist only as part of a subclass.
    ComponentRegistry::Register<BuidingsArrayV2>("BuidingsArrayV2");
    ComponentRegistry::Register<LightRoot>("LightRoot");
    ComponentRegistry::Register<SimpleRotator>("SimpleRotator");
    // A V2 name is a separate key, so assets choose between the two classes by name.
    ComponentRegistry::Register<SimpleRotatorV2>("SimpleRotatorV2");
    ComponentRegistry::Register<UVPanner>("UVPanner");
    ComponentRegistry::Register<UVPannerPerformance>("UVPannerPerformance");
    ComponentRegistry::Register<ParticleColorUpdater>("ParticleColorUpdater");
    ComponentRegistry::Register<ParticleColorCharacter>("ParticleColorCharacter");
    ComponentRegistry::Register<CharacterSideMaterial>("CharacterSideMaterial");
    ComponentRegistry::Register<SpriteColorChanger>("SpriteColorChanger");
    ComponentRegistry::Register<FixedTimeParticleSystem>("FixedTimeParticleSystem");
    ComponentRegistry::Register<FollowPosition>("FollowPosition");
    ComponentRegistry::Register<LookToCamera>("LookToCamera");
    ComponentRegistry::Register<JointScaler>("JointScaler");
    ComponentRegistry::Register<GridPositionHelper>("GridPositionHelper");
}

} // namespace Lumo::Game::Scenery
