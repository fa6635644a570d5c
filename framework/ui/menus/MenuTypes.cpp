/*
 * Puts the menu framework's five component types into the component registry, each under its class
 * name without namespace.
 */
#include "framework/ui/menus/MenuTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/menus/MenuManager.h"
#include "framework/ui/menus/MenuObject.h"
#include "framework/ui/menus/MenuScreenBase.h"
#include "framework/ui/menus/MenuScreenBaseV2.h"
#include "framework/ui/menus/MenuScreensRefs.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkMenuTypes()
{
    using Lumo::Engine::ComponentRegistry;
    // The string is what scenes and templates write; ScreenClassName returns the same name for a
    // registered type, so lookups by screen name depend on it.
    ComponentRegistry::Register<MenuManagerV1::MenuManager>("MenuManager");
    ComponentRegistry::Register<MenuManagerV1::MenuScreensRefs>("MenuScreensRefs");
    ComponentRegistry::Register<MenuManagerV1::MenuScreenBase>("MenuScreenBase");
    ComponentRegistry::Register<Lumo::Game::UI::MenuScreenBaseV2>("MenuScreenBaseV2");
    ComponentRegistry::Register<Lumo::Game::UI::MenuObject>("MenuObject");
}

} // namespace OrvaneSDKSlim
