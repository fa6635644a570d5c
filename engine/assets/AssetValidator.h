#pragma once
// Loads every asset of a folder, and through them every asset they refer to, collecting every
// problem: what `lumo validate` runs and what CI runs on the repository's assets. The kind of each
// file comes from its place (AssetKinds). A JSON file in no registered place that no asset names
// is a problem too (nothing would ever load it); other such files are listed as not checked.

#include "engine/assets/AssetProblem.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Lumo::Engine
{

struct AssetValidation
{
    std::vector<AssetProblem> Problems;
    std::size_t Checked = 0;             // files loaded as their kind
    std::vector<std::string> NotChecked; // files of no registered kind that are not JSON
};

class Template;

// A check beyond loading that the caller runs on every template that loaded (the game checks that
// its levels can be played); it adds its problems to the list.
using TemplateCheck = std::function<void(const std::string& i_Path, const Template& i_Loaded,
                                         std::vector<AssetProblem>& io_Problems)>;

AssetValidation ValidateAssets(const std::filesystem::path& i_Root, const TemplateCheck& i_Check = {});

} // namespace Lumo::Engine
