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

struct OutboxDamaged
{
    std::string Reason;
};

bool IsDamage(int i_ResultCode)
{
    const int primary = i_ResultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void Check(sqlite3* i_Database, int i_ResultCode, const std::filesystem::path& i_File)
{
    if (i_ResultCode == SQLITE_OK || i_ResultCode == SQLITE_ROW || i_ResultCode == SQLITE_DONE)
        return;
    const char* const reason = i_Database != nullptr ? sqlite3_errmsg(i_Database) : sqlite3_errstr(i_ResultCode);
    if (IsDamage(i_ResultCode))
        throw OutboxDamaged{reason};
    throw std::runtime_error(
        fmt::format("Cannot use the analytics outbox '{}': {}.", PathText(i_File), reason));
}

Database Connect(const std::filesystem::path& i_File, int i_Flags)
{
    sqlite3* connection = nullptr;
    const int resultCode =
        sqlite3_open_v2(PathText(i_File).c_str(), &connection, i_Flags | SQLITE_OPEN_NOMUTEX, nullptr);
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

int BindText(sqlite3_stmt* i_Statement, int i_Index, std::string_view i_Text)
{
    return sqlite3_bind_text64(i_Statement, i_Index, i_Text.data(), i_Text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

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

std::vector<OutboxEvent> ReadRows(sqlite3* i_Database, sqlite3_stmt* i_Query, const std::filesystem::path& i_File)
{
    std::vector<OutboxEvent> events;
    int resultCode = SQLITE_ROW;
    while ((resultCode = sqlite3_step(i_Query)) == SQLITE_ROW)
        events.push_back(ReadEvent(i_Query));
    sqlite3_reset(i_Query);
    Check(i_Database, resultCode, i_File);
    return events;
}

// A prefix drawn once per open and a counter: ids never repeat across runs or processes.
std::string IdPrefix()
{
    std::random_device device;
    const std::uint64_t high = device();
    return fmt::format("{:016x}", (high << 32) ^ device());
}
} // namespace

struct EventOutbox::State
{
    std::filesystem::path File;
    std::string IdPrefix = Lumo::Engine::IdPrefix();
    std::uint64_t NextId = 0;
    // The two threads write through their own connections; this keeps them from meeting SQLite's
    // busy wait, which sleeps whole milliseconds.
    std::mutex WriteLock;
    // Declared before the statements so that they are finalized before the connections close.
    Database Writer;
    Database Worker;
    Statement Insert;
    Statement SelectOldest;
    Statement DeleteOne;
    Statement CountAll;
    Statement DeleteOldest;

    void OpenConnections();
    void Close();
    bool RunInTransaction(const std::function<bool()>& i_Work);
};

void EventOutbox::State::OpenConnections()
{
    Writer = Connect(File, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (const std::string verdict = QueryOne(Writer.get(), "PRAGMA quick_check", File); verdict != "ok")
        throw OutboxDamaged{verdict};
    if (const std::string mode = QueryOne(Writer.get(), "PRAGMA journal_mode=WAL", File); mode != "wal")
        Log::Warning("The analytics outbox '{}' cannot use a write-ahead log (journal mode '{}').",
                     PathText(File), mode);
    Run(Writer.get(), "PRAGMA synchronous=NORMAL", File);
    sqlite3_wal_autocheckpoint(Writer.get(), 0);
    Run(Writer.get(),
        "CREATE TABLE IF NOT EXISTS events(seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
        "service TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL, time INTEGER NOT NULL)",
        File);
    Insert = PrepareOn(Writer.get(), "INSERT INTO events(id, service, name, params, time) VALUES(?1, ?2, ?3, ?4, ?5)",
                       File);

    Worker = Connect(File, SQLITE_OPEN_READWRITE);
    Run(Worker.get(), "PRAGMA synchronous=NORMAL", File);
    sqlite3_wal_autocheckpoint(Worker.get(), 0);
    SelectOldest = PrepareOn(Worker.get(), fmt::format("{} ORDER BY seq LIMIT ?1", SelectColumns), File);
    DeleteOne = PrepareOn(Worker.get(), "DELETE FROM events WHERE seq = ?1", File);
    CountAll = PrepareOn(Worker.get(), "SELECT count(*) FROM events", File);
    DeleteOldest =
        PrepareOn(Worker.get(), "DELETE FROM events WHERE seq IN (SELECT seq FROM events ORDER BY seq LIMIT ?1)", File);
}

void EventOutbox::State::Close()
{
    DeleteOldest.reset();
    CountAll.reset();
    DeleteOne.reset();
    SelectOldest.reset();
    Insert.reset();
    Worker.reset();
    Writer.reset();
}

bool EventOutbox::State::RunInTransaction(const std::function<bool()>& i_Work)
{
    const std::lock_guard lock(WriteLock);
    if (sqlite3_exec(Worker.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        Log::Error("Could not change the analytics outbox '{}': {}.", PathText(File), sqlite3_errmsg(Worker.get()));
        return false;
    }
    const bool done = i_Work();
    const char* const end = done ? "COMMIT" : "ROLLBACK";
    if (sqlite3_exec(Worker.get(), end, nullptr, nullptr, nullptr) == SQLITE_OK)
        return done;
    Log::Error("Could not change the analytics outbox '{}': {}.", PathText(File), sqlite3_errmsg(Worker.get()));
    sqlite3_exec(Worker.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

std::unique_ptr<EventOutbox> EventOutbox::Open(const std::filesystem::path& i_File)
{
    std::error_code error;
    if (i_File.has_parent_path())
        std::filesystem::create_directories(i_File.parent_path(), error);
    auto state = std::make_unique<State>();
    state->File = i_File;
    try
    {
        state->OpenConnections();
    }
    catch (const OutboxDamaged& damage)
    {
        state->Close();
        const std::filesystem::path aside = MoveDamagedFileAside(i_File);
        Log::Warning("The analytics outbox '{}' is damaged ({}); moved it to '{}' and started an empty one.",
                     PathText(i_File), damage.Reason, PathText(aside));
        try
        {
            state->OpenConnections();
        }
        catch (const OutboxDamaged& again)
        {
            throw std::runtime_error(
                fmt::format("Cannot create a new analytics outbox '{}': {}.", PathText(i_File), again.Reason));
        }
    }
    return std::unique_ptr<EventOutbox>(new EventOutbox(std::move(state)));
}

std::optional<std::vector<OutboxEvent>> EventOutbox::ReadAll(const std::filesystem::path& i_File)
{
    std::error_code error;
    if (!std::filesystem::exists(i_File, error))
        return std::nullopt;
    try
    {
        const Database connection = Connect(i_File, SQLITE_OPEN_READONLY);
        if (QueryOne(connection.get(), "SELECT count(*) FROM sqlite_schema WHERE name = 'events'", i_File) == "0")
            return std::vector<OutboxEvent>{};
        const Statement query = PrepareOn(connection.get(), fmt::format("{} ORDER BY seq", SelectColumns), i_File);
        return ReadRows(connection.get(), query.get(), i_File);
    }
    catch (const OutboxDamaged& damage)
    {
        throw std::runtime_error(fmt::format("The analytics outbox '{}' is damaged ({}); the game moves it aside "
                                             "when it next opens it.",
                                             PathText(i_File), damage.Reason));
    }
}

EventOutbox::EventOutbox(std::unique_ptr<State> i_State) : m_State(std::move(i_State)) {}

EventOutbox::~EventOutbox()
{
    Checkpoint();
}

const std::filesystem::path& EventOutbox::FilePath() const
{
    return m_State->File;
}

bool EventOutbox::Append(std::string_view i_Service, std::string_view i_Name, std::string_view i_Parameters)
{
    State& state = *m_State;
    char idText[48];
    const auto idEnd = fmt::format_to_n(idText, sizeof idText, "{}-{:x}", state.IdPrefix, state.NextId++);
    const std::string_view id(idText, idEnd.size);
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    sqlite3_stmt* const insert = state.Insert.get();
    const bool bound = BindText(insert, 1, id) == SQLITE_OK && BindText(insert, 2, i_Service) == SQLITE_OK &&
                       BindText(insert, 3, i_Name) == SQLITE_OK && BindText(insert, 4, i_Parameters) == SQLITE_OK &&
                       sqlite3_bind_int64(insert, 5, now) == SQLITE_OK;
    int resultCode = SQLITE_ERROR;
    {
        const std::lock_guard lock(state.WriteLock);
        if (bound)
            resultCode = sqlite3_step(insert);
    }
    const bool stored = resultCode == SQLITE_DONE;
    if (!stored)
        Log::Error("Could not store the analytics event '{}' of {} in '{}': {}.", i_Name, i_Service,
                   PathText(state.File), sqlite3_errmsg(state.Writer.get()));
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    return stored;
}

std::vector<OutboxEvent> EventOutbox::Oldest(std::size_t i_Limit)
{
    State& state = *m_State;
    sqlite3_bind_int64(state.SelectOldest.get(), 1, static_cast<sqlite3_int64>(i_Limit));
    try
    {
        return ReadRows(state.Worker.get(), state.SelectOldest.get(), state.File);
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

bool EventOutbox::Remove(std::span<const OutboxEvent> i_Events)
{
    State& state = *m_State;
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
    std::int64_t count = 0;
    if (sqlite3_step(state.CountAll.get()) == SQLITE_ROW)
        count = sqlite3_column_int64(state.CountAll.get(), 0);
    sqlite3_reset(state.CountAll.get());
    return count;
}

std::int64_t EventOutbox::DropOldestBeyond(std::int64_t i_Limit)
{
    State& state = *m_State;
    std::int64_t dropped = 0;
    state.RunInTransaction(
        [this, &state, &dropped, i_Limit]
        {
            const std::int64_t excess = Count() - i_Limit;
            if (excess <= 0)
                return true;
            sqlite3_stmt* const drop = state.DeleteOldest.get();
            sqlite3_bind_int64(drop, 1, excess);
            const int resultCode = sqlite3_step(drop);
            sqlite3_reset(drop);
            if (resultCode != SQLITE_DONE)
                return false;
            dropped = excess;
            return true;
        });
    return dropped;
}

bool EventOutbox::Checkpoint()
{
    State& state = *m_State;
    if (!state.Worker)
        return false;
    int logPages = 0;
    int copiedPages = 0;
    const int resultCode = sqlite3_wal_checkpoint_v2(state.Worker.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                     &logPages, &copiedPages);
    if (resultCode == SQLITE_OK || (resultCode & 0xff) == SQLITE_BUSY)
        return resultCode == SQLITE_OK;
    Log::Warning("Could not checkpoint the analytics outbox '{}': {}.", PathText(state.File),
                 sqlite3_errmsg(state.Worker.get()));
    return false;
}

} // namespace Lumo::Engine
