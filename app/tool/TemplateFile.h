#pragma once
// The file side of the design-time builders: where a template file sits in the assets folder
// (the asset database names it by that path) and how a rebuilt file replaces the old one, so that
// a failed write never leaves half a template behind.

#include <filesystem>
#include <optional>
#include <string>

namespace Lumo::App::Tool
{

// The file's path inside the assets folder ("templates/objects/Bridge.json"), or nothing (with
// o_Problem, one sentence naming the file) when it is missing or lies outside the folder.
std::optional<std::string> AssetPathOf(const std::filesystem::path& i_AssetsFolder,
                                       const std::filesystem::path& i_File, std::string& o_Problem);

// Writes the text to a side file next to the target and renames it over the target. False (with
// o_Problem) when either step fails; the target then keeps its old content.
bool ReplaceFile(const std::filesystem::path& i_File, const std::string& i_Text, std::string& o_Problem);

} // namespace Lumo::App::Tool
