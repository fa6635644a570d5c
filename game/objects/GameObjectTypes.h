#pragma once
// Makes the level object components known to templates and scenes by name. The application and
// the tests call it once before loading assets; calling it again does nothing.

namespace Lumo::Game::Objects
{

void RegisterGameObjectTypes();

} // namespace Lumo::Game::Objects
