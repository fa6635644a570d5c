/*
 * Lists the framework's settings for the reflector, each under a string key. Reflect is not
 * virtual, so a derived configuration has to call it from its own Reflect to include these fields.
 */
#include "framework/core/GameConfigBase.h"

namespace OrvaneSDKSlim
{

void GameConfigBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("IsIOSATT", IsIOSATT);
    io_Reflector.Field("ATTPrivacyPolicy", ATTPrivacyPolicy);
    io_Reflector.Field("MAXControlsLocalizations", MAXControlsLocalizations);
    io_Reflector.Field("AdsMediation", AdsMediation);
    io_Reflector.Field("ResolutionsData", ResolutionsData);
    io_Reflector.Field("Debug", Debug);
    io_Reflector.Field("FadeData", FadeData);
    io_Reflector.Field("Menus", Menus);
    io_Reflector.Field("HUD", HUD);
    io_Reflector.Field("Input", Input);
}

} // namespace OrvaneSDKSlim
