#pragma once
// The level-won screen: opens on the win and closes on the reset (both set in the scene); its
// content, the reward and the claim, belongs to the level-complete controller below its root.

#include "framework/ui/menus/MenuScreenBaseV2.h"

namespace Lumo::Game::UI
{

class LevelWin : public MenuScreenBaseV2
{
};

} // namespace Lumo::Game::UI
