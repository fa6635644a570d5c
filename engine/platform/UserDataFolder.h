#pragma once
// Where the game keeps what belongs to the player on this machine (preferences, saves, logs).
// The desktop backend and the `lumo` tools ask here; the headless backend uses a temporary folder
// instead. Follows the XDG base directory convention.

#include <filesystem>

namespace Lumo::Engine
{

// $XDG_DATA_HOME/lumo when that variable holds an absolute path, else $HOME/.local/share/lumo.
// Only computes the path: the folder may not exist yet. Throws std::runtime_error when neither
// variable gives a usable absolute path.
std::filesystem::path DefaultUserDataFolder();

} // namespace Lumo::Engine
