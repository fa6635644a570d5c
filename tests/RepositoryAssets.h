#pragma once
// The game's own assets folder in the source tree, for tests and fuzz targets that check or play the
// shipped content. It is found from the program's own place (every test and fuzz program is built
// under build/PRESET/ of the tree), so it holds whatever folder the program is started from; the
// compiler's idea of this file's path is no guide, since the build cache may make it relative.

#include <filesystem>
#include <system_error>

namespace Lumo::Testing
{

inline const std::filesystem::path& RepositoryAssets()
{
    static const std::filesystem::path s_Path = []
    {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        for (std::filesystem::path folder = program.parent_path(); !error && folder.has_relative_path();
             folder = folder.parent_path())
            if (std::filesystem::exists(folder / "assets" / "scenes" / "main.json", error))
                return folder / "assets";
        return std::filesystem::absolute(
            std::filesystem::path(__FILE__).parent_path().parent_path() / "assets", error);
    }();
    return s_Path;
}

} // namespace Lumo::Testing
