#pragma once
// Makes the character components known to templates and scenes by name. The application and the
// tests call it once before loading assets; calling it again does nothing.

namespace Lumo::Game::Characters
{

void RegisterGameCharacterTypes();

} // namespace Lumo::Game::Characters
