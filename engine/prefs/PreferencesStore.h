#pragma once
// The persistent key-value preferences store: everything that outlives a run of the game (progress,
// coins, owned skins, settings, stored remote values). The framework's storage manager and the
// `lumo prefs` tool read and write it; the platform backend opens it in the user's data folder.
//
// Every set is committed to the file before it returns, so a crash or a kill right after a set loses
// nothing (a power cut may lose the last sets before a checkpoint, never the file's consistency).
// Reads are served from memory, loaded when the store opens: what another process writes meanwhile
// is seen at the next open. Writes never throw: a failed write logs one error and answers false.
// A damaged file is moved aside (with one warning naming both paths) and a fresh store is started;
// only the main file's own bytes decide that it is damaged: a busy, locked, read-only or unreadable
// file, or side files that disagree with it, fail the open and keep the file.
//
// Thread-safety: none. Use a store from one thread only, and never across a fork (its checkpoint
// worker does not follow into the child).

#include "engine/prefs/PrefValue.h"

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

class PreferencesStore
{
public:
    // The file name inside a data folder.
    static constexpr std::string_view FileName = "prefs.db";
    // Sets are appended to a write-ahead log, and copying the log into the file (a checkpoint) stalls
    // for milliseconds, so it waits for Checkpoint() at a quiet moment. When no quiet moment comes and
    // the log reaches this size (about 250 sets), a worker thread with a connection of its own copies
    // it while sets go on (WalCheckpointer), so no set ever waits for a checkpoint.
    static constexpr std::uint64_t WalCheckpointBytes = 1024u * 1024u;

    // Opens (or creates) the store file; the file's folder is created if missing. Throws
    // std::runtime_error when the folder or the file cannot be created or opened.
    static PreferencesStore Open(const std::filesystem::path& i_File,
                                 std::uint64_t i_WalCheckpointBytes = WalCheckpointBytes);
    // Opens an existing store file for reading only: nothing is created, moved or written (sets fail),
    // so it works while a game runs, in a read-only folder and on a full disk. Throws
    // std::runtime_error when the file cannot be read or is damaged.
    static PreferencesStore OpenReadOnly(const std::filesystem::path& i_File);
    // Opens (or creates) FileName inside the folder, as Open does.
    static PreferencesStore OpenInFolder(const std::filesystem::path& i_Folder);

    PreferencesStore(PreferencesStore&&) noexcept;
    PreferencesStore& operator=(PreferencesStore&&) noexcept;
    // Checkpoints and closes the file.
    ~PreferencesStore();

    const std::filesystem::path& FilePath() const;

    bool HasKey(std::string_view i_Key) const;
    // A key that is absent or holds another type reads as the default.
    std::int32_t GetInt(std::string_view i_Key, std::int32_t i_Default = 0) const;
    float GetFloat(std::string_view i_Key, float i_Default = 0.f) const;
    std::string GetString(std::string_view i_Key, std::string_view i_Default = {}) const;
    // The value whatever its type; nothing when the key is absent.
    std::optional<PrefValue> Get(std::string_view i_Key) const;

    // A set replaces the key's value whatever its previous type. False (with an error logged) when the
    // value could not be committed; the store then still holds the previous value.
    bool SetInt(std::string_view i_Key, std::int32_t i_Value);
    // NaN cannot be stored.
    bool SetFloat(std::string_view i_Key, float i_Value);
    bool SetString(std::string_view i_Key, std::string_view i_Value);
    // Stores the value with its own type.
    bool Set(std::string_view i_Key, const PrefValue& i_Value);

    // Stores every entry in one transaction: all of them are committed before it returns, or none is
    // (a kill at any moment leaves either every new value or every previous one). A later entry of
    // the same key wins. False (with an error logged) when nothing was stored; the store then still
    // holds the previous values. Used where values only make sense together (coins spent and the
    // item they bought).
    bool SetTogether(std::span<const PrefEntry> i_Entries);

    // True when the key is gone (also when it was never there); false when the delete failed.
    bool DeleteKey(std::string_view i_Key);
    bool DeleteAll();

    // Every entry, sorted by key.
    std::vector<PrefEntry> Entries() const;

    // Copies the committed sets into the main file and empties the write-ahead log. It may stall for
    // milliseconds, so the game calls it at quiet moments: level load, focus loss, quit.
    bool Checkpoint();
    // Returns once the worker that keeps the log bounded has nothing asked of it under way (tests).
    void WaitForLogWorker();

private:
    struct State;

    const PrefValue* Find(std::string_view i_Key) const;

    explicit PreferencesStore(std::unique_ptr<State> i_State);

    std::unique_ptr<State> m_State;
};

} // namespace Lumo::Engine
