/*
 * Stores analytics events in an SQLite file until they are removed, so that they outlast the run
 * that recorded them. Open prepares one connection with its statements and replaces a damaged file
 * with an empty one. Append then adds single rows, Oldest reads a batch without removing it, and
 * Remove deletes that batch afterwards. The instance methods that touch the database share the
 * connection and take the same mutex first. ReadAll stands apart: it opens its own read-only
 * connection and needs no instance.
 */
#include "engine/prefs/EventOutbox.h"

#include "engine/core/Log.h"
#include "engine/prefs/DamagedFileMover.h"
#include "engine/prefs/StoreSteps.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <mutex>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>

namespace Lumo::Engine
{

namespace
{
using namespace PrefsSteps;

// How long a write waits for the other thread's write (or another process holding the lock).
constexpr int BusyTimeoutMilliseconds = 200;
// Past this many pages (16 MiB) the log is copied into the file even without a quiet moment, so
// that it stays bounded; the game's quiet moments come long before.
constexpr int LargeLogPages = 16384;

// Thrown when the file's content is broken, as opposed to a failure such as a full disk. It does
// not derive from std::exception, so a handler for that type lets it through and it needs a catch
// of its own.
struct OutboxDamaged
{
    std::string Reason;
};

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT. Comparing the whole code would miss such variants.
bool IsDamage(int i_ResultCode)
{
    const int primary = i_ResultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Turns a result code into an exception: OutboxDamaged for broken content, std::runtime_error for
// everything else. The message belongs to the connection's latest failure, so call this before
// another SQLite call on it replaces the text.
void Check(sqlite3* i_Database, int i_ResultCode, const std::filesystem::path& i_File)
{
    if (i_ResultCode == SQLITE_OK || i_ResultCode == SQLITE_ROW || i_ResultCode == SQLITE_DONE)
        return;
    const char* const reason =
        i_Database != nullptr ? sqlite3_errmsg(i_Database) : sqlite3_errstr(i_ResultCode);
    if (IsDamage(i_ResultCode))
        throw OutboxDamaged{reason};
    throw std::runtime_error(
        fmt::format("Cannot use the analytics outbox '{}': {}.", PathText(i_File), reason));
}

// Opens without SQLite's own connection mutex (NOMUTEX), so callers must never use the connection
// from two threads at once; State::Lock ensures that for the shared one.
Database Connect(const std::filesystem::path& i_File, int i_Flags)
{
    sqlite3* connection = nullptr;
    const int resultCode =
        sqlite3_open_v2(PathText(i_File).c_str(), &connection, i_Flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails, and that one must be closed too.
    Database owned(connection);
    Check(connection, resultCode, i_File);
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    return owned;
}

Statement PrepareOn(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File)
{
    sqlite3_stmt* statement = nullptr;
    const int resultCode = sqlite3_prepare_v3(i_Database, i_Sql.data(), static_cast<int>(i_Sql.size()),
                                              SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement owned(statement);
    Check(i_Database, resultCode, i_File);
    return owned;
}

void Run(sqlite3* i_Database, const char* i_Sql, const std::filesystem::path& i_File)
{
    Check(i_Database, sqlite3_exec(i_Database, i_Sql, nullptr, nullptr, nullptr), i_File);
}

std::string QueryOne(sqlite3* i_Database, std::string_view i_Sql, const std::filesystem::path& i_File)
{
    const Statement query = PrepareOn(i_Database, i_Sql, i_File);
    Check(i_Database, sqlite3_step(query.get()), i_File);
    return ColumnText(query.get(), 0);
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. The text must stay
// alive and unchanged until the statement has run and its binding is replaced or cleared.
int BindText(sqlite3_stmt* i_Statement, int i_Index, std::string_view i_Text)
{
    return sqlite3_bind_text64(i_Statement, i_Index, i_Text.data(), i_Text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// The column numbers follow the order in SelectColumns; change the two together.
OutboxEvent ReadEvent(sqlite3_stmt* i_Row)
{
    OutboxEvent event;
    event.Sequence = sqlite3_column_int64(i_Row, 0);
    event.Id = ColumnText(i_Row, 1);
    event.Service = ColumnText(i_Row, 2);
    event.Name = ColumnText(i_Row, 3);
    event.Parameters = ColumnText(i_Row, 4);
    event.TimeMilliseconds = sqlite3_column_int64(i_Row, 5);
    return event;
}

constexpr std::string_view SelectColumns = "SELECT seq, id, service, name, params, time FROM events";

std::vector<OutboxEvent> ReadRows(sqlite3* i_Database, sqlite3_stmt* i_Query,
                                  const std::filesystem::path& i_File)
{
    std::vector<OutboxEvent> events;
    int resultCode = SQLITE_ROW;
    while ((resultCode = sqlite3_step(i_Query)) == SQLITE_ROW)
        events.push_back(ReadEvent(i_Query));
    // Reset before the check, which may throw: a statement left in the middle of its rows would
    // keep its read transaction open.
    sqlite3_reset(i_Query);
    Check(i_Database, resultCode, i_File);
    return events;
}

// A prefix drawn once per open and a counter: ids never repeat across runs or processes.
std::string IdPrefix()
{
    std::random_device device;
    // The first draw fills the upper 32 bits and the second the lower ones, so draws of 0x1 and
    // 0xab give "00000001000000ab".
    const std::uint64_t high = device();
    return fmt::format("{:016x}", (high << 32) ^ device());
}
} // namespace

// One connection that holds the file's lock for as long as it is open (exclusive locking mode): a
// commit then takes no file locks at all (the log's index lives in memory), which halves what an
// append costs. The two threads share the connection under Lock; the worker holds it only for
// short steps (a batch's read or removal), and for a checkpoint once the log has grown.
struct EventOutbox::State
{
    std::filesystem::path File;
    // Qualified because the member has the same name as the function and hides it here.
    std::string IdPrefix = Lumo::Engine::IdPrefix();
    std::uint64_t NextId = 0;
    std::mutex Lock;
    // Frames in the write-ahead log after the last commit, as SQLite reports them.
    int WalPages = 0;
    // Declared before the statements so that they are finalized before the connection closes.
    Database Connection;
    Statement Insert;
    Statement SelectOldest;
    Statement DeleteOne;
    Statement CountAll;
    Statement DeleteOldest;

    void OpenConnection();
    void Close();
    // Runs the work in one transaction, committed when it answers true; the caller holds Lock.
    bool RunInTransaction(const std::function<bool()>& i_Work);
    std::int64_t CountLocked();
    // SQLite calls this inside the committing call, so WalPages is written under Lock once the
    // threads share the outbox. Anything but SQLITE_OK would make that call report an error
    // although its data is committed.
    static int OnWalCommit(void* i_State, sqlite3*, const char*, int i_Pages)
    {
        static_cast<State*>(i_State)->WalPages = i_Pages;
        return SQLITE_OK;
    }
};

// Brings the connection to its working state, and the order matters. Exclusive locking comes
// before the first access in write-ahead mode, or the log's index would be a shared-memory file.
// The page size comes before that mode too, which fixes it; a file that already has content keeps
// its old size. A throw can leave the state half filled, so call Close before trying again.
void EventOutbox::State::OpenConnection()
{
    Connection = Connect(File, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* const connection = Connection.get();
    Run(connection, "PRAGMA locking_mode=EXCLUSIVE", File);
    // The check answers "ok" or describes what is broken. Damage that stops the query itself
    // arrives as the same exception, thrown by Check.
    if (const std::string verdict = QueryOne(connection, "PRAGMA quick_check", File); verdict != "ok")
        throw OutboxDamaged{verdict};
    // Small pages: an append writes one page to the log, and 1 KiB is written faster than 4 KiB.
    Run(connection, "PRAGMA page_size=1024", File);
    if (const std::string mode = QueryOne(connection, "PRAGMA journal_mode=WAL", File); mode != "wal")
        Log::Warning("The analytics outbox '{}' cannot use a write-ahead log (journal mode '{}').",
                     PathText(File), mode);
    // With a write-ahead log, NORMAL syncs at checkpoints rather than at each commit. A power cut
    // may lose the latest events but leaves the file consistent.
    Run(connection, "PRAGMA synchronous=NORMAL", File);
    // Replaces SQLite's automatic checkpoint, which would run inside an append.
    sqlite3_wal_hook(connection, &State::OnWalCommit, this);
    // One page changes per append: no index beside the rows (the ids are unique by how they are
    // made) and no AUTOINCREMENT bookkeeping (the sequence only orders the rows).
    Run(connection,
        "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY, id TEXT NOT NULL, service TEXT NOT NULL, "
        "name TEXT NOT NULL, params TEXT NOT NULL, time INTEGER NOT NULL)",
        File);
    // Prepared after the table exists, since SQLite resolves table and column names while
    // preparing.
    Insert = PrepareOn(
        connection, "INSERT INTO events(id, service, name, params, time) VALUES(?1, ?2, ?3, ?4, ?5)", File);
    SelectOldest = PrepareOn(connection, fmt::format("{} ORDER BY seq LIMIT ?1", SelectColumns), File);
    DeleteOne = PrepareOn(connection, "DELETE FROM events WHERE seq = ?1", File);
    // The rows always run without gaps (appends add at the end, removals take the oldest), so
    // their number is read from the two ends of the key instead of counting every row.
    // (One aggregate per query, which SQLite answers from the key's ends.)
    CountAll = PrepareOn(
        connection, "SELECT coalesce((SELECT max(seq) FROM events) - (SELECT min(seq) FROM events) + 1, 0)",
        File);
    DeleteOldest = PrepareOn(
        connection, "DELETE FROM events WHERE seq IN (SELECT seq FROM events ORDER BY seq LIMIT ?1)", File);
}

// Finalizes the statements before the connection, which cannot fully close while one is alive. The
// members are empty afterwards, so OpenConnection can fill them again.
void EventOutbox::State::Close()
{
    DeleteOldest.reset();
    CountAll.reset();
    DeleteOne.reset();
    SelectOldest.reset();
    Insert.reset();
    Connection.reset();
}

// IMMEDIATE takes the write lock at the start, so a competing writer shows up before any work is
// done. The work must report failure by answering false: an exception would pass the ROLLBACK by
// and leave the transaction open.
bool EventOutbox::State::RunInTransaction(const std::function<bool()>& i_Work)
{
    sqlite3* const connection = Connection.get();
    if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        Log::Error("Could not change the analytics outbox '{}': {}.", PathText(File),
                   sqlite3_errmsg(connection));
        return false;
    }
    const bool done = i_Work();
    // A successful ROLLBACK also ends here and answers false, so true means that the work
    // succeeded and was committed.
    if (sqlite3_exec(connection, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK)
        return done;
    Log::Error("Could not change the analytics outbox '{}': {}.", PathText(File), sqlite3_errmsg(connection));
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// For rows 5 to 9 the query gives 9 - 5 + 1 = 5; for an empty table both ends are null and
// coalesce gives 0. A failed read also answers 0, so DropOldestBeyond then removes nothing.
std::int64_t EventOutbox::State::CountLocked()
{
    std::int64_t count = 0;
    if (sqlite3_step(CountAll.get()) == SQLITE_ROW)
        count = sqlite3_column_int64(CountAll.get(), 0);
    sqlite3_reset(CountAll.get());
    return count;
}

std::unique_ptr<EventOutbox> EventOutbox::Open(const std::filesystem::path& i_File)
{
    std::error_code error;
    // An error here is not reported on its own: without the folder, opening the file below fails
    // and throws.
    if (i_File.has_parent_path())
        std::filesystem::create_directories(i_File.parent_path(), error);
    // On the heap because the commit hook keeps this address; handing over the unique_ptr later
    // does not move the state.
    auto state = std::make_unique<State>();
    state->File = i_File;
    try
    {
        state->OpenConnection();
    }
    catch (const OutboxDamaged& damage)
    {
        // Closes the file and gives up its lock before it is renamed.
        state->Close();
        const std::filesystem::path aside = MoveDamagedFileAside(i_File);
        Log::Warning("The analytics outbox '{}' is damaged ({}); moved it to '{}' and started an empty one.",
                     PathText(i_File), damage.Reason, PathText(aside));
        // Tried once more only. Damage in the new file becomes a std::runtime_error, so callers
        // never see the internal type.
        try
        {
            state->OpenConnection();
        }
        catch (const OutboxDamaged& again)
        {
            throw std::runtime_error(fmt::format("Cannot create a new analytics outbox '{}': {}.",
                                                 PathText(i_File), again.Reason));
        }
    }
    return std::unique_ptr<EventOutbox>(new EventOutbox(std::move(state)));
}

// Lists the events without changing the file. No file gives nullopt, a database without the events
// table gives an empty list, and a locked or damaged file throws std::runtime_error.
std::optional<std::vector<OutboxEvent>> EventOutbox::ReadAll(const std::filesystem::path& i_File)
{
    std::error_code error;
    if (!std::filesystem::exists(i_File, error))
        return std::nullopt;
    try
    {
        const Database connection = Connect(i_File, SQLITE_OPEN_READONLY);
        // Opening alone does not read the file, so this small query finds out whether another
        // process holds the lock, after waiting up to the busy timeout. Other errors pass here and
        // are reported by the next query's check.
        if (const int resultCode = sqlite3_exec(connection.get(), "SELECT 1 FROM sqlite_schema LIMIT 1",
                                                nullptr, nullptr, nullptr);
            (resultCode & 0xff) == SQLITE_BUSY)
            throw std::runtime_error(
                fmt::format("A game running on this data folder holds its analytics outbox "
                            "'{}'; list it once the game has ended.",
                            PathText(i_File)));
        if (QueryOne(connection.get(), "SELECT count(*) FROM sqlite_schema WHERE name = 'events'", i_File) ==
            "0")
            return std::vector<OutboxEvent>{};
        const Statement query =
            PrepareOn(connection.get(), fmt::format("{} ORDER BY seq", SelectColumns), i_File);
        return ReadRows(connection.get(), query.get(), i_File);
    }
    catch (const OutboxDamaged& damage)
    {
        throw std::runtime_error(
            fmt::format("The analytics outbox '{}' is damaged ({}); the game moves it aside "
                        "when it next opens it.",
                        PathText(i_File), damage.Reason));
    }
}

EventOutbox::EventOutbox(std::unique_ptr<State> i_State) : m_State(std::move(i_State)) {}

// Defined here because destroying the unique_ptr needs the complete State.
EventOutbox::~EventOutbox() = default;

const std::filesystem::path& EventOutbox::FilePath() const
{
    return m_State->File;
}

// Stores one event and answers whether it is in the outbox. The insert runs outside an explicit
// transaction, so SQLite commits it by itself within the step. The time is taken before waiting
// for the lock, so seq, not time, gives the order of storage.
bool EventOutbox::Append(std::string_view i_Service, std::string_view i_Name, std::string_view i_Parameters)
{
    State& state = *m_State;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    const std::lock_guard lock(state.Lock);
    char idText[48];
    // At most 16 digits, a dash and 16 more make 33 characters, so the 48 bytes suffice and the
    // reported size is what was written. The counter advances even if the insert fails, so no id
    // is used twice.
    const auto idEnd = fmt::format_to_n(idText, sizeof idText, "{}-{:x}", state.IdPrefix, state.NextId++);
    const std::string_view id(idText, idEnd.size);
    sqlite3_stmt* const insert = state.Insert.get();
    const bool bound = BindText(insert, 1, id) == SQLITE_OK && BindText(insert, 2, i_Service) == SQLITE_OK &&
                       BindText(insert, 3, i_Name) == SQLITE_OK &&
                       BindText(insert, 4, i_Parameters) == SQLITE_OK &&
                       sqlite3_bind_int64(insert, 5, now) == SQLITE_OK;
    const bool stored = bound && sqlite3_step(insert) == SQLITE_DONE;
    if (!stored)
        Log::Error("Could not store the analytics event '{}' of {} in '{}': {}.", i_Name, i_Service,
                   PathText(state.File), sqlite3_errmsg(state.Connection.get()));
    // Comes after the log call, which still needs the error text. Clearing the bindings drops the
    // pointers to idText and the caller's strings before they go out of scope.
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    return stored;
}

// Answers up to i_Limit events in storage order and leaves them in place until Remove is called. A
// failed read is logged and looks like an empty outbox to the caller.
std::vector<OutboxEvent> EventOutbox::Oldest(std::size_t i_Limit)
{
    State& state = *m_State;
    const std::lock_guard lock(state.Lock);
    sqlite3_bind_int64(state.SelectOldest.get(), 1, static_cast<sqlite3_int64>(i_Limit));
    try
    {
        return ReadRows(state.Connection.get(), state.SelectOldest.get(), state.File);
    }
    catch (const std::exception& failure)
    {
        Log::Error("Could not read the analytics outbox: {}", failure.what());
    }
    catch (const OutboxDamaged& damage)
    {
        Log::Error("Could not read the analytics outbox '{}': {}.", PathText(state.File), damage.Reason);
    }
    return {};
}

// Deletes all the given events or none: the first failing delete rolls back those before it. A
// sequence that is already gone counts as deleted. Pass the oldest rows, as Oldest returns them,
// because a gap in the middle would make Count too high.
bool EventOutbox::Remove(std::span<const OutboxEvent> i_Events)
{
    State& state = *m_State;
    const std::lock_guard lock(state.Lock);
    return state.RunInTransaction(
        [&state, i_Events]
        {
            sqlite3_stmt* const remove = state.DeleteOne.get();
            for (const OutboxEvent& event : i_Events)
            {
                sqlite3_bind_int64(remove, 1, event.Sequence);
                const int resultCode = sqlite3_step(remove);
                sqlite3_reset(remove);
                if (resultCode != SQLITE_DONE)
                    return false;
            }
            return true;
        });
}

std::int64_t EventOutbox::Count()
{
    State& state = *m_State;
    const std::lock_guard lock(state.Lock);
    return state.CountLocked();
}

// Shrinks the outbox to i_Limit rows and answers how many went: with 1050 rows and a limit of
// 1000, the 50 oldest are deleted and 50 is returned. It answers 0 when nothing was over the limit
// or the deletion failed.
std::int64_t EventOutbox::DropOldestBeyond(std::int64_t i_Limit)
{
    State& state = *m_State;
    const std::lock_guard lock(state.Lock);
    // CountLocked rather than Count, which would lock the same non-recursive mutex again.
    const std::int64_t excess = state.CountLocked() - i_Limit;
    if (excess <= 0)
        return 0;
    const bool dropped = state.RunInTransaction(
        [&state, excess]
        {
            sqlite3_stmt* const drop = state.DeleteOldest.get();
            sqlite3_bind_int64(drop, 1, excess);
            const int resultCode = sqlite3_step(drop);
            sqlite3_reset(drop);
            return resultCode == SQLITE_DONE;
        });
    return dropped ? excess : 0;
}

// A passive checkpoint copies what it can from the log into the file without waiting for readers
// or writers.
bool EventOutbox::Checkpoint()
{
    State& state = *m_State;
    const std::lock_guard lock(state.Lock);
    const int resultCode = sqlite3_wal_checkpoint_v2(state.Connection.get(), nullptr,
                                                     SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (resultCode != SQLITE_OK)
        Log::Warning("Could not checkpoint the analytics outbox '{}': {}.", PathText(state.File),
                     sqlite3_errmsg(state.Connection.get()));
    return resultCode == SQLITE_OK;
}

// The inner block releases the lock before Checkpoint takes it again. False means either that the
// log is still small or that the checkpoint failed.
bool EventOutbox::CheckpointIfLarge()
{
    {
        const std::lock_guard lock(m_State->Lock);
        if (m_State->WalPages < LargeLogPages)
            return false;
    }
    return Checkpoint();
}

} // namespace Lumo::Engine
