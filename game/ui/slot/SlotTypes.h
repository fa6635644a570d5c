#pragma once
// Makes the slot machine's components and button operations known to scenes by name. Called once
// from the game's interface registration.

namespace Lumo::Game::UI
{

void RegisterSlotTypes();

} // namespace Lumo::Game::UI
