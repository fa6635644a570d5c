#pragma once
// The slot machine's settings of the running configuration, or the built-in defaults without one.

#include "game/data/SlotMachineData.h"

namespace Lumo::Game::UI
{

const Data::SlotMachineData& SlotSettings();

} // namespace Lumo::Game::UI
