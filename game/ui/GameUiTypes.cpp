/*
 * Registers the interface components and one config type with the engine's registries.
 */
#include "game/ui/GameUiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "game/ui/CanvasFade.h"
#include "game/ui/Crosshair.h"
#include "game/ui/CrosshairAimDrag.h"
#include "game/ui/DynamicCanvasScaler.h"
#include "game/ui/UTUDLocalizationSettings.h"

namespace Lumo::Game::UI
{

void RegisterGameUiTypes()
{
    using Engine::ComponentRegistry;
    // Assets refer to a component by this string, so changing one means changing the templates and
    // scenes that use it.
    ComponentRegistry::Register<Crosshair>("Crosshair");
    ComponentRegistry::Register<CrosshairAimDrag>("CrosshairAimDrag");
    ComponentRegistry::Register<CanvasFade>("CanvasFade");
    ComponentRegistry::Register<DynamicCanvasScaler>("DynamicCanvasScaler");
    Engine::ConfigAsset<UTUDLocalizationSettings>::Register();
}

} // namespace Lumo::Game::UI
