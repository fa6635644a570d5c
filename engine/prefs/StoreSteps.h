#pragma once
// The SQLite steps the preferences store opens and checks its file with, shared by the store and
// by the check of the main file alone (StoreFileCheck). Internal to engine/prefs.

#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace Lumo::Engine::PrefsSteps
{

struct DatabaseCloser
{
    // The last connection to close checkpoints the write-ahead log into the file and deletes it.
    void operator()(sqlite3* i_Database) const { sqlite3_close_v2(i_Database); }
};
struct StatementFinalizer
{
    void operator()(sqlite3_stmt* i_Statement) const { sqlite3_finalize(i_Statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLite reported the file's contents as not a database or corrupt; the text says why. It is only a
// suspicion until the main file alone confirms it (StoreFileCheck).
struct DamagedFile
{
    std::string Reason;
};

std::string PathText(const std::filesystem::path& i_Path);

// Turns a failed SQLite call into a damage suspicion (not a database, corrupt) or a hard failure
// (std::runtime_error: busy, locked, read-only, I/O, ...).
void CheckStep(sqlite3* i_Database, int i_ResultCode, const std::filesystem::path& i_File);
Statement Prepare(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File);
void Execute(sqlite3* i_Database, const char* i_Sql, const std::filesystem::path& i_File);
std::string ColumnText(sqlite3_stmt* i_Statement, int i_Column);
// The first column of a statement's first row, as text.
std::string QueryText(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File);

// Throws DamagedFile when the connection's file fails SQLite's quick check or holds anything else
// than the store's one table; an empty file passes (it is a new store).
void CheckStoreContents(sqlite3* i_Database, const std::filesystem::path& i_File);

} // namespace Lumo::Engine::PrefsSteps
