#pragma once
// Makes the scenery and visual theme components known to templates and scenes by name. The
// application and the tests call it once before loading assets; calling it again does nothing.

namespace Lumo::Game::Scenery
{

void RegisterGameSceneryTypes();

} // namespace Lumo::Game::Scenery
