/*
 * Checks a target path, writes the picture to a sibling file and renames that file into place.
 * WriteScreenshot repeats the check a caller may have made earlier, since the folder can change in
 * between. The filesystem calls that take an error_code report failure through it, and the code
 * turns that into a sentence.
 */
#include "engine/platform/desktop/ScreenshotFile.h"

#include <fmt/format.h>
#include <system_error>
#include <unistd.h>

namespace Lumo::Engine
{

namespace fs = std::filesystem;

namespace
{
// A bare name such as "shot.png" has an empty parent path, which is no directory to the
// filesystem, so it becomes ".".
fs::path FolderOf(const fs::path& i_File)
{
    const fs::path folder = i_File.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}
} // namespace

std::optional<std::string> ProblemWritingTo(const fs::path& i_File)
{
    std::error_code error;
    if (i_File.filename().empty() || fs::is_directory(i_File, error))
        return fmt::format("'{}' is a folder, not a file name.", i_File.string());
    const fs::path folder = FolderOf(i_File);
    if (!fs::is_directory(folder, error))
        return fmt::format("cannot write '{}': the folder '{}' does not exist.", i_File.string(),
                           folder.string());
    if (::access(folder.c_str(), W_OK) != 0)
        return fmt::format("cannot write '{}': the folder '{}' is not writable.", i_File.string(),
                           folder.string());
    return std::nullopt;
}

bool WriteScreenshot(const fs::path& i_File, const RgbaImage& i_Image, std::string& o_Problem)
{
    if (std::optional<std::string> problem = ProblemWritingTo(i_File))
    {
        o_Problem = std::move(*problem);
        return false;
    }
    // With process id 42, "shot.png" is first written as "shot.png.42.part", so two processes
    // saving to one target do not share a temporary file.
    fs::path temporary = i_File;
    temporary += fmt::format(".{}.part", ::getpid());
    std::string problem;
    std::error_code error;
    if (!PngFile::Write(temporary, i_Image, problem))
    {
        fs::remove(temporary, error);
        o_Problem = fmt::format("cannot write '{}': {}.", i_File.string(), problem);
        return false;
    }
    fs::rename(temporary, i_File, error);
    if (error)
    {
        // The message is built before the removal, which reuses error and would overwrite the
        // reason.
        o_Problem = fmt::format("cannot write '{}': {}.", i_File.string(), error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace Lumo::Engine
