#pragma once
// The game's own assets folder in the source tree, for tests that check or play the shipped content.

#include <filesystem>

namespace Lumo::Testing
{

inline const std::filesystem::path& RepositoryAssets()
{
    static const std::filesystem::path s_Path =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
    return s_Path;
}

} // namespace Lumo::Testing
