/*
 * Moves a damaged database and its side files to a free, time-stamped name. The name is settled
 * first, then the main file is renamed, then the side files follow, and last the index is deleted.
 * Failed renames throw, while failed deletions are ignored. The files must not be in use by an
 * open connection, and the free name is only checked, not reserved.
 */
#include "engine/prefs/DamagedFileMover.h"

#include <array>
#include <ctime>
#include <fmt/format.h>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Lumo::Engine
{

namespace
{
// The side files SQLite keeps next to a database, by the suffix it appends to the file name.
constexpr std::array<std::string_view, 2> s_MovedSideFiles = {"-wal", "-journal"};
// Kept apart from the moved suffixes because it is deleted: SQLite can rebuild it from the log.
constexpr std::string_view s_IndexSideFile = "-shm";

std::string Timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    // strftime answers the length without the terminator, or 0 if the text does not fit, so the
    // string never takes in the unused rest of the buffer.
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), length);
}

std::filesystem::path WithSuffix(const std::filesystem::path& i_File, std::string_view i_Suffix)
{
    std::filesystem::path result = i_File;
    result += i_Suffix;
    return result;
}

// symlink_status does not follow links, so even a dangling link counts as taken; a rename would
// replace it. The side file names are checked as well, because they are rename targets too.
bool IsTaken(const std::filesystem::path& i_Aside)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(i_Aside, error)))
        return true;
    for (const std::string_view suffix : s_MovedSideFiles)
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(i_Aside, suffix), error)))
            return true;
    return false;
}

void Move(const std::filesystem::path& i_From, const std::filesystem::path& i_To)
{
    std::error_code error;
    std::filesystem::rename(i_From, i_To, error);
    if (error)
        throw std::runtime_error(
            fmt::format("Cannot move the damaged preferences file '{}' aside to '{}': {}.", i_From.string(),
                        i_To.string(), error.message()));
}
} // namespace

std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& i_File)
{
    const std::filesystem::path base = WithSuffix(i_File, ".damaged-" + Timestamp());
    std::filesystem::path aside = base;
    // Each number is added to base, not to the previous try, so the names run base, base-2, base-3
    // rather than base-2-3.
    for (int attempt = 2; IsTaken(aside); ++attempt)
        aside = WithSuffix(base, fmt::format("-{}", attempt));

    // Goes first: if this throws, the side files still lie beside the database they belong to.
    Move(i_File, aside);
    for (const std::string_view suffix : s_MovedSideFiles)
    {
        const std::filesystem::path sideFile = WithSuffix(i_File, suffix);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(sideFile, error)))
            continue;
        // An empty log is what opening the damaged file created; it holds nothing to keep.
        if (std::filesystem::file_size(sideFile, error) == 0 && !error)
            std::filesystem::remove(sideFile, error);
        else
            Move(sideFile, WithSuffix(aside, suffix));
    }
    std::error_code error;
    std::filesystem::remove(WithSuffix(i_File, s_IndexSideFile), error);
    return aside;
}

} // namespace Lumo::Engine
