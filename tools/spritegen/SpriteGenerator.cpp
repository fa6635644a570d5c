/*
 * Turns a folder of JSON sprite sources into an atlas PNG and one JSON asset per sprite. Generate
 * does all the work in memory: it reads and parses the files, checks names, paints, packs and
 * encodes, and collects faults in the result's Problems instead of stopping at the first bad
 * source. Write is a separate step that puts the finished files on disk, so a failed generation
 * leaves the assets untouched.
 */
#include "tools/spritegen/SpriteGenerator.h"

#include "tools/spritegen/AtlasBuilder.h"
#include "tools/spritegen/PngEncoder.h"
#include "tools/spritegen/SpriteRasteriser.h"
#include "tools/spritegen/SpriteSourceParser.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace Lumo::Tools
{

namespace
{
// Looks at the folder itself, not at its subfolders. A read error ends the walk and is reported
// along with whatever was found up to then.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& i_Folder,
                                               std::vector<SourceProblem>& io_Problems)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(i_Folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (entry->is_regular_file() && entry->path().extension() == ".json")
            files.push_back(entry->path());
    if (error)
        io_Problems.push_back(
            {i_Folder.string(), "$", fmt::format("the folder cannot be read: {}", error.message())});
    else if (files.empty())
        io_Problems.push_back(
            {i_Folder.string(), "$", "expected sprite source files (*.json) in this folder"});
    // Directory order is unspecified; sorting makes the order of problem reports repeatable, as
    // well as which of two equal names counts as the first.
    std::sort(files.begin(), files.end());
    return files;
}

bool ReadText(const std::filesystem::path& i_File, std::string& o_Text)
{
    std::ifstream stream(i_File, std::ios::binary);
    if (!stream)
        return false;
    std::ostringstream text;
    text << stream.rdbuf();
    o_Text = text.str();
    // An empty file sets the fail state on text, not on stream, so it counts as read and yields an
    // empty string.
    return !stream.bad();
}
} // namespace

std::string SpriteGenerator::SpriteAssetText(glm::ivec2 i_AtlasSize, glm::ivec4 i_Rect, glm::ivec4 i_Border)
{
    // Doubled braces are the format library's escape for single ones.
    return fmt::format(
        "{{\n  \"m_Texture\": \"{}\",\n  \"m_TextureSize\": [{}, {}],\n  \"m_Rect\": [{}, {}, {}, {}],\n"
        "  \"m_Border\": [{}, {}, {}, {}]\n}}\n",
        k_AtlasPath, i_AtlasSize.x, i_AtlasSize.y, i_Rect.x, i_Rect.y, i_Rect.z, i_Rect.w, i_Border.x,
        i_Border.y, i_Border.z, i_Border.w);
}

GenerationResult SpriteGenerator::Generate(const std::filesystem::path& i_SourceFolder)
{
    GenerationResult result;
    std::vector<SpriteDefinition> sprites;
    for (const std::filesystem::path& file : SourceFiles(i_SourceFolder, result.Problems))
    {
        std::string text;
        if (!ReadText(file, text))
        {
            result.Problems.push_back({file.string(), "$", "the file cannot be read"});
            continue;
        }
        // Each parse adds to the same problem list, so one run reports the faults of all files.
        for (SpriteDefinition& sprite : SpriteSourceParser::Parse(text, file.string(), result.Problems))
            sprites.push_back(std::move(sprite));
    }
    // The map points into sprites, which must therefore not grow or be reordered from here on.
    std::map<std::string, const SpriteDefinition*, std::less<>> byName;
    // The first sprite keeps the name; each later one is reported against it.
    for (const SpriteDefinition& sprite : sprites)
        if (const auto [existing, added] = byName.try_emplace(sprite.Name, &sprite); !added)
            result.Problems.push_back(
                {sprite.SourceFile, sprite.SourcePath + ".name",
                 fmt::format("the name \"{}\" is taken by {} {}", sprite.Name, existing->second->SourceFile,
                             existing->second->SourcePath)});
    // Painting starts only with a list free of problems, so the duplicates left out of byName
    // cannot go missing silently.
    if (!result.Problems.empty())
        return result;

    // Name order, so moving a sprite between source files changes nothing in the output.
    std::vector<SpriteDefinition> ordered;
    for (const auto& [name, sprite] : byName)
        ordered.push_back(*sprite);
    // images[i] must belong to ordered[i], as the atlas builder matches them by index.
    std::vector<RgbaImage> images;
    for (const SpriteDefinition& sprite : ordered)
        images.push_back(SpriteRasteriser::Paint(sprite));
    const std::optional<Atlas> atlas = AtlasBuilder::Build(ordered, images);
    if (!atlas)
    {
        result.Problems.push_back(
            {i_SourceFolder.string(), "$",
             fmt::format("the sprites do not fit on one {0}x{0} atlas", AtlasBuilder::k_MaxSide)});
        return result;
    }
    std::string png = PngEncoder::Encode(atlas->Page);
    if (png.empty())
    {
        result.Problems.push_back({std::string(k_AtlasPath), "$", "the atlas could not be encoded as PNG"});
        return result;
    }
    // Files and the counts below are filled after the last step that can fail, so a result with
    // problems carries no output.
    result.Files.push_back({std::string(k_AtlasPath), std::move(png)});
    for (const AtlasEntry& entry : atlas->Entries)
    {
        result.Files.push_back(
            {fmt::format("{}{}.json", k_SpriteFolder, entry.Name),
             SpriteAssetText({atlas->Page.Width, atlas->Page.Height}, entry.Rect, entry.Border)});
    }
    result.SpriteCount = static_cast<int>(ordered.size());
    result.AtlasWidth = atlas->Page.Width;
    result.AtlasHeight = atlas->Page.Height;
    return result;
}

// Stops at the first failure; files replaced before it keep their new content.
bool SpriteGenerator::Write(const std::filesystem::path& i_AssetsFolder,
                            std::span<const GeneratedFile> i_Files, std::string& o_Problem)
{
    for (const GeneratedFile& file : i_Files)
    {
        const std::filesystem::path target = i_AssetsFolder / file.Path;
        // The temporary file sits beside its target, so the rename stays within one folder and a
        // failed write leaves the old file whole.
        const std::filesystem::path temporary = target.string() + ".tmp";
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        if (error)
        {
            o_Problem = fmt::format("{}: the folder cannot be made: {}", target.parent_path().string(),
                                    error.message());
            return false;
        }
        {
            std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
            stream.write(file.Bytes.data(), static_cast<std::streamsize>(file.Bytes.size()));
            // Closing flushes the buffer, so the check after it covers opening, writing and the
            // final flush together. The file must also be closed before it is renamed or removed.
            stream.close();
            if (!stream)
            {
                std::filesystem::remove(temporary, error);
                o_Problem = fmt::format("{}: the file cannot be written", temporary.string());
                return false;
            }
        }
        std::filesystem::rename(temporary, target, error);
        if (error)
        {
            // The message is built first, because remove overwrites error.
            o_Problem = fmt::format("{}: the file cannot be replaced: {}", target.string(), error.message());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    return true;
}

} // namespace Lumo::Tools
