#pragma once
// The menu screen that holds the slot machine, opened by the main menu's slot button and closed by
// the machine's host when the player leaves; a game reset hides it.

#include "framework/ui/menus/MenuScreenBase.h"

namespace Lumo::Game::UI
{

class SlotMachineScreen : public OrvaneSDKSlim::MenuManagerV1::MenuScreenBase
{
public:
    void Reflect(Engine::Reflector& io_Reflector) { MenuScreenBase::Reflect(io_Reflector); }
};

} // namespace Lumo::Game::UI
