#pragma once
// Makes the game managers and the level object known to scenes and templates by name. The
// application, the headless harness and the tests call it once before loading assets; calling it
// again does nothing.

namespace Lumo::Game::Managers
{

void RegisterGameManagerTypes();

} // namespace Lumo::Game::Managers
