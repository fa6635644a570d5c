/*
 * Looks the configuration up again on each call, so one that is loaded later takes over from the
 * next read.
 */
#include "framework/ui/collectables/CollectableSettings.h"

#include "framework/core/GameConfigBase.h"

namespace OrvaneSDKSlim::CollectableSettings
{

const HUDVariablesEditor& Hud()
{
    // Static, so the returned reference stays valid after the call.
    static const HUDVariablesEditor s_BuiltIn;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr ? config->HUD : s_BuiltIn;
}

} // namespace OrvaneSDKSlim::CollectableSettings
