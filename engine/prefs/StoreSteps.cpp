/*
 * Runs the SQLite calls that open and check a preferences file, and turns their result codes into
 * exceptions. Prepare, Execute and QueryText pass each code through CheckStep, which throws
 * DamagedFile for suspect contents and std::runtime_error for other failures. CheckStoreContents
 * builds on them and also throws DamagedFile for findings that SQLite returns as ordinary rows.
 * DamagedFile does not derive from std::exception, so callers need a separate catch for it.
 */
#include "engine/prefs/StoreSteps.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Lumo::Engine::PrefsSteps
{

namespace
{
bool IsDamage(int i_ResultCode)
{
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779 (3 * 256
    // + 11), and 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = i_ResultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// What went wrong, in the player's words where SQLite's own are cryptic.
std::string FailureText(sqlite3* i_Database, int i_ResultCode)
{
    switch (i_ResultCode & 0xff)
    {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program is using it right now; try again in a moment";
    case SQLITE_READONLY:
        return "it cannot be written (the file or its folder is read-only)";
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_CANTOPEN:
        return "it cannot be opened (check that the folder exists and may be read and written)";
    case SQLITE_IOERR:
        return fmt::format("the disk reported an error while reading or writing it ({})",
                           sqlite3_errmsg(i_Database));
    default:
        return sqlite3_errmsg(i_Database);
    }
}

// The first problem of an integrity check's report, which lists one per line after a heading, so
// that the warning stays one line.
std::string FirstProblem(std::string_view i_Report)
{
    std::size_t start = 0;
    while (start < i_Report.size())
    {
        // The last line may lack a newline: min then turns npos into the report's size, and start
        // moves past the end, which stops the loop.
        const std::size_t end = std::min(i_Report.find('\n', start), i_Report.size());
        const std::string_view line = i_Report.substr(start, end - start);
        if (!line.empty() && !line.starts_with("***"))
            return std::string(line);
        start = end + 1;
    }
    return "the integrity check failed";
}
} // namespace

std::string PathText(const std::filesystem::path& i_Path)
{
    return i_Path.string();
}

void CheckStep(sqlite3* i_Database, int i_ResultCode, const std::filesystem::path& i_File)
{
    if (i_ResultCode == SQLITE_OK || i_ResultCode == SQLITE_ROW || i_ResultCode == SQLITE_DONE)
        return;
    // The message is copied into the exception, because unwinding may close the connection that
    // owns the text.
    if (IsDamage(i_ResultCode))
        throw DamagedFile{sqlite3_errmsg(i_Database)};
    throw std::runtime_error(fmt::format("Cannot use the preferences file '{}': {}.", PathText(i_File),
                                         FailureText(i_Database, i_ResultCode)));
}

Statement Prepare(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File)
{
    sqlite3_stmt* statement = nullptr;
    const int resultCode = sqlite3_prepare_v3(i_Database, i_Sql.data(), static_cast<int>(i_Sql.size()),
                                              SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement owned(statement);
    CheckStep(i_Database, resultCode, i_File);
    return owned;
}

void Execute(sqlite3* i_Database, const char* i_Sql, const std::filesystem::path& i_File)
{
    CheckStep(i_Database, sqlite3_exec(i_Database, i_Sql, nullptr, nullptr, nullptr), i_File);
}

std::string ColumnText(sqlite3_stmt* i_Statement, int i_Column)
{
    // The text is fetched before its length: this call may convert the value to UTF-8, and
    // sqlite3_column_bytes then counts the converted bytes. An SQL NULL gives a null pointer and
    // reads as empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(i_Statement, i_Column));
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(i_Statement, i_Column)));
}

std::string QueryText(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File)
{
    const Statement query = Prepare(i_Database, i_Sql, i_File);
    CheckStep(i_Database, sqlite3_step(query.get()), i_File);
    return ColumnText(query.get(), 0);
}

void CheckStoreContents(sqlite3* i_Database, const std::filesystem::path& i_File)
{
    if (const std::string verdict = QueryText(i_Database, "PRAGMA quick_check", i_File); verdict != "ok")
        throw DamagedFile{FirstProblem(verdict)};

    // count() skips NULL, and a name that differs gives 0 OR NULL, which is NULL. A schema holding
    // just a table "other" thus yields 1 and 0, and is refused below.
    const Statement objects =
        Prepare(i_Database, "SELECT count(*), count(name = 'prefs' OR NULL) FROM sqlite_schema", i_File);
    CheckStep(i_Database, sqlite3_step(objects.get()), i_File);
    const sqlite3_int64 objectCount = sqlite3_column_int64(objects.get(), 0);
    const sqlite3_int64 tableCount = sqlite3_column_int64(objects.get(), 1);
    if (objectCount == 0)
        return;
    if (tableCount == 0)
        throw DamagedFile{"the file holds no preferences table"};

    // pk is the column's position within the primary key, counted from 1, or 0 outside it. Sorting
    // by cid makes column order part of the comparison; declared types are not compared.
    const Statement columns =
        Prepare(i_Database, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", i_File);
    std::vector<std::pair<std::string, sqlite3_int64>> shape;
    int resultCode = SQLITE_ROW;
    while ((resultCode = sqlite3_step(columns.get())) == SQLITE_ROW)
        shape.emplace_back(ColumnText(columns.get(), 0), sqlite3_column_int64(columns.get(), 1));
    // The loop also ends on an error, which must throw here before a partly read shape is
    // compared.
    CheckStep(i_Database, resultCode, i_File);
    const std::vector<std::pair<std::string, sqlite3_int64>> expected{{"key", 1}, {"value", 0}};
    if (shape != expected)
        throw DamagedFile{"the preferences table has another shape"};
}

} // namespace Lumo::Engine::PrefsSteps
