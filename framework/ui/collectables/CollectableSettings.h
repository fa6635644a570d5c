#pragma once
// The HUD settings the collectable system and the older coin interface read, from the root
// configuration, or the built-in values when no configuration is loaded.

#include "framework/core/HUDVariablesEditor.h"

namespace OrvaneSDKSlim::CollectableSettings
{

const HUDVariablesEditor& Hud();

} // namespace OrvaneSDKSlim::CollectableSettings
