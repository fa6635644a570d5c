#pragma once
// Starting a loaded level without the welcome screen's tap: `lumo shot` starts it as soon as it is
// loaded, so its picture shows the level being played. People start levels through the welcome
// screen; scripts and bots start them their own way.

namespace Lumo::App::Sim
{

// Starts the level when one is loaded with its player and not yet started; true when it did.
bool StartLoadedLevel();

} // namespace Lumo::App::Sim
