/*
 * Puts the rate-us popup and the consent screen into the component registry under the names that
 * scenes and templates use.
 */
#include "framework/ui/popups/PopupTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/popups/RateUsPopUp.h"
#include "framework/ui/popups/Screen_GDPR.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkPopupTypes()
{
    using Lumo::Engine::ComponentRegistry;
    ComponentRegistry::Register<RateUsPopUp>("RateUsPopUp");
    ComponentRegistry::Register<Screen_GDPR>("Screen_GDPR");
}

} // namespace OrvaneSDKSlim
