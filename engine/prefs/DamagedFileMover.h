#pragma once
// Keeps a damaged preferences file for inspection rather than overwriting it: the store moves it
// out of the way before it starts a fresh file under the same name.

#include <filesystem>

namespace Lumo::Engine
{

// Renames the file to "<file>.damaged-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ... added when that
// name is taken, so an earlier damaged file is never replaced) and answers the new path. Its
// write-ahead log and rollback journal move along under the new name, so that neither is replayed
// onto the fresh file (empty ones are removed); its shared-memory index, which only caches the log,
// is removed. Throws
// std::runtime_error naming both paths when a move fails.
std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& i_File);

} // namespace Lumo::Engine
