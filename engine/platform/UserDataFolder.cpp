#include "engine/platform/UserDataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Lumo::Engine
{

namespace
{
// An unset, empty or relative variable does not count: a relative data folder would follow the
// current directory around, which is never what the player's data wants.
std::filesystem::path AbsolutePathFromEnvironment(const char* i_Name)
{
    const char* value = std::getenv(i_Name);
    if (value == nullptr)
        return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}
} // namespace

std::filesystem::path DefaultUserDataFolder()
{
    if (std::filesystem::path dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / "lumo";
    if (std::filesystem::path home = AbsolutePathFromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "lumo";
    throw std::runtime_error(
        "Cannot find the user data folder because neither XDG_DATA_HOME nor HOME is set to "
        "an absolute path.");
}

} // namespace Lumo::Engine
