/*
 * Binds the character code to the names that asset data uses for it. Components go to the
 * component registry, each under a string key, while the trick settings go to the asset kinds
 * under a path prefix. An asset that names one of these types can be resolved only after this
 * function has run, which is why it belongs before any loading.
 */
#include "game/characters/GameCharacterTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/characters/AimController.h"
#include "game/characters/CharacterAxe.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterDoubleGun.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/characters/CharacterGun.h"
#include "game/characters/CharacterNeutral.h"
#include "game/characters/CharacterPlayer.h"
#include "game/characters/Ragdoll.h"
#include "game/characters/RunTrickSettings.h"
#include "game/characters/SkinBase.h"
#include "game/characters/SkinRemoveAfterContinue.h"
#include "game/characters/SkinSimple.h"
#include "game/characters/animators/AnimatorFloatSetter.h"
#include "game/characters/animators/AnimatorIK.h"
#include "game/characters/animators/AnimatorMover.h"
#include "game/characters/animators/AnimatorRotator.h"
#include "game/characters/animators/AnimatorScaler.h"
#include "game/characters/animators/AnimatorWeightSetter.h"

namespace Lumo::Game::Characters
{

void RegisterGameCharacterTypes()
{
    using Engine::ComponentRegistry;
    // The string is the key that templates and scenes use, separate from the C++ name. Renaming a
    // class is harmless to assets while its string stays the same; changing the string breaks
    // every asset that still holds the old one.
    ComponentRegistry::Register<CharacterBase>("CharacterBase");
    ComponentRegistry::Register<CharacterEnemyBase>("CharacterEnemyBase");
    ComponentRegistry::Register<SkinBase>("SkinBase");
    ComponentRegistry::Register<SkinSimple>("SkinSimple");
    ComponentRegistry::Register<SkinRemoveAfterContinue>("SkinRemoveAfterContinue");
    ComponentRegistry::Register<Ragdoll>("Ragdoll");
    ComponentRegistry::Register<Animators::AnimatorWeightSetter>("AnimatorWeightSetter");
    ComponentRegistry::Register<Animators::AnimatorFloatSetter>("AnimatorFloatSetter");
    ComponentRegistry::Register<Animators::AnimatorIK>("AnimatorIK");
    // These three types live in another namespace, but their keys carry no qualifier, so a key has
    // to be unique across namespaces.
    ComponentRegistry::Register<OrvaneSDKSlim::AnimatorMover>("AnimatorMover");
    ComponentRegistry::Register<OrvaneSDKSlim::AnimatorRotator>("AnimatorRotator");
    ComponentRegistry::Register<OrvaneSDKSlim::AnimatorScaler>("AnimatorScaler");
    // An asset kind rather than a component: it is tied to a folder of configuration files, and
    // CharacterPlayer only points at such an asset without owning it.
    Engine::AssetKinds::Register<RunTrickSettings>("config/tricks/");
    ComponentRegistry::Register<AimController>("AimController");
    ComponentRegistry::Register<CharacterDoubleGun>("CharacterDoubleGun");
    ComponentRegistry::Register<CharacterGun>("CharacterGun");
    ComponentRegistry::Register<CharacterAxe>("CharacterAxe");
    ComponentRegistry::Register<CharacterNeutral>("CharacterNeutral");
    ComponentRegistry::Register<CharacterPlayer>("CharacterPlayer");
}

} // namespace Lumo::Game::Characters
