#pragma once
// Lets a run play a level template kept outside the assets folder. The asset database reads one
// folder and refuses paths that leave it, so the overlay is a temporary folder that mirrors the
// assets folder through symbolic links and adds the outside file as levels/external/<name>:
// the level still names the game's templates by their usual paths. The folder is removed when
// the overlay ends (the linked files are never touched).

#include "app/cli/TemporaryFolder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Lumo::App::Sim
{

class LevelFileOverlay
{
public:
    // Nothing (with o_Problem) when the file or the folder cannot be used.
    static std::optional<LevelFileOverlay> Create(const std::filesystem::path& i_AssetsFolder,
                                                  const std::filesystem::path& i_LevelFile,
                                                  std::string& o_Problem);

    const std::filesystem::path& Folder() const { return m_Folder.Path(); }
    // The level's path as the asset database names it.
    const std::string& LevelAssetPath() const { return m_LevelAssetPath; }

private:
    LevelFileOverlay(TemporaryFolder i_Folder, std::string i_LevelAssetPath);

    TemporaryFolder m_Folder;
    std::string m_LevelAssetPath;
};

} // namespace Lumo::App::Sim
