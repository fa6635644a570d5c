#pragma once
// One game per data folder: a running game (and a `lumo prefs` write) holds an advisory lock on a
// file beside the preferences store, so that two processes never interleave their writes and lose
// counts. The kernel drops the lock when the holder ends, however it ends, so a killed game never
// leaves a stale lock behind. The sim session and the prefs command take it before opening the store.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

class DataFolderLock
{
public:
    // The file beside the store that the lock is held on; it holds the holder's process id.
    static constexpr std::string_view FileName = "lumo.lock";

    // Takes the lock at once, creating the folder when missing; nothing, with o_Problem (one sentence
    // naming the folder and, when another process holds it, that process), when it is taken or the
    // lock file cannot be made.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& i_Folder,
                                                 std::string& o_Problem);

    DataFolderLock(DataFolderLock&& i_Other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& i_Other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    // Releases the lock.
    ~DataFolderLock();

private:
    explicit DataFolderLock(int i_Descriptor) : m_Descriptor(i_Descriptor) {}

    int m_Descriptor = -1;
};

} // namespace Lumo::Engine
