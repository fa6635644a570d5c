#pragma once
// Where the repository's own files are, for tests and fuzz replays that read them. The root is
// compiled into tests/RepositoryRoot.cpp alone as an absolute path, so it holds from any working
// folder and whatever paths the compiler (or ccache's base folder) gave the other units.

#include <filesystem>

namespace Lumo::Testing
{

const std::filesystem::path& RepositoryRoot();

inline std::filesystem::path RepositoryAssets()
{
    return RepositoryRoot() / "assets";
}

} // namespace Lumo::Testing
