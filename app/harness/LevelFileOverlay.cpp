/*
 * Builds a temporary folder that looks like the assets folder with one more level in it. Create
 * makes real directories for levels and levels/external, links the remaining entries at the top
 * and inside levels, and links the level file last. A step that fails returns nothing with the
 * problem, and the half-built folder goes with the local overlay.
 */
#include "app/harness/LevelFileOverlay.h"

#include <fmt/format.h>
#include <system_error>
#include <utility>

namespace Lumo::App::Sim
{

namespace fs = std::filesystem;

namespace
{
constexpr std::string_view k_LevelsFolder = "levels";
constexpr std::string_view k_ExternalFolder = "external";

// Links every entry of i_From into i_To, except the one named i_Skip.
bool LinkEntries(const fs::path& i_From, const fs::path& i_To, std::string_view i_Skip,
                 std::string& o_Problem)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(i_From, error))
    {
        if (entry.path().filename() == i_Skip)
            continue;
        // The target is made absolute because a relative one would be resolved from the folder the
        // link lies in, not from the working directory.
        fs::create_symlink(fs::absolute(entry.path()), i_To / entry.path().filename(), error);
        if (error)
        {
            o_Problem = fmt::format("cannot mirror '{}' for the level file: {}.", entry.path().string(),
                                    error.message());
            return false;
        }
    }
    // Still set here only if the folder could not be opened: the iterator then equals the end, and
    // the loop body never ran.
    if (error)
    {
        o_Problem = fmt::format("cannot read the assets folder '{}': {}.", i_From.string(), error.message());
        return false;
    }
    return true;
}
} // namespace

std::optional<LevelFileOverlay> LevelFileOverlay::Create(const fs::path& i_AssetsFolder,
                                                         const fs::path& i_LevelFile, std::string& o_Problem)
{
    std::error_code error;
    if (!fs::is_regular_file(i_LevelFile, error))
    {
        o_Problem = fmt::format("there is no level file at '{}'.", i_LevelFile.string());
        return std::nullopt;
    }
    std::optional<TemporaryFolder> temporary = TemporaryFolder::Create("lumo-sim-assets", o_Problem);
    if (!temporary)
        return std::nullopt;
    // Only the file name is kept: maps/test.json becomes levels/external/test.json. The same
    // string later places the link, so the asset path and the link cannot differ.
    LevelFileOverlay overlay(std::move(*temporary), fmt::format("{}/{}/{}", k_LevelsFolder, k_ExternalFolder,
                                                                i_LevelFile.filename().string()));
    const fs::path& folder = overlay.Folder();
    const fs::path levels = folder / k_LevelsFolder;
    fs::create_directories(levels / k_ExternalFolder, error);
    if (error)
    {
        o_Problem = fmt::format("cannot create '{}': {}.", levels.string(), error.message());
        return std::nullopt;
    }
    // The levels folder is left out because it has to be a real directory here: through a link,
    // the new level would be created inside the assets folder itself. The next call leaves out
    // external for the same reason, so entries the assets folder has there do not show in the
    // overlay.
    if (!LinkEntries(i_AssetsFolder, folder, k_LevelsFolder, o_Problem))
        return std::nullopt;
    // Assets without a levels folder are accepted; the overlay then holds just the external level
    // there.
    if (fs::is_directory(i_AssetsFolder / k_LevelsFolder, error) &&
        !LinkEntries(i_AssetsFolder / k_LevelsFolder, levels, k_ExternalFolder, o_Problem))
        return std::nullopt;
    fs::create_symlink(fs::absolute(i_LevelFile), folder / overlay.m_LevelAssetPath, error);
    if (error)
    {
        o_Problem = fmt::format("cannot use the level file '{}': {}.", i_LevelFile.string(), error.message());
        return std::nullopt;
    }
    return overlay;
}

LevelFileOverlay::LevelFileOverlay(TemporaryFolder i_Folder, std::string i_LevelAssetPath)
    : m_Folder(std::move(i_Folder)), m_LevelAssetPath(std::move(i_LevelAssetPath))
{
}

} // namespace Lumo::App::Sim
