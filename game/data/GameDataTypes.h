#pragma once
// Registration of the game's configuration assets.

namespace Lumo::Game::Data
{

// Registers the root and development configuration assets with the asset checks and makes the
// root configuration the framework's GameConfigBase. Call once at start-up, after the framework's
// registration and before loading assets; calling it again does nothing new.
void RegisterGameDataTypes();

} // namespace Lumo::Game::Data
