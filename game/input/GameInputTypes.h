#pragma once
// Makes the input surfaces, their controller and the input manager known to templates and scenes
// by name. The application and the tests call it once before loading assets; calling it again
// does nothing.

namespace Lumo::Game::UI
{

void RegisterGameInputTypes();

} // namespace Lumo::Game::UI
