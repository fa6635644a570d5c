// `lumo validate`: loads every asset of the game (or of a designer's folder) and every reference
// between them, and lists each problem with its file, JSON path and what was expected.

#include "app/Command.h"
#include "app/validate/GameAssetValidation.h"
#include "game/GameTypes.h"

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
    "path with a control point, no enemy that the path never wakes, and no two\n"
    "objects placed inside each other (an enemy in a barrel, a gem in a wall: both\n"
    "object paths are named). A folder with no assets at all is a problem too.\n"
    "Exits with 1 when there is any problem, 0 when there is none.\n";

namespace
{
// Returns the folder to check, or nothing with the reason in o_Problem. Both spellings are taken:
// `--assets DIR` uses two arguments and `--assets=DIR` one.
std::optional<std::string> ParseAssetsFolder(Arguments i_Arguments, std::string& o_Problem)
{
    std::optional<std::string> folder;
    for (std::size_t i = 0; i < i_Arguments.size(); ++i)
    {
        const std::string_view argument = i_Arguments[i];
        std::string_view value;
        if (argument == "--assets")
        {
            // With `--assets` as the last argument there is no value to read, so this test has to
            // come before the index moves on.
            if (i + 1 == i_Arguments.size())
            {
                o_Problem = "--assets needs a folder.";
                return std::nullopt;
            }
            // The increment consumes the value too, so the loop does not look at the folder's name
            // as an option of its own.
            value = i_Arguments[++i];
        }
        else if (argument.starts_with("--assets="))
            value = argument.substr(9);
        else
        {
            o_Problem = fmt::format("'{}' is not an option of validate.", argument);
            return std::nullopt;
        }
        // A second folder is refused rather than replacing the first: `--assets a --assets=b`
        // stops here on its second round.
        if (folder)
        {
            o_Problem = "--assets is given twice.";
            return std::nullopt;
        }
        // Catches `--assets=` with nothing after it, and an empty argument following `--assets`.
        if (value.empty())
        {
            o_Problem = "--assets needs a folder.";
            return std::nullopt;
        }
        folder = std::string(value);
    }
    return folder ? folder : std::string("assets");
}
} // namespace

ExitCode RunValidateCommand(Arguments i_Arguments)
{
    std::string problem;
    const std::optional<std::string> folder = ParseAssetsFolder(i_Arguments, problem);
    if (!folder)
        return BadCommandLine("validate", problem);
    std::error_code error;
    // With the error code passed in, a path that cannot be examined makes the test false instead
    // of throwing, so it ends as a bad command line as a missing folder does.
    if (!std::filesystem::is_directory(*folder, error))
        return BadCommandLine("validate", fmt::format("there is no assets folder at '{}'.", *folder));

    Game::RegisterGameTypes();
    const Engine::AssetValidation validation = Sim::ValidateGameAssets(*folder);
    for (const Engine::AssetProblem& found : validation.Problems)
        fmt::print("{}\n", found.ToString());
    const std::size_t count = validation.Problems.size();
    // The summary line stays open until the full stop below. With 1 problem in 12 files it reads
    // "1 problem in 12 checked files of 'assets'", and with none in one file "No problems in 1
    // checked file of 'assets'".
    fmt::print("{} {} in {} checked file{} of '{}'", count == 0 ? "No" : std::to_string(count),
               count == 1 ? "problem" : "problems", validation.Checked, validation.Checked == 1 ? "" : "s",
               *folder);
    if (!validation.NotChecked.empty())
        fmt::print(" ({} file{} of no registered kind not checked)", validation.NotChecked.size(),
                   validation.NotChecked.size() == 1 ? "" : "s");
    fmt::print(".\n");
    // Files that were not checked are mentioned in the summary but do not change the exit code.
    return count == 0 ? ExitCode::Success : ExitCode::JobFailed;
}

} // namespace Lumo::App
