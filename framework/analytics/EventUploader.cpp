/*
 * Moves events from the outbox to the collector in rounds, and lets the result of each round
 * decide how long the worker waits before the next. A batch leaves the outbox only after a 2xx
 * status, so an answer that got lost means the same events are posted again with the same ids. The
 * main thread reaches the worker through two flags, stop and checkpoint wanted, which are set
 * under the mutex and announced by the condition variable.
 */
#include "framework/analytics/EventUploader.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"
#include "framework/analytics/kv.h"

#include <algorithm>
#include <fmt/format.h>

namespace OrvaneSDKSlim
{

namespace
{
bool Acknowledged(int i_Status)
{
    // 200 to 299 pass; 0 (no answer), 302 or 500 leave the batch in the outbox.
    return i_Status >= 200 && i_Status < 300;
}

// Dropped in this process, for the log line.
std::atomic<std::int64_t> s_DroppedInRun = 0;

void BoundWithoutCollector(Lumo::Engine::EventOutbox& io_Outbox, const UploaderSettings& i_Settings)
{
    const std::int64_t dropped = io_Outbox.DropOldestBeyond(i_Settings.KeptWithoutCollector);
    if (dropped <= 0)
        return;
    // The atomic += yields the new sum, so the total includes this drop: 250 after an earlier 30
    // gives 280.
    const std::int64_t total = s_DroppedInRun += dropped;
    Lumo::Engine::Log::Warning("No analytics collector is set and the outbox holds its limit of {} events: "
                               "dropped the {} oldest ({} in this run).",
                               i_Settings.KeptWithoutCollector, dropped, total);
}
} // namespace

std::string CollectorBody(std::span<const Lumo::Engine::OutboxEvent> i_Events)
{
    std::string body;
    // Parameters go in unquoted because they already are a JSON object; an empty string becomes {}
    // so that the line stays valid JSON.
    for (const Lumo::Engine::OutboxEvent& event : i_Events)
        body += fmt::format("{{\"id\":{},\"service\":{},\"name\":{},\"time\":{},\"params\":{}}}\n",
                            JsonQuoted(event.Id), JsonQuoted(event.Service), JsonQuoted(event.Name),
                            event.TimeMilliseconds, event.Parameters.empty() ? "{}" : event.Parameters);
    return body;
}

eUploadRound RunUploadRound(Lumo::Engine::EventOutbox& io_Outbox, const UploaderSettings& i_Settings,
                            const CollectorPost& i_Post, const std::atomic<bool>& i_Stop)
{
    if (i_Settings.CollectorUrl.empty() || !i_Post)
    {
        BoundWithoutCollector(io_Outbox, i_Settings);
        io_Outbox.CheckpointIfLarge();
        return eUploadRound::Idle;
    }
    const std::vector<Lumo::Engine::OutboxEvent> batch = io_Outbox.Oldest(i_Settings.BatchSize);
    if (batch.empty())
    {
        io_Outbox.CheckpointIfLarge();
        return eUploadRound::Idle;
    }
    const int status = i_Post(i_Settings.CollectorUrl, CollectorBody(batch), i_Stop);
    if (!Acknowledged(status))
        return eUploadRound::Failed;
    // The collector already has the batch here, but the events are still stored, so the round
    // counts as failed and they are posted again after the back-off.
    if (!io_Outbox.Remove(batch))
        return eUploadRound::Failed;
    io_Outbox.CheckpointIfLarge();
    return eUploadRound::Sent;
}

EventUploader::EventUploader(Lumo::Engine::EventOutbox& io_Outbox, UploaderSettings i_Settings,
                             CollectorPost i_Post)
    : m_Outbox(io_Outbox), m_Settings(std::move(i_Settings)), m_Post(std::move(i_Post))
{
    if constexpr (Lumo::Engine::k_HasWorkerThreads)
        m_Worker = std::thread([this] { run(); });
}

EventUploader::~EventUploader()
{
    {
        // Without the lock, the flag could change between the worker's check and its sleep, and
        // the wake-up would be missed.
        const std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable())
        m_Worker.join();
}

bool EventUploader::pause(std::chrono::milliseconds i_Pause)
{
    // Fixed once, so a checkpoint in between does not lengthen the pause.
    const auto deadline = std::chrono::steady_clock::now() + i_Pause;
    std::unique_lock lock(m_Mutex);
    while (!m_Stop)
    {
        // A quiet moment is served at once, and the pause (a back-off too) goes on after it.
        if (m_CheckpointWanted.exchange(false))
        {
            // Unlocked during the checkpoint so that QuietMoment on the main thread does not wait
            // for it.
            lock.unlock();
            m_Outbox.Checkpoint();
            lock.lock();
            continue;
        }
        if (!m_Wake.wait_until(lock, deadline, [this] { return m_Stop.load() || m_CheckpointWanted.load(); }))
            return true;
    }
    return false;
}

void EventUploader::QuietMoment()
{
    // Without worker threads (the browser build) the outbox is kept and bounded at the quiet
    // moments on the main thread; nothing is posted, as a blocking post would stall the page.
    if constexpr (!Lumo::Engine::k_HasWorkerThreads)
    {
        // A copy with an empty address takes the branch without a collector, which only bounds the
        // outbox.
        UploaderSettings kept = m_Settings;
        kept.CollectorUrl.clear();
        RunUploadRound(m_Outbox, kept, m_Post, m_Stop);
        m_Outbox.Checkpoint();
        return;
    }
    {
        const std::lock_guard lock(m_Mutex);
        m_CheckpointWanted = true;
    }
    m_Wake.notify_all();
}

void EventUploader::run()
{
    std::chrono::milliseconds backoff = m_Settings.FirstBackoff;
    while (!m_Stop)
    {
        if (m_CheckpointWanted.exchange(false))
            m_Outbox.Checkpoint();
        switch (RunUploadRound(m_Outbox, m_Settings, m_Post, m_Stop))
        {
        // No pause after a success: with batches of 100, a backlog of 250 goes out as 100, 100 and
        // 50 in a row.
        case eUploadRound::Sent:
            ++m_SentBatches;
            backoff = m_Settings.FirstBackoff;
            break;
        case eUploadRound::Failed:
            ++m_FailedPosts;
            if (!pause(backoff))
                return;
            // Doubled after the wait, so with the default settings the pauses are 1, 2, 4, 8, 16,
            // 32 and then 60 seconds, until a sent batch resets them.
            backoff = std::min(backoff * 2, m_Settings.MaxBackoff);
            break;
        case eUploadRound::Idle:
            if (!pause(m_Settings.Interval))
                return;
            break;
        }
    }
}

} // namespace OrvaneSDKSlim
