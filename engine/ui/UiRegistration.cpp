/*
 * Binds the interface's component types to names in ComponentRegistry, and its two data types to
 * path prefixes in AssetKinds, in a single call.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutStrip.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/WorldText.h"

namespace Lumo::Engine
{

void RegisterUiComponents()
{
    // The names are literals, independent of the C++ type names. Renaming a class does not change
    // them, but changing a literal breaks data that still uses the old one.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<HorizontalLayout>("HorizontalLayout");
    ComponentRegistry::Register<VerticalLayout>("VerticalLayout");
    ComponentRegistry::Register<Button>("Button");
    // Sprite and UiMaterial are plain reflected data, not components, so they are registered as
    // asset kinds.
    AssetKinds::Register<Sprite>("sprites/");
    AssetKinds::Register<UiMaterial>("uimaterials/");
    ComponentRegistry::Register<WorldText>("WorldText");
}

} // namespace Lumo::Engine
