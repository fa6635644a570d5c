#pragma once
// The whole generation: every source file of a folder is read, every sprite painted, the atlas
// packed and encoded, and one sprite asset written per sprite. Generation is separate from
// writing, so nothing is written when any source has a problem, and tests can compare the
// result with the committed files without touching them.

#include "tools/spritegen/SourceProblem.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Tools
{

struct GeneratedFile
{
    std::string Path; // relative to the assets folder, with forward slashes
    std::string Bytes;
};

struct GenerationResult
{
    std::vector<GeneratedFile> Files; // the atlas first, then the sprites by name; empty on any problem
    std::vector<SourceProblem> Problems;
    int SpriteCount = 0;
    int AtlasWidth = 0;
    int AtlasHeight = 0;
};

namespace SpriteGenerator
{
// The atlas image, where the sprite assets point. It is not in sprites/: that folder holds only
// sprite assets, and everything in it is checked as one.
constexpr std::string_view k_AtlasPath = "textures/ui.png";
constexpr std::string_view k_SpriteFolder = "sprites/";

// Reads every *.json file directly in the folder, in name order.
GenerationResult Generate(const std::filesystem::path& i_SourceFolder);

// The sprite asset text for one sprite (stable formatting: the bytes only change with the values).
std::string SpriteAssetText(glm::ivec2 i_AtlasSize, glm::ivec4 i_Rect, glm::ivec4 i_Border);

// Writes the files below the folder (each through a temporary file, so a failed run never leaves
// a half-written asset); false with a message naming the file otherwise.
bool Write(const std::filesystem::path& i_AssetsFolder, std::span<const GeneratedFile> i_Files,
           std::string& o_Problem);
} // namespace SpriteGenerator

} // namespace Lumo::Tools
