#pragma once
// Sends the analytics outbox to a collector: on a worker thread of its own, the oldest events in
// batches of JSON lines POSTed to the collector's address, removing from the outbox only what the
// collector acknowledged (a 2xx answer), retrying failures with a growing pause. With no collector
// set it keeps the outbox bounded instead (the oldest dropped beyond a limit, counted in the log).
// Either way it checkpoints the outbox, which the main thread never does: at the quiet moments the
// manager announces, or when the log has grown large. The analytics manager owns one for the
// session; a collector that errors or hangs holds up only this thread.

#include "engine/prefs/EventOutbox.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace OrvaneSDKSlim
{

// POSTs a body to the address and answers the collector's HTTP status, or 0 when no answer came.
// It should give up soon after i_Stop turns true.
using CollectorPost =
    std::function<int(const std::string& i_Url, const std::string& i_Body, const std::atomic<bool>& i_Stop)>;

struct UploaderSettings
{
    // Where batches go; empty: no collector, the outbox is kept, bounded.
    std::string CollectorUrl;
    // Events per POST.
    std::size_t BatchSize = 100;
    // Events kept when there is no collector.
    std::int64_t KeptWithoutCollector = 10000;
    // Pause between rounds when there is nothing to send.
    std::chrono::milliseconds Interval{2000};
    // Pause after the first failed POST; it doubles with each failure up to MaxBackoff.
    std::chrono::milliseconds FirstBackoff{1000};
    std::chrono::milliseconds MaxBackoff{60000};
};

// The body of one POST: one JSON object per line with the event's id, service, name, time and
// parameters.
std::string CollectorBody(std::span<const Lumo::Engine::OutboxEvent> i_Events);

// What one round did.
enum class eUploadRound
{
    Idle,   // nothing to send (or no collector)
    Sent,   // a batch was acknowledged and removed
    Failed, // the collector did not acknowledge; the events stay
};

// One round of the uploader's work, run on the worker (tests run it directly).
eUploadRound RunUploadRound(Lumo::Engine::EventOutbox& io_Outbox, const UploaderSettings& i_Settings,
                            const CollectorPost& i_Post, const std::atomic<bool>& i_Stop);

class EventUploader
{
public:
    EventUploader(Lumo::Engine::EventOutbox& io_Outbox, UploaderSettings i_Settings, CollectorPost i_Post);
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;
    // Stops the worker (a POST in flight is asked to give up) and waits for it.
    ~EventUploader();

    // Main thread: a moment at which a short wait does not matter (a level loads, the game goes to
    // the background): the worker checkpoints the outbox now.
    void QuietMoment();

    // Batches acknowledged and POSTs that failed, since the start.
    std::int64_t SentBatches() const { return m_SentBatches.load(); }
    std::int64_t FailedPosts() const { return m_FailedPosts.load(); }

private:
    void run();
    // Waits the pause (checkpointing at a quiet moment meanwhile); false when the uploader stops.
    bool pause(std::chrono::milliseconds i_Pause);

    Lumo::Engine::EventOutbox& m_Outbox;
    const UploaderSettings m_Settings;
    const CollectorPost m_Post;
    std::atomic<bool> m_Stop = false;
    std::atomic<bool> m_CheckpointWanted = false;
    std::atomic<std::int64_t> m_SentBatches = 0;
    std::atomic<std::int64_t> m_FailedPosts = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    // Last: it starts once everything it uses exists.
    std::thread m_Worker;
};

} // namespace OrvaneSDKSlim
