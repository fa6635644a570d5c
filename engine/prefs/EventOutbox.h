#pragma once
// The durable outbox of analytics events: one SQLite file in the data folder (events.db, next to
// prefs.db and separate from it), where every event waits until a collector has acknowledged it, the
// way mobile analytics libraries keep their events. The analytics manager appends on the main
// thread; the uploader's worker thread reads the oldest events, removes acknowledged ones, bounds
// the file and checkpoints it; `lumo events` lists it with ReadAll.
//
// An append is committed to the write-ahead log before it returns (synchronous=NORMAL: a killed
// process loses nothing, a power cut at most the latest events), with one prepared statement and
// without a checkpoint, so the main thread never pays for copying the log into the file. Each
// event gets an id that is unique across runs, so a collector recognises a resend.
//
// Thread-safety: Append from one thread (the main thread); the worker calls from one other thread.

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
    std::string Parameters; // a JSON object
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
    // Every event of an existing file, oldest first, read without writing anything (it works while a
    // game runs on the folder). Nothing when there is no file; throws std::runtime_error when the
    // file cannot be read.
    static std::optional<std::vector<OutboxEvent>> ReadAll(const std::filesystem::path& i_File);

    EventOutbox(const EventOutbox&) = delete;
    EventOutbox& operator=(const EventOutbox&) = delete;
    // Checkpoints and closes the file.
    ~EventOutbox();

    const std::filesystem::path& FilePath() const;

    // Main thread. Stores one event, committed when it returns; false (with an error logged) when it
    // could not be stored.
    bool Append(std::string_view i_Service, std::string_view i_Name, std::string_view i_Parameters);

    // Worker thread from here on.
    // Up to i_Limit of the oldest events, oldest first.
    std::vector<OutboxEvent> Oldest(std::size_t i_Limit);
    // Removes the events with these sequence numbers; false when the removal failed (they stay).
    bool Remove(std::span<const OutboxEvent> i_Events);
    std::int64_t Count();
    // Removes the oldest events beyond i_Limit and answers how many went.
    std::int64_t DropOldestBeyond(std::int64_t i_Limit);
    // Copies the log into the file (what the log holds past a reader is left for the next time); it
    // may take milliseconds, so never on the main thread.
    bool Checkpoint();

private:
    struct State;

    explicit EventOutbox(std::unique_ptr<State> i_State);

    std::unique_ptr<State> m_State;
};

} // namespace Lumo::Engine
