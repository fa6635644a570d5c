#pragma once
// Confirms that a preferences file is damaged before anything moves it aside. A live connection
// reports "corrupt" also when the file is sound but its side files disagree with it (a write-ahead
// log deleted under a running game, an index left by a killed process, a short read), so the verdict
// comes from the main file's bytes alone, checked in memory where no side file can reach them.
// PreferencesStore calls it when opening met a damage suspicion.

#include <filesystem>
#include <optional>
#include <string>

namespace Lumo::Engine
{

// Why the main file alone is damaged (not a database, corrupt, another shape); nothing when it is
// sound. Throws std::runtime_error when the file cannot be read (or is too large to check).
std::optional<std::string> DamageOfMainFile(const std::filesystem::path& i_File);

} // namespace Lumo::Engine
