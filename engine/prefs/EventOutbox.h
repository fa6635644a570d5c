#pragma once
// The durable outbox of analytics events: one SQLite file in the data folder (events.db, next to
// prefs.db and separate from it), where every event waits until a collector has acknowledged it, the
// way mobile analytics libraries keep their events. The analytics manager appends on the main
// thread; the uploader's worker thread reads the oldest events, removes acknowledged ones, bounds
// the file and checkpoints it; `lumo events` lists it with ReadAll.
//
// An append is committed to the write-ahead log before it returns (synchronous=NORMAL: a killed
// process loses nothing, a power cut at most the latest events), with one prepared statement and
// without a checkpoint (the worker runs those). The open outbox holds the file's lock until it closes (no
// file locks per commit), so another process reads it only once the game has ended. Each event gets an id
// that is unique across runs, so a collector recognises a resend.
//
// Thread-safety: every call takes the outbox's lock. Append is the main thread's; the rest is the
// worker's, which holds the lock only for short steps (and for checkpoints at quiet moments).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

struct OutboxEvent
{
    std::int64_t Sequence = 0; // the order of appending; the oldest is the lowest
    std::string Id;            // unique across runs
    std::string Service;
    std::string Name;
    std::string Parameters;            // a JSON object
    std::int64_t TimeMilliseconds = 0; // since the Unix epoch
};

class EventOutbox
{
public:
    // The file name inside a data folder.
    static constexpr std::string_view FileName = "events.db";

    // Opens (or creates) the outbox file; a damaged file is moved aside with one warning and a fresh
    // one started. Throws std::runtime_error when the file cannot be created or opened.
    static std::unique_ptr<EventOutbox> Open(const std::filesystem::path& i_File);
    // Every event of an existing file, oldest first, read without writing anything. Nothing when there
    // is no file; throws std::runtime_error when the file cannot be read (also while a game holds it).
    static std::optional<std::vector<OutboxEvent>> ReadAll(const std::filesystem::path& i_File);

    EventOutbox(const EventOutbox&) = delete;
    EventOutbox& operator=(const EventOutbox&) = delete;
    // Closes the file; the last connection to close copies the log into it.
    ~EventOutbox();

    const std::filesystem::path& FilePath() const;

    // Main thread. Stores one event, committed when it returns; false (with an error logged) when it
    // could not be stored.
    bool Append(std::string_view i_Service, std::string_view i_Name, std::string_view i_Parameters);

    // The worker's, from here on.
    // Up to i_Limit of the oldest events, oldest first.
    std::vector<OutboxEvent> Oldest(std::size_t i_Limit);
    // Removes the events with these sequence numbers; false when the removal failed (they stay).
    bool Remove(std::span<const OutboxEvent> i_Events);
    std::int64_t Count();
    // Removes the oldest events beyond i_Limit and answers how many went.
    std::int64_t DropOldestBeyond(std::int64_t i_Limit);
    // Copies the log into the file. It syncs the disk and may take milliseconds, during which an
    // append waits, so the worker runs it at the game's quiet moments (a level loading, the game
    // going to the background). True when it worked.
    bool Checkpoint();
    // Checkpoint, but only once the log has grown past 16 MiB (when no quiet moment came).
    bool CheckpointIfLarge();

private:
    struct State;

    explicit EventOutbox(std::unique_ptr<State> i_State);

    std::unique_ptr<State> m_State;
};

} // namespace Lumo::Engine
