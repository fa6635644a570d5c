#include "engine/prefs/PreferencesStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/DamagedFileMover.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace Lumo::Engine
{

namespace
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

struct KeyHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view i_Key) const { return std::hash<std::string_view>{}(i_Key); }
};
using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

// How long a write waits for another process (the `lumo prefs` tool) that holds the write lock.
constexpr int BusyTimeoutMilliseconds = 100;

// The file is not a usable preferences database; the text says why. Thrown and caught inside Open.
struct DamagedFile
{
    std::string Reason;
};

bool IsDamage(int i_ResultCode)
{
    const int primary = i_ResultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string PathText(const std::filesystem::path& i_Path)
{
    return i_Path.string();
}

// Turns a failed SQLite call during opening into a damage report or a hard failure.
void CheckOpenStep(sqlite3* i_Database, int i_ResultCode, const std::filesystem::path& i_File)
{
    if (i_ResultCode == SQLITE_OK || i_ResultCode == SQLITE_ROW || i_ResultCode == SQLITE_DONE)
        return;
    const std::string message = sqlite3_errmsg(i_Database);
    if (IsDamage(i_ResultCode))
        throw DamagedFile{message};
    throw std::runtime_error(
        fmt::format("Cannot open the preferences file '{}': {}.", PathText(i_File), message));
}

Statement Prepare(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File)
{
    sqlite3_stmt* statement = nullptr;
    const int resultCode = sqlite3_prepare_v3(i_Database, i_Sql.data(), static_cast<int>(i_Sql.size()),
                                              SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement owned(statement);
    CheckOpenStep(i_Database, resultCode, i_File);
    return owned;
}

void Execute(sqlite3* i_Database, const char* i_Sql, const std::filesystem::path& i_File)
{
    CheckOpenStep(i_Database, sqlite3_exec(i_Database, i_Sql, nullptr, nullptr, nullptr), i_File);
}

std::string ColumnText(sqlite3_stmt* i_Statement, int i_Column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(i_Statement, i_Column));
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(i_Statement, i_Column)));
}

// The first column of a statement's first row, as text.
std::string QueryText(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File)
{
    const Statement query = Prepare(i_Database, i_Sql, i_File);
    CheckOpenStep(i_Database, sqlite3_step(query.get()), i_File);
    return ColumnText(query.get(), 0);
}

// The first problem of an integrity check's report, which lists one per line after a heading, so
// that the warning stays one line.
std::string FirstProblem(std::string_view i_Report)
{
    std::size_t start = 0;
    while (start < i_Report.size())
    {
        const std::size_t end = std::min(i_Report.find('\n', start), i_Report.size());
        const std::string_view line = i_Report.substr(start, end - start);
        if (!line.empty() && !line.starts_with("***"))
            return std::string(line);
        start = end + 1;
    }
    return "the integrity check failed";
}

// The value of a stored row, or nothing when the row holds what this store never writes (a blob,
// or an integer beyond 32 bits put there by another tool).
std::optional<PrefValue> ReadValue(sqlite3_stmt* i_Statement, int i_Column)
{
    switch (sqlite3_column_type(i_Statement, i_Column))
    {
    case SQLITE_INTEGER:
    {
        const sqlite3_int64 value = sqlite3_column_int64(i_Statement, i_Column);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return PrefValue(static_cast<std::int32_t>(value));
    }
    case SQLITE_FLOAT:
        return PrefValue(static_cast<float>(sqlite3_column_double(i_Statement, i_Column)));
    case SQLITE_TEXT:
        return PrefValue(ColumnText(i_Statement, i_Column));
    default:
        return std::nullopt;
    }
}

// The column has no declared type, so SQLite keeps each value's own storage class: an integer
// stays an integer and a whole float stays a float.
int BindValue(sqlite3_stmt* i_Statement, int i_Index, const PrefValue& i_Value)
{
    if (const auto* integer = std::get_if<std::int32_t>(&i_Value))
        return sqlite3_bind_int(i_Statement, i_Index, *integer);
    if (const auto* real = std::get_if<float>(&i_Value))
        return sqlite3_bind_double(i_Statement, i_Index, static_cast<double>(*real));
    const std::string& text = std::get<std::string>(i_Value);
    return sqlite3_bind_text64(i_Statement, i_Index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindKey(sqlite3_stmt* i_Statement, std::string_view i_Key)
{
    return sqlite3_bind_text64(i_Statement, 1, i_Key.data(), i_Key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Floats compare by their bits, so that storing -0 over 0 is not skipped as "unchanged".
bool SameValue(const PrefValue& i_Left, const PrefValue& i_Right)
{
    const auto* left = std::get_if<float>(&i_Left);
    const auto* right = std::get_if<float>(&i_Right);
    if (left != nullptr && right != nullptr)
        return std::bit_cast<std::uint32_t>(*left) == std::bit_cast<std::uint32_t>(*right);
    return i_Left == i_Right;
}

bool IsNaN(const PrefValue& i_Value)
{
    const auto* real = std::get_if<float>(&i_Value);
    return real != nullptr && std::isnan(*real);
}

void CreateFolder(const std::filesystem::path& i_Folder)
{
    if (i_Folder.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(i_Folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot create the preferences folder '{}': {}.",
                                             PathText(i_Folder), error.message()));
}
} // namespace

struct PreferencesStore::State
{
    std::filesystem::path File;
    std::uint64_t WalCheckpointBytes = 0;
    // Declared before the statements so that they are finalized before the connection closes.
    Database Connection;
    Statement Upsert;
    Statement Delete;
    Statement DeleteAll;
    ValueMap Values;
    std::uint64_t PageSize = 4096;
    // Frames in the write-ahead log after the last commit, as SQLite reports them.
    std::uint64_t WalPages = 0;

    void OpenFile();
    void Connect();
    void CheckContents();
    void UseWriteAheadLog();
    void LoadValues();
    void PrepareStatements();
    std::optional<std::string> Write(sqlite3_stmt* i_Statement, bool i_Bound);
    void BoundWal();
    void CloseDamaged();
    static int OnWalCommit(void* i_State, sqlite3* i_Database, const char* i_Name, int i_Pages);
};

// Every step before UseWriteAheadLog only reads, so that a damaged file is moved aside exactly as
// it was found.
void PreferencesStore::State::OpenFile()
{
    Connect();
    CheckContents();
    UseWriteAheadLog();
    Execute(Connection.get(),
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
            File);
    PageSize =
        std::max<std::uint64_t>(std::stoull(QueryText(Connection.get(), "PRAGMA page_size", File)), 512);
    LoadValues();
    PrepareStatements();
}

void PreferencesStore::State::Connect()
{
    sqlite3* connection = nullptr;
    const int resultCode =
        sqlite3_open_v2(PathText(File).c_str(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection.reset(connection);
    if (resultCode != SQLITE_OK)
        throw std::runtime_error(
            fmt::format("Cannot open the preferences file '{}': {}.", PathText(File),
                        connection ? sqlite3_errmsg(connection) : sqlite3_errstr(resultCode)));
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

// An empty file is a new store. A file that holds anything else than this store's table is taken
// for damage, so that a foreign or half-written file is kept aside rather than misread.
void PreferencesStore::State::CheckContents()
{
    sqlite3* connection = Connection.get();
    if (const std::string verdict = QueryText(connection, "PRAGMA quick_check", File); verdict != "ok")
        throw DamagedFile{FirstProblem(verdict)};

    const Statement objects =
        Prepare(connection, "SELECT count(*), count(name = 'prefs' OR NULL) FROM sqlite_schema", File);
    CheckOpenStep(connection, sqlite3_step(objects.get()), File);
    const sqlite3_int64 objectCount = sqlite3_column_int64(objects.get(), 0);
    const sqlite3_int64 tableCount = sqlite3_column_int64(objects.get(), 1);
    if (objectCount == 0)
        return;
    if (tableCount == 0)
        throw DamagedFile{"the file holds no preferences table"};

    const Statement columns =
        Prepare(connection, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", File);
    std::vector<std::pair<std::string, sqlite3_int64>> shape;
    int resultCode = SQLITE_ROW;
    while ((resultCode = sqlite3_step(columns.get())) == SQLITE_ROW)
        shape.emplace_back(ColumnText(columns.get(), 0), sqlite3_column_int64(columns.get(), 1));
    CheckOpenStep(connection, resultCode, File);
    const std::vector<std::pair<std::string, sqlite3_int64>> expected{{"key", 1}, {"value", 0}};
    if (shape != expected)
        throw DamagedFile{"the preferences table has another shape"};
}

// A commit in WAL mode is one append to the log, and with synchronous=NORMAL it is not flushed to
// the device: it survives the process being killed, and a power cut can only lose the latest sets.
// Installing a WAL hook replaces SQLite's automatic checkpoint (the same as wal_autocheckpoint=0),
// which would stall a set for milliseconds at a random moment in a frame.
void PreferencesStore::State::UseWriteAheadLog()
{
    sqlite3* connection = Connection.get();
    if (const std::string mode = QueryText(connection, "PRAGMA journal_mode=WAL", File); mode != "wal")
        Log::Warning("The preferences file '{}' cannot use a write-ahead log (journal mode '{}'); every set "
                     "will write the file itself.",
                     PathText(File), mode);
    Execute(connection, "PRAGMA synchronous=NORMAL", File);
    sqlite3_wal_hook(connection, &State::OnWalCommit, this);
}

int PreferencesStore::State::OnWalCommit(void* i_State, sqlite3*, const char*, int i_Pages)
{
    static_cast<State*>(i_State)->WalPages = static_cast<std::uint64_t>(i_Pages);
    return SQLITE_OK;
}

void PreferencesStore::State::LoadValues()
{
    sqlite3* connection = Connection.get();
    const Statement rows = Prepare(connection, "SELECT key, value FROM prefs", File);
    int skipped = 0;
    int resultCode = SQLITE_ROW;
    while ((resultCode = sqlite3_step(rows.get())) == SQLITE_ROW)
    {
        std::optional<PrefValue> value = ReadValue(rows.get(), 1);
        if (!value || sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT)
        {
            ++skipped;
            continue;
        }
        Values.insert_or_assign(ColumnText(rows.get(), 0), std::move(*value));
    }
    CheckOpenStep(connection, resultCode, File);
    if (skipped > 0)
        Log::Warning(
            "Ignored {} preferences in '{}' that hold no integer, float or string; a set replaces them.",
            skipped, PathText(File));
}

void PreferencesStore::State::PrepareStatements()
{
    sqlite3* connection = Connection.get();
    Upsert = Prepare(
        connection,
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        File);
    Delete = Prepare(connection, "DELETE FROM prefs WHERE key = ?1", File);
    DeleteAll = Prepare(connection, "DELETE FROM prefs", File);
}

// Runs one write statement (its own transaction, committed when it returns) with its values bound.
// Answers nothing when it is committed, else SQLite's reason.
std::optional<std::string> PreferencesStore::State::Write(sqlite3_stmt* i_Statement, bool i_Bound)
{
    const int resultCode = i_Bound ? sqlite3_step(i_Statement) : SQLITE_ERROR;
    std::optional<std::string> failure;
    if (resultCode != SQLITE_DONE)
        failure = sqlite3_errmsg(Connection.get());
    sqlite3_reset(i_Statement);
    sqlite3_clear_bindings(i_Statement);
    if (!failure)
        BoundWal();
    return failure;
}

// Without a quiet moment the log would grow with every set; past the bound, pay one stall now.
// Once the log is fully copied into the file the next commit starts it again from the beginning.
void PreferencesStore::State::BoundWal()
{
    if (WalPages * PageSize < WalCheckpointBytes)
        return;
    const int resultCode =
        sqlite3_wal_checkpoint_v2(Connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (resultCode != SQLITE_OK)
        Log::Warning("Could not checkpoint the preferences file '{}': {}.", PathText(File),
                     sqlite3_errmsg(Connection.get()));
}

// Closing the last connection would copy the log into the file: a damaged file keeps its bytes.
void PreferencesStore::State::CloseDamaged()
{
    if (Connection)
        sqlite3_db_config(Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    DeleteAll.reset();
    Delete.reset();
    Upsert.reset();
    Connection.reset();
    Values.clear();
    WalPages = 0;
}

PreferencesStore PreferencesStore::Open(const std::filesystem::path& i_File,
                                        std::uint64_t i_WalCheckpointBytes)
{
    CreateFolder(i_File.parent_path());
    auto state = std::make_unique<State>();
    state->File = i_File;
    state->WalCheckpointBytes = i_WalCheckpointBytes;
    try
    {
        state->OpenFile();
    }
    catch (const DamagedFile& damage)
    {
        state->CloseDamaged();
        const std::filesystem::path aside = MoveDamagedFileAside(i_File);
        Log::Warning(
            "The preferences file '{}' is damaged ({}); moved it to '{}' and started with no preferences.",
            PathText(i_File), damage.Reason, PathText(aside));
        try
        {
            state->OpenFile();
        }
        catch (const DamagedFile& again)
        {
            throw std::runtime_error(fmt::format("Cannot create a new preferences file '{}': {}.",
                                                 PathText(i_File), again.Reason));
        }
    }
    PreferencesStore store(std::move(state));
    // A log left by a killed process is folded in now, while nothing waits on the store.
    store.Checkpoint();
    return store;
}

PreferencesStore PreferencesStore::OpenInFolder(const std::filesystem::path& i_Folder)
{
    return Open(i_Folder / FileName);
}

PreferencesStore::PreferencesStore(std::unique_ptr<State> i_State) : m_State(std::move(i_State)) {}
PreferencesStore::PreferencesStore(PreferencesStore&&) noexcept = default;
PreferencesStore& PreferencesStore::operator=(PreferencesStore&&) noexcept = default;
PreferencesStore::~PreferencesStore() = default;

const std::filesystem::path& PreferencesStore::FilePath() const
{
    return m_State->File;
}

const PrefValue* PreferencesStore::Find(std::string_view i_Key) const
{
    const auto found = m_State->Values.find(i_Key);
    return found == m_State->Values.end() ? nullptr : &found->second;
}

bool PreferencesStore::HasKey(std::string_view i_Key) const
{
    return Find(i_Key) != nullptr;
}

std::int32_t PreferencesStore::GetInt(std::string_view i_Key, std::int32_t i_Default) const
{
    const PrefValue* value = Find(i_Key);
    const auto* integer = value ? std::get_if<std::int32_t>(value) : nullptr;
    return integer ? *integer : i_Default;
}

float PreferencesStore::GetFloat(std::string_view i_Key, float i_Default) const
{
    const PrefValue* value = Find(i_Key);
    const auto* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : i_Default;
}

std::string PreferencesStore::GetString(std::string_view i_Key, std::string_view i_Default) const
{
    const PrefValue* value = Find(i_Key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(i_Default);
}

std::optional<PrefValue> PreferencesStore::Get(std::string_view i_Key) const
{
    const PrefValue* value = Find(i_Key);
    return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

bool PreferencesStore::SetInt(std::string_view i_Key, std::int32_t i_Value)
{
    return Set(i_Key, PrefValue(i_Value));
}

bool PreferencesStore::SetFloat(std::string_view i_Key, float i_Value)
{
    return Set(i_Key, PrefValue(i_Value));
}

bool PreferencesStore::SetString(std::string_view i_Key, std::string_view i_Value)
{
    return Set(i_Key, PrefValue(std::string(i_Value)));
}

bool PreferencesStore::Set(std::string_view i_Key, const PrefValue& i_Value)
{
    State& state = *m_State;
    if (IsNaN(i_Value))
    {
        Log::Error("Could not store '{}' in the preferences file '{}': NaN is not a storable float.", i_Key,
                   PathText(state.File));
        return false;
    }
    const auto found = state.Values.find(i_Key);
    // The file already holds this value: a game that writes the same value every frame costs nothing.
    if (found != state.Values.end() && SameValue(found->second, i_Value))
        return true;

    sqlite3_stmt* upsert = state.Upsert.get();
    const bool bound = BindKey(upsert, i_Key) == SQLITE_OK && BindValue(upsert, 2, i_Value) == SQLITE_OK;
    if (const std::optional<std::string> failure = state.Write(upsert, bound))
    {
        Log::Error("Could not store '{}' in the preferences file '{}': {}.", i_Key, PathText(state.File),
                   *failure);
        return false;
    }

    if (found != state.Values.end())
        found->second = i_Value;
    else
        state.Values.emplace(std::string(i_Key), i_Value);
    return true;
}

bool PreferencesStore::DeleteKey(std::string_view i_Key)
{
    State& state = *m_State;
    const auto found = state.Values.find(i_Key);
    if (found == state.Values.end())
        return true;
    sqlite3_stmt* remove = state.Delete.get();
    if (const std::optional<std::string> failure = state.Write(remove, BindKey(remove, i_Key) == SQLITE_OK))
    {
        Log::Error("Could not delete '{}' from the preferences file '{}': {}.", i_Key, PathText(state.File),
                   *failure);
        return false;
    }
    state.Values.erase(found);
    return true;
}

bool PreferencesStore::DeleteAll()
{
    State& state = *m_State;
    if (const std::optional<std::string> failure = state.Write(state.DeleteAll.get(), true))
    {
        Log::Error("Could not delete the preferences in '{}': {}.", PathText(state.File), *failure);
        return false;
    }
    state.Values.clear();
    return true;
}

std::vector<PrefEntry> PreferencesStore::Entries() const
{
    std::vector<PrefEntry> entries;
    entries.reserve(m_State->Values.size());
    for (const auto& [key, value] : m_State->Values)
        entries.push_back(PrefEntry{key, value});
    std::sort(entries.begin(), entries.end(),
              [](const PrefEntry& i_Left, const PrefEntry& i_Right) { return i_Left.Key < i_Right.Key; });
    return entries;
}

bool PreferencesStore::Checkpoint()
{
    State& state = *m_State;
    const int resultCode = sqlite3_wal_checkpoint_v2(state.Connection.get(), nullptr,
                                                     SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (resultCode != SQLITE_OK)
    {
        Log::Warning("Could not checkpoint the preferences file '{}': {}.", PathText(state.File),
                     sqlite3_errmsg(state.Connection.get()));
        return false;
    }
    state.WalPages = 0;
    return true;
}

} // namespace Lumo::Engine
