/*
 * Maps a template file to its path relative to the assets folder, and replaces a file's content by
 * way of a side file. Both functions report failure through o_Problem.
 */
#include "app/tool/TemplateFile.h"

#include <fmt/format.h>
#include <fstream>
#include <system_error>

namespace Lumo::App::Tool
{

namespace fs = std::filesystem;

std::optional<std::string> AssetPathOf(const fs::path& i_AssetsFolder, const fs::path& i_File,
                                       std::string& o_Problem)
{
    std::error_code error;
    if (!fs::is_regular_file(i_File, error))
    {
        o_Problem = fmt::format("'{}' is not a readable file.", i_File.string());
        return std::nullopt;
    }
    // Both paths are resolved first, so links and ".." parts cannot distort the comparison. With
    // the folder /p/assets, /p/assets/a/b.json gives "a/b.json", while /p/x.json gives "../x.json"
    // and is refused.
    const fs::path folder = fs::weakly_canonical(i_AssetsFolder, error);
    const fs::path file = error ? fs::path() : fs::weakly_canonical(i_File, error);
    const fs::path relative = error ? fs::path() : file.lexically_relative(folder);
    if (error || relative.empty() || *relative.begin() == "..")
    {
        o_Problem = fmt::format("'{}' is not inside the assets folder '{}' (give --assets DIR).",
                                i_File.string(), i_AssetsFolder.string());
        return std::nullopt;
    }
    return relative.generic_string();
}

bool ReplaceFile(const fs::path& i_File, const std::string& i_Text, std::string& o_Problem)
{
    fs::path side = i_File;
    side += ".building";
    {
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        out << i_Text;
        // Closing flushes the buffer, so a late write error, such as a full disk, shows in the
        // check below.
        out.close();
        if (!out)
        {
            std::error_code ignored;
            fs::remove(side, ignored);
            o_Problem = fmt::format("'{}' cannot be written.", i_File.string());
            return false;
        }
    }
    std::error_code error;
    fs::rename(side, i_File, error);
    if (error)
    {
        // A second error code keeps the rename's own error for the message.
        std::error_code ignored;
        fs::remove(side, ignored);
        o_Problem = fmt::format("'{}' cannot be replaced: {}.", i_File.string(), error.message());
        return false;
    }
    return true;
}

} // namespace Lumo::App::Tool
