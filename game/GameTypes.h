#pragma once
// Registers every type the game's assets may name: the engine's modules, the framework's managers
// and the game's components and configuration assets. The game, `lumo sim`, `lumo validate` and
// integration tests call it once before loading assets; calling it again does nothing new.

namespace Lumo::Game
{

void RegisterGameTypes();

} // namespace Lumo::Game
