#pragma once
// The bridge builder behind `lumo tool bridge`: loads a template file as the game does, lays the
// planks of every bridge the file defines with Bridge::Build() and answers the file's JSON with
// the new planks and the refitted collider written in. Everything else stays as it was (key order
// kept, two-space indent), so building a second time gives the same text.

#include <filesystem>
#include <optional>
#include <string>

namespace Lumo::App::Tool
{

struct BuiltTemplate
{
    std::string Text;       // the whole file, ending with a line break
    int Bridges = 0;        // how many bridges were built
    bool Unchanged = false; // the file holds this text already
};

// Nothing (with o_Problem, one sentence naming the file and, where there is one, the JSON path)
// when the file cannot be loaded or holds a bridge whose planks cannot be written into it. A
// file without bridges answers its text unchanged in content, with no bridge built.
std::optional<BuiltTemplate> BuildBridges(const std::filesystem::path& i_AssetsFolder,
                                          const std::filesystem::path& i_File, std::string& o_Problem);

} // namespace Lumo::App::Tool
