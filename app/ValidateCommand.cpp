// `lumo validate`: loads every asset of the game (or of a designer's folder) and every reference
// between them, and lists each problem with its file, JSON path and what was expected.

#include "app/Command.h"
#include "engine/assets/AssetValidator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/gl/PngFile.h"
#include "game/GameTypes.h"
#include "game/managers/LevelPlayability.h"

#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <system_error>

namespace Lumo::App
{

const std::string_view ValidateUsage =
    "Usage: lumo validate [--assets DIR]\n\n"
    "Loads every asset in DIR (default: the folder 'assets' in the current folder):\n"
    "templates, scenes, levels, configuration assets and everything they refer to,\n"
    "as the game would. Prints one line per problem - the file (relative to DIR),\n"
    "the JSON path in it and what was expected - then the number of problems.\n"
    "Pictures are decoded, and every level is checked to be playable: a player, a\n"
    "path with a control point, and no enemy that the path never wakes. A folder\n"
    "with no assets at all is a problem too.\n"
    "Exits with 1 when there is any problem, 0 when there is none.\n";

namespace
{
std::optional<std::string> ParseAssetsFolder(Arguments i_Arguments, std::string& o_Problem)
{
    std::optional<std::string> folder;
    for (std::size_t i = 0; i < i_Arguments.size(); ++i)
    {
        const std::string_view argument = i_Arguments[i];
        std::string_view value;
        if (argument == "--assets")
        {
            if (i + 1 == i_Arguments.size())
            {
                o_Problem = "--assets needs a folder.";
                return std::nullopt;
            }
            value = i_Arguments[++i];
        }
        else if (argument.starts_with("--assets="))
            value = argument.substr(9);
        else
        {
            o_Problem = fmt::format("'{}' is not an option of validate.", argument);
            return std::nullopt;
        }
        if (folder)
        {
            o_Problem = "--assets is given twice.";
            return std::nullopt;
        }
        if (value.empty())
        {
            o_Problem = "--assets needs a folder.";
            return std::nullopt;
        }
        folder = std::string(value);
    }
    return folder ? folder : std::string("assets");
}
// A level that loads must also be playable: a player, a path with a control point, enemies that the
// path wakes.
void CheckLevelPlayable(const std::string& i_Path, const Engine::Template& i_Loaded,
                        std::vector<Engine::AssetProblem>& io_Problems)
{
    const Engine::GameObject* const root = i_Loaded.Root();
    if (!i_Path.starts_with("levels/") || root == nullptr)
        return;
    for (std::string& problem : Game::Managers::LevelPlayabilityProblems(*root))
        io_Problems.push_back({i_Path, "$", "the level cannot be played: " + std::move(problem)});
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

ExitCode RunValidateCommand(Arguments i_Arguments)
{
    std::string problem;
    const std::optional<std::string> folder = ParseAssetsFolder(i_Arguments, problem);
    if (!folder)
        return BadCommandLine("validate", problem);
    std::error_code error;
    if (!std::filesystem::is_directory(*folder, error))
        return BadCommandLine("validate", fmt::format("there is no assets folder at '{}'.", *folder));

    Game::RegisterGameTypes();
    Engine::AssetValidation validation = Engine::ValidateAssets(*folder, CheckLevelPlayable);
    DecodePictures(*folder, validation);
    if (validation.Checked == 0)
        validation.Problems.push_back({".", "$",
                                       "expected assets (templates, scenes, levels, configuration), but the "
                                       "folder holds none; give the game's assets folder"});
    for (const Engine::AssetProblem& found : validation.Problems)
        fmt::print("{}\n", found.ToString());
    const std::size_t count = validation.Problems.size();
    fmt::print("{} {} in {} checked file{} of '{}'", count == 0 ? "No" : std::to_string(count),
               count == 1 ? "problem" : "problems", validation.Checked, validation.Checked == 1 ? "" : "s",
               *folder);
    if (!validation.NotChecked.empty())
        fmt::print(" ({} file{} of no registered kind not checked)", validation.NotChecked.size(),
                   validation.NotChecked.size() == 1 ? "" : "s");
    fmt::print(".\n");
    return count == 0 ? ExitCode::Success : ExitCode::JobFailed;
}

} // namespace Lumo::App
