/*
 * Builds the path once, on the first call, from the LUMO_REPOSITORY_ROOT macro.
 */
#include "tests/RepositoryAssets.h"

namespace Lumo::Testing
{

const std::filesystem::path& RepositoryRoot()
{
    static const std::filesystem::path s_Root = LUMO_REPOSITORY_ROOT;
    return s_Root;
}

} // namespace Lumo::Testing
