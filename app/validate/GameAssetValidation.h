#pragma once
// What `lumo validate` checks beyond loading every asset: that each level can be played, that each
// picture decodes, and that the folder holds assets at all. The validate command and its tests call it.

#include "engine/assets/AssetValidator.h"

#include <filesystem>

namespace Lumo::App::Sim
{

// Every asset of the folder loaded and checked (the game's types must be registered first).
Engine::AssetValidation ValidateGameAssets(const std::filesystem::path& i_Folder);

} // namespace Lumo::App::Sim
