/*
 * Hands checkpoint requests to one worker thread through flags guarded by m_Mutex. Request raises
 * a flag; Run clears it, checkpoints with the mutex released, and keeps an error in m_Failure
 * until TakeFailure collects it. Request uses m_Thread outside the mutex, so calls to it must not
 * overlap.
 */
#include "engine/prefs/WalCheckpointer.h"

#include "engine/prefs/StoreSteps.h"

#include <sqlite3.h>
#include <utility>

namespace Lumo::Engine
{

namespace
{
constexpr int BusyTimeoutMilliseconds = 100;

std::string ConnectionError(sqlite3* i_Connection, int i_ResultCode)
{
    // sqlite3_open_v2 leaves a null connection when it cannot allocate one, so the code alone must
    // supply the text.
    return i_Connection != nullptr ? sqlite3_errmsg(i_Connection) : sqlite3_errstr(i_ResultCode);
}
} // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path i_File) : m_File(std::move(i_File)) {}

WalCheckpointer::~WalCheckpointer()
{
    {
        const std::lock_guard lock(m_Mutex);
        // Run tests this flag before it starts a checkpoint, so a request still pending is
        // dropped.
        m_Stopping = true;
    }
    m_Wake.notify_one();
    if (m_Thread.joinable())
        m_Thread.join();
}

void WalCheckpointer::Request()
{
    {
        const std::lock_guard lock(m_Mutex);
        if (m_Gone)
            return;
        m_Requested = true;
    }
    // A new thread needs no wake-up: its first wait finds m_Requested already true.
    if (!m_Thread.joinable())
        m_Thread = std::thread(&WalCheckpointer::Run, this);
    else
        m_Wake.notify_one();
}

std::optional<std::string> WalCheckpointer::TakeFailure()
{
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Failure, std::nullopt);
}

void WalCheckpointer::WaitUntilIdle()
{
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return (!m_Requested && !m_Running) || m_Gone || !m_Thread.joinable(); });
}

void WalCheckpointer::Run()
{
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(m_File.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open can still return a connection that needs closing, so it is owned before the
    // check.
    const PrefsSteps::Database connection(raw);
    if (opened != SQLITE_OK)
    {
        const std::lock_guard lock(m_Mutex);
        m_Failure = ConnectionError(raw, opened);
        m_Requested = false;
        m_Gone = true;
        m_Idle.notify_all();
        return;
    }
    sqlite3_busy_timeout(raw, BusyTimeoutMilliseconds);
    // This connection only reads the log and writes the file; it must not checkpoint on its own.
    sqlite3_wal_autocheckpoint(raw, 0);
    sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::unique_lock lock(m_Mutex);
    for (;;)
    {
        m_Wake.wait(lock, [this] { return m_Requested || m_Stopping; });
        if (m_Stopping)
            return;
        // Cleared before the checkpoint, so that a request arriving during it survives and causes
        // another round.
        m_Requested = false;
        m_Running = true;
        lock.unlock();
        const int resultCode =
            sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        m_Running = false;
        // Busy: another checkpoint (a quiet moment's) holds the log; the next request tries again.
        if (resultCode != SQLITE_OK && resultCode != SQLITE_BUSY && !m_Failure)
            m_Failure = sqlite3_errmsg(raw);
        if (!m_Requested)
            m_Idle.notify_all();
    }
}

} // namespace Lumo::Engine
