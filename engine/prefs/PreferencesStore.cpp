#include "engine/prefs/PreferencesStore.h"

#include "engine/core/BitCast.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"
#include "engine/prefs/DamagedFileMover.h"
#include "engine/prefs/StoreFileCheck.h"
#include "engine/prefs/StoreSteps.h"
#include "engine/prefs/WalCheckpointer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace Lumo::Engine
{

namespace
{
using namespace PrefsSteps;

struct KeyHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view i_Key) const { return std::hash<std::string_view>{}(i_Key); }
};
using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

// How long a write waits for another process (the `lumo prefs` tool) that holds the write lock.
constexpr int BusyTimeoutMilliseconds = 100;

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
        return BitCast<std::uint32_t>(*left) == BitCast<std::uint32_t>(*right);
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
    bool ReadOnly = false;
    // Declared before the statements so that they are finalized before the connection closes.
    Database Connection;
    Statement Upsert;
    Statement Delete;
    Statement DeleteAll;
    // Declared after the connection so that it goes first: the store's own connection is then the
    // last to close, which folds the log into the file.
    std::unique_ptr<WalCheckpointer> Checkpointer;
    ValueMap Values;
    std::uint64_t PageSize = 4096;
    // Frames in the write-ahead log after the last commit, as SQLite reports them.
    std::uint64_t WalPages = 0;
    // The log size at which the next set asks the worker for a checkpoint.
    std::uint64_t NextCheckpointBytes = 0;

    void OpenFile();
    void OpenFileReadOnly();
    void Connect(const std::string& i_Name, int i_Flags);
    void UseWriteAheadLog();
    void LoadValues();
    void PrepareStatements();
    std::optional<std::string> Run(sqlite3_stmt* i_Statement, bool i_Bound);
    // Runs the statement as its own transaction, then keeps the log bounded.
    std::optional<std::string> Write(sqlite3_stmt* i_Statement, bool i_Bound);
    std::optional<std::string> WriteTogether(std::span<const PrefEntry> i_Entries);
    void BoundWal();
    void CloseDamaged();
    // True (with an error logged) on a store opened for reading only.
    bool RefusesWrites(std::string_view i_What) const;
    static int OnWalCommit(void* i_State, sqlite3* i_Database, const char* i_Name, int i_Pages);
};

namespace
{
std::filesystem::path SideFile(const std::filesystem::path& i_File, std::string_view i_Suffix)
{
    std::filesystem::path side = i_File;
    side += i_Suffix;
    return side;
}

bool Exists(const std::filesystem::path& i_Path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(i_Path, error));
}

bool Writable(const std::filesystem::path& i_Path)
{
    return ::access(i_Path.c_str(), W_OK) == 0;
}

// SQLite quietly falls back to reading a file it may not write, and gives the side files it creates
// the file's permissions: a read-only file would leave a read-only index behind that keeps the store
// read-only after the file is made writable again. So nothing is opened for writing that cannot be
// written, and an index that only a read-only open left (no log beside it) is removed.
void CheckWritable(const std::filesystem::path& i_File)
{
    const std::filesystem::path folder = i_File.has_parent_path() ? i_File.parent_path() : ".";
    if (Exists(i_File) && !Writable(i_File))
        throw std::runtime_error(fmt::format("The preferences file '{}' is read-only, so progress cannot be "
                                             "saved; make it writable again (chmod u+w).",
                                             PathText(i_File)));
    if (!Writable(folder))
        throw std::runtime_error(
            fmt::format("The data folder '{}' is read-only, so progress cannot be saved; "
                        "make it writable again or choose another folder.",
                        PathText(folder)));
    const std::filesystem::path index = SideFile(i_File, "-shm");
    if (!Exists(index) || Writable(index))
        return;
    std::error_code error;
    if (Exists(SideFile(i_File, "-wal")) || !std::filesystem::remove(index, error))
        throw std::runtime_error(fmt::format("The preferences index '{}' is read-only, so progress cannot be "
                                             "saved; make it writable again (chmod u+w).",
                                             PathText(index)));
}

// A read-only connection to a file that no process is writing (a writer always keeps its log) reads
// the file alone and creates no side files, so that reading works in a read-only folder or on a
// full disk.
std::string ImmutableUri(const std::filesystem::path& i_File)
{
    std::string uri = "file:";
    for (const char character : std::filesystem::absolute(i_File).string())
    {
        if (character == '%' || character == '?' || character == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        else
            uri += character;
    }
    return uri + "?immutable=1";
}
} // namespace

// Every step before UseWriteAheadLog only reads, so that a damaged file is moved aside exactly as
// it was found.
void PreferencesStore::State::OpenFile()
{
    CheckWritable(File);
    Connect(PathText(File), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    CheckStoreContents(Connection.get(), File);
    UseWriteAheadLog();
    Execute(Connection.get(),
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
            File);
    PageSize =
        std::max<std::uint64_t>(std::stoull(QueryText(Connection.get(), "PRAGMA page_size", File)), 512);
    LoadValues();
    PrepareStatements();
}

void PreferencesStore::State::OpenFileReadOnly()
{
    if (Exists(SideFile(File, "-wal")))
        Connect(PathText(File), SQLITE_OPEN_READONLY);
    else
        Connect(ImmutableUri(File), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    CheckStoreContents(Connection.get(), File);
    const Statement table =
        Prepare(Connection.get(), "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", File);
    CheckStep(Connection.get(), sqlite3_step(table.get()), File);
    if (sqlite3_column_int64(table.get(), 0) > 0)
        LoadValues();
}

void PreferencesStore::State::Connect(const std::string& i_Name, const int i_Flags)
{
    sqlite3* connection = nullptr;
    const int resultCode =
        sqlite3_open_v2(i_Name.c_str(), &connection, i_Flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection.reset(connection);
    if (connection != nullptr)
        sqlite3_extended_result_codes(connection, 1);
    CheckStep(connection, resultCode, File);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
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
    CheckStep(connection, resultCode, File);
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

// Runs one write statement with its values bound; outside a transaction it is its own, committed
// when it returns. Answers nothing when it ran, else SQLite's reason.
std::optional<std::string> PreferencesStore::State::Run(sqlite3_stmt* i_Statement, bool i_Bound)
{
    const int resultCode = i_Bound ? sqlite3_step(i_Statement) : SQLITE_ERROR;
    std::optional<std::string> failure;
    if (resultCode != SQLITE_DONE)
        failure = sqlite3_errmsg(Connection.get());
    sqlite3_reset(i_Statement);
    sqlite3_clear_bindings(i_Statement);
    return failure;
}

std::optional<std::string> PreferencesStore::State::Write(sqlite3_stmt* i_Statement, bool i_Bound)
{
    std::optional<std::string> failure = Run(i_Statement, i_Bound);
    if (!failure)
        BoundWal();
    return failure;
}

// BEGIN IMMEDIATE takes the write lock first, so no other writer can make the commit fail half-way;
// a failed upsert or commit rolls every row back.
std::optional<std::string> PreferencesStore::State::WriteTogether(std::span<const PrefEntry> i_Entries)
{
    sqlite3* connection = Connection.get();
    if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::string(sqlite3_errmsg(connection));
    std::optional<std::string> failure;
    for (const PrefEntry& entry : i_Entries)
    {
        sqlite3_stmt* upsert = Upsert.get();
        const bool bound =
            BindKey(upsert, entry.Key) == SQLITE_OK && BindValue(upsert, 2, entry.Value) == SQLITE_OK;
        if ((failure = Run(upsert, bound)))
            break;
    }
    if (!failure && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        failure = sqlite3_errmsg(connection);
    if (failure)
    {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        return failure;
    }
    BoundWal();
    return std::nullopt;
}

// Without a quiet moment the log would grow with every set; past the bound, the worker copies it
// into the file while sets go on. Once the log is fully copied the next commit starts it again from
// the beginning.
void PreferencesStore::State::BoundWal()
{
    const std::uint64_t logBytes = WalPages * PageSize;
    if (logBytes < WalCheckpointBytes)
    {
        NextCheckpointBytes = WalCheckpointBytes;
        return;
    }
    // One checkpoint per bound's worth of sets: while sets keep coming, each checkpoint leaves the
    // frames appended during it, and asking again at every set would keep the worker (and the
    // device) busy beside every set.
    if (logBytes < NextCheckpointBytes)
        return;
    NextCheckpointBytes = logBytes + WalCheckpointBytes;
    // A build without worker threads (the browser's) pays the one stall in this set instead.
    if constexpr (!k_HasWorkerThreads)
    {
        if (sqlite3_wal_checkpoint_v2(Connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr) != SQLITE_OK)
            Log::Warning("Could not checkpoint the preferences file '{}': {}.", PathText(File),
                         sqlite3_errmsg(Connection.get()));
        return;
    }
    if (!Checkpointer)
        Checkpointer = std::make_unique<WalCheckpointer>(File);
    if (const std::optional<std::string> failure = Checkpointer->TakeFailure())
        Log::Warning("Could not checkpoint the preferences file '{}': {}.", PathText(File), *failure);
    Checkpointer->Request();
}

// Closing the last connection would copy the log into the file: a damaged file keeps its bytes.
void PreferencesStore::State::CloseDamaged()
{
    if (Connection)
        sqlite3_db_config(Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Checkpointer.reset();
    DeleteAll.reset();
    Delete.reset();
    Upsert.reset();
    Connection.reset();
    Values.clear();
    WalPages = 0;
}

bool PreferencesStore::State::RefusesWrites(std::string_view i_What) const
{
    if (ReadOnly)
        Log::Error("Could not change '{}' in the preferences file '{}': it was opened for reading only.",
                   i_What, PathText(File));
    return ReadOnly;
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
    catch (const DamagedFile& suspicion)
    {
        state->CloseDamaged();
        const std::optional<std::string> damage = DamageOfMainFile(i_File);
        if (!damage)
            throw std::runtime_error(fmt::format(
                "Cannot read the preferences file '{}' right now ({}), although the file itself is sound; "
                "it is kept as it is. Close any other game on this data folder and try again.",
                PathText(i_File), suspicion.Reason));
        const std::filesystem::path aside = MoveDamagedFileAside(i_File);
        Log::Warning(
            "The preferences file '{}' is damaged ({}); moved it to '{}' and started with no preferences.",
            PathText(i_File), *damage, PathText(aside));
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

PreferencesStore PreferencesStore::OpenReadOnly(const std::filesystem::path& i_File)
{
    auto state = std::make_unique<State>();
    state->File = i_File;
    state->ReadOnly = true;
    try
    {
        state->OpenFileReadOnly();
    }
    catch (const DamagedFile& suspicion)
    {
        state->CloseDamaged();
        const std::optional<std::string> damage = DamageOfMainFile(i_File);
        throw std::runtime_error(
            damage
                ? fmt::format("The preferences file '{}' is damaged ({}); the game keeps it aside and starts "
                              "afresh when it next opens it.",
                              PathText(i_File), *damage)
                : fmt::format("Cannot read the preferences file '{}' right now ({}), although the file "
                              "itself is sound; it is kept as it is.",
                              PathText(i_File), suspicion.Reason));
    }
    return PreferencesStore(std::move(state));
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
    if (state.RefusesWrites(i_Key))
        return false;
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

bool PreferencesStore::SetTogether(std::span<const PrefEntry> i_Entries)
{
    State& state = *m_State;
    for (const PrefEntry& entry : i_Entries)
        if (IsNaN(entry.Value))
        {
            Log::Error("Could not store '{}' in the preferences file '{}': NaN is not a storable float.",
                       entry.Key, PathText(state.File));
            return false;
        }
    if (i_Entries.empty())
        return true;
    if (state.RefusesWrites(i_Entries.front().Key))
        return false;
    if (const std::optional<std::string> failure = state.WriteTogether(i_Entries))
    {
        Log::Error("Could not store '{}' and {} more preferences together in the preferences file '{}': {}.",
                   i_Entries.front().Key, i_Entries.size() - 1, PathText(state.File), *failure);
        return false;
    }
    for (const PrefEntry& entry : i_Entries)
        state.Values.insert_or_assign(entry.Key, entry.Value);
    return true;
}

bool PreferencesStore::DeleteKey(std::string_view i_Key)
{
    State& state = *m_State;
    const auto found = state.Values.find(i_Key);
    if (found == state.Values.end())
        return true;
    if (state.RefusesWrites(i_Key))
        return false;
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
    if (state.RefusesWrites("every preference"))
        return false;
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

void PreferencesStore::WaitForLogWorker()
{
    if (m_State->Checkpointer)
        m_State->Checkpointer->WaitUntilIdle();
}

bool PreferencesStore::Checkpoint()
{
    State& state = *m_State;
    if (state.ReadOnly)
        return true;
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
