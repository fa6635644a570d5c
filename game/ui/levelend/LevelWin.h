#pragma once
// The level-won screen: opens on the win and closes on the reset (both set in the scene); its
// content, the reward and the claim, belongs to the level-complete controller below its root. The
// screen lives from the game's start, so it is the one that settles a claim a quit or a crash
// interrupted (ClaimLedger) before anything is played.

#include "framework/ui/menus/MenuScreenBaseV2.h"

namespace Lumo::Game::UI
{

class LevelWin : public MenuScreenBaseV2
{
protected:
    void Start() override;
};

} // namespace Lumo::Game::UI
