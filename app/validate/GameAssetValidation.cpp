#include "app/validate/GameAssetValidation.h"

#include "app/validate/LevelOverlaps.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/gl/PngFile.h"
#include "game/managers/LevelPlayability.h"

#include <string>
#include <utility>
#include <vector>

namespace Lumo::App::Sim
{

namespace
{
// A level that loads must also be playable (a player, a path with a control point, enemies that the
// path wakes), and nothing it places may stand inside something else.
void CheckLevelPlayable(const std::string& i_Path, const Engine::Template& i_Loaded,
                        std::vector<Engine::AssetProblem>& io_Problems)
{
    const Engine::GameObject* const root = i_Loaded.Root();
    if (!i_Path.starts_with("levels/") || root == nullptr)
        return;
    for (std::string& problem : Game::Managers::LevelPlayabilityProblems(*root))
        io_Problems.push_back({i_Path, "$", "the level cannot be played: " + std::move(problem)});
    for (const LevelOverlap& overlap : FindLevelOverlaps(*root))
        io_Problems.push_back({i_Path, overlap.FirstJsonPath, DescribeOverlap(overlap)});
}

// Pictures are no asset kind of their own (materials and the interface name them by path), so each
// one is decoded here, as the renderer would.
void DecodePictures(const std::filesystem::path& i_Folder, Engine::AssetValidation& io_Validation)
{
    std::vector<std::string> others;
    for (std::string& path : io_Validation.NotChecked)
    {
        if (!path.ends_with(".png"))
        {
            others.push_back(std::move(path));
            continue;
        }
        ++io_Validation.Checked;
        std::string problem;
        if (!Engine::PngFile::Read(i_Folder / path, problem))
            io_Validation.Problems.push_back({path, "$", "the picture cannot be decoded: " + problem});
    }
    io_Validation.NotChecked = std::move(others);
}
} // namespace

Engine::AssetValidation ValidateGameAssets(const std::filesystem::path& i_Folder)
{
    Engine::AssetValidation validation = Engine::ValidateAssets(i_Folder, CheckLevelPlayable);
    DecodePictures(i_Folder, validation);
    if (validation.Checked == 0)
        validation.Problems.push_back({".", "$",
                                       "expected assets (templates, scenes, levels, configuration), but the "
                                       "folder holds none; give the game's assets folder"});
    return validation;
}

} // namespace Lumo::App::Sim
