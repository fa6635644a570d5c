/*
 * Creates a uniquely named folder and ties its removal to one owner. Create returns the object by
 * value, and moving it hands over the duty to delete.
 */
#include "app/cli/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <system_error>
#include <utility>

namespace Lumo::App::Sim
{

std::optional<TemporaryFolder> TemporaryFolder::Create(const std::string_view i_Prefix,
                                                       std::string& o_Problem)
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
    {
        o_Problem = fmt::format("there is no temporary folder: {}.", error.message());
        return std::nullopt;
    }
    std::string pattern = (base / fmt::format("{}-XXXXXX", i_Prefix)).string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr)
    {
        o_Problem =
            fmt::format("cannot create a temporary folder from '{}': {}.", pattern, std::strerror(errno));
        return std::nullopt;
    }
    return TemporaryFolder(std::filesystem::path(pattern));
}

// Emptying the source path matters: the destructor skips an empty path, so the moved-from object
// does not delete the folder its new owner uses.
TemporaryFolder::TemporaryFolder(TemporaryFolder&& i_Other) noexcept
    : m_Path(std::exchange(i_Other.m_Path, {}))
{
}

TemporaryFolder::~TemporaryFolder()
{
    if (m_Path.empty())
        return;
    std::error_code error;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_Path, error);
}

} // namespace Lumo::App::Sim
