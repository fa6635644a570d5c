#include "game/ui/GameUiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "game/ui/CanvasFade.h"
#include "game/ui/Crosshair.h"
#include "game/ui/CrosshairAimDrag.h"
#include "game/ui/DynamicCanvasScaler.h"
#include "game/ui/UTUDLocalizationSettings.h"
#include "game/ui/hud/Game.h"
#include "game/ui/hud/HoursMinutesTime.h"
#include "game/ui/hud/LevelText.h"
#include "game/ui/hud/ProgressBar.h"
#include "game/ui/hud/Top.h"
#include "game/ui/hud/Tutorial.h"

namespace Lumo::Game::UI
{

void RegisterGameUiTypes()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Crosshair>("Crosshair");
    ComponentRegistry::Register<CrosshairAimDrag>("CrosshairAimDrag");
    ComponentRegistry::Register<CanvasFade>("CanvasFade");
    ComponentRegistry::Register<DynamicCanvasScaler>("DynamicCanvasScaler");
    ComponentRegistry::Register<Game>("Game");
    ComponentRegistry::Register<Top>("Top");
    ComponentRegistry::Register<Tutorial>("Tutorial");
    ComponentRegistry::Register<LevelText>("LevelText");
    ComponentRegistry::Register<HoursMinutesTime>("HoursMinutesTime");
    ComponentRegistry::Register<OrvaneSDKSlim::ProgressBar>("ProgressBar");
    Engine::ConfigAsset<UTUDLocalizationSettings>::Register();
}

} // namespace Lumo::Game::UI
