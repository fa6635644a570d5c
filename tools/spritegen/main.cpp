// lumo_spritegen SOURCE_FOLDER ASSETS_FOLDER: paints the interface sprites described in the source
// folder onto one atlas and writes the atlas and one sprite asset per sprite into the assets folder.

#include "tools/spritegen/SpriteGenerator.h"

#include <filesystem>
#include <fmt/format.h>
#include <set>
#include <system_error>

namespace
{
// Sprite assets in the output that no source describes any more: reported, never deleted, since
// hand-made sprites may share the folder.
void WarnAboutOthers(const std::filesystem::path& i_AssetsFolder,
                     const Lumo::Tools::GenerationResult& i_Result)
{
    std::set<std::string> generated;
    for (const Lumo::Tools::GeneratedFile& file : i_Result.Files)
        generated.insert(file.Path);
    std::error_code error;
    const std::filesystem::path folder = i_AssetsFolder / Lumo::Tools::SpriteGenerator::k_SpriteFolder;
    std::set<std::string> others;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
    {
        const std::string path = fmt::format("{}{}", Lumo::Tools::SpriteGenerator::k_SpriteFolder,
                                             entry->path().filename().string());
        if (entry->is_regular_file() && entry->path().extension() == ".json" && !generated.contains(path))
            others.insert(path);
    }
    for (const std::string& path : others)
        fmt::print(stderr, "warning: {} is not made by these sources (left as it is)\n", path);
}
} // namespace

int main(int i_Argc, char** i_Argv)
{
    if (i_Argc != 3)
    {
        fmt::print(stderr,
                   "Usage: lumo_spritegen SOURCE_FOLDER ASSETS_FOLDER\n\n"
                   "Paints every sprite of the *.json sources in SOURCE_FOLDER onto one atlas and writes\n"
                   "{} and sprites/<name>.json below ASSETS_FOLDER.\n",
                   Lumo::Tools::SpriteGenerator::k_AtlasPath);
        return 2;
    }
    const std::filesystem::path sources(i_Argv[1]);
    const std::filesystem::path assets(i_Argv[2]);
    const Lumo::Tools::GenerationResult result = Lumo::Tools::SpriteGenerator::Generate(sources);
    for (const Lumo::Tools::SourceProblem& problem : result.Problems)
        fmt::print(stderr, "{}\n", problem.Text());
    if (!result.Problems.empty())
    {
        fmt::print(stderr, "{} problem(s); nothing was written.\n", result.Problems.size());
        return 1;
    }
    std::string problem;
    if (!Lumo::Tools::SpriteGenerator::Write(assets, result.Files, problem))
    {
        fmt::print(stderr, "{}\n", problem);
        return 1;
    }
    WarnAboutOthers(assets, result);
    fmt::print("{} sprites on a {}x{} atlas written below {}\n", result.SpriteCount, result.AtlasWidth,
               result.AtlasHeight, assets.string());
    return 0;
}
