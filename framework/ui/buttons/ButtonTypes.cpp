/*
 * Ties four component classes to the names scenes find them by. Each name is a string apart from
 * the C++ class name, so a class can be renamed freely, while a changed string no longer matches
 * scenes that use the old one.
 */
#include "framework/ui/buttons/ButtonTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/buttons/ExtendedButtonModuleBehaviour.h"
#include "framework/ui/buttons/ExtendedButton_FadeAnim.h"
#include "framework/ui/buttons/ExtendedButton_RV.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkButtonTypes()
{
    using Lumo::Engine::ComponentRegistry;
    ComponentRegistry::Register<ExtendedButton>("ExtendedButton");
    ComponentRegistry::Register<ExtendedButton_FadeAnim>("ExtendedButton_FadeAnim");
    ComponentRegistry::Register<ExtendedButton_RV>("ExtendedButton_RV");
    ComponentRegistry::Register<ExtendedButtonModuleBehaviour>("ExtendedButtonModuleBehaviour");
}

} // namespace OrvaneSDKSlim
