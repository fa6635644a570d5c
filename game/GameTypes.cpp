/*
 * Gathers the registration functions of all modules into one call, going from the engine through
 * the framework to the game. Each module lists its own component types, so a new type belongs in
 * its module's function, and only a new module needs a line here. A module left out would leave
 * its types unknown to the registry when assets name them.
 */
#include "game/GameTypes.h"

#include "engine/platform/EngineSetup.h"
#include "framework/ads/AdsTypes.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "framework/audio/FrameworkAudioTypes.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/ui/buttons/ButtonTypes.h"
#include "framework/ui/collectables/CollectableTypes.h"
#include "framework/ui/menus/MenuTypes.h"
#include "framework/ui/popups/PopupTypes.h"
#include "game/cameras/GameCameraTypes.h"
#include "game/characters/GameCharacterTypes.h"
#include "game/data/GameDataTypes.h"
#include "game/input/GameInputTypes.h"
#include "game/managers/GameManagerTypes.h"
#include "game/objects/GameObjectTypes.h"
#include "game/scenery/GameSceneryTypes.h"
#include "game/ui/GameUiTypes.h"

namespace Lumo::Game
{

void RegisterGameTypes()
{
    Engine::RegisterEngineTypes();
    OrvaneSDKSlim::RegisterFrameworkCoreTypes();
    OrvaneSDKSlim::RegisterFrameworkAdsTypes();
    OrvaneSDKSlim::RegisterFrameworkAnalyticsTypes();
    OrvaneSDKSlim::RegisterFrameworkAudioTypes();
    OrvaneSDKSlim::RegisterFrameworkButtonTypes();
    OrvaneSDKSlim::RegisterFrameworkMenuTypes();
    OrvaneSDKSlim::RegisterFrameworkCollectableTypes();
    OrvaneSDKSlim::RegisterFrameworkPopupTypes();
    Data::RegisterGameDataTypes();
    Characters::RegisterGameCharacterTypes();
    Objects::RegisterGameObjectTypes();
    Scenery::RegisterGameSceneryTypes();
    Cameras::RegisterGameCameraTypes();
    Managers::RegisterGameManagerTypes();
    // The input module's function is declared in the UI namespace, although its header lies under
    // game/input.
    UI::RegisterGameInputTypes();
    UI::RegisterGameUiTypes();
}

} // namespace Lumo::Game
