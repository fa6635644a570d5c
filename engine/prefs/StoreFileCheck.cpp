#include "engine/prefs/StoreFileCheck.h"

#include "engine/core/FileReading.h"
#include "engine/prefs/StoreSteps.h"

#include <cstring>
#include <fmt/format.h>
#include <stdexcept>

namespace Lumo::Engine
{

namespace
{
// Bytes 18 and 19 of the header: the file format versions, 2 for a write-ahead-log database. The
// copy says 1 (rollback journal), so that SQLite reads the copy itself instead of looking for a log.
constexpr std::size_t s_WriteVersionOffset = 18;
constexpr std::size_t s_ReadVersionOffset = 19;

void UseRollbackJournalFormat(std::string& io_Bytes)
{
    if (io_Bytes.size() <= s_ReadVersionOffset ||
        !io_Bytes.starts_with(std::string_view("SQLite format 3\0", 16)))
        return;
    for (const std::size_t offset : {s_WriteVersionOffset, s_ReadVersionOffset})
        if (io_Bytes[offset] == 2)
            io_Bytes[offset] = 1;
}
} // namespace

std::optional<std::string> DamageOfMainFile(const std::filesystem::path& i_File)
{
    std::string problem;
    std::optional<std::string> bytes = ReadFileLimited(i_File, problem);
    if (!bytes)
        throw std::runtime_error(fmt::format("Cannot check the preferences file '{}': {}.",
                                             PrefsSteps::PathText(i_File), problem));
    if (bytes->empty())
        return std::nullopt;
    UseRollbackJournalFormat(*bytes);

    sqlite3* connection = nullptr;
    sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const PrefsSteps::Database memory(connection);
    if (connection == nullptr)
        throw std::runtime_error("Cannot check the preferences file: out of memory.");
    sqlite3_extended_result_codes(connection, 1);
    auto* const copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes->size()));
    if (copy == nullptr)
        throw std::runtime_error("Cannot check the preferences file: out of memory.");
    std::memcpy(copy, bytes->data(), bytes->size());
    const auto size = static_cast<sqlite3_int64>(bytes->size());
    // SQLite owns the copy from here on, also when the call fails.
    const int resultCode = sqlite3_deserialize(connection, "main", copy, size, size,
                                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    try
    {
        PrefsSteps::CheckStep(connection, resultCode, i_File);
        PrefsSteps::CheckStoreContents(connection, i_File);
    }
    catch (const PrefsSteps::DamagedFile& damage)
    {
        return damage.Reason;
    }
    catch (const std::runtime_error&)
    {
        // Only memory is involved here: whatever else fails, the bytes do not make a database.
        return std::string(sqlite3_errmsg(connection));
    }
    return std::nullopt;
}

} // namespace Lumo::Engine
