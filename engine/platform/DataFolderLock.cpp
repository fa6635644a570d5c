/*
 * Holds an exclusive flock on a file in the data folder through one descriptor. Acquire opens the
 * file, takes the lock without waiting and then records this process's id in it; a process that
 * loses the race reads that id back to name the holder in its message. The lock lasts as long as
 * the descriptor, which moves hand over and the destructor closes.
 */
#include "engine/platform/DataFolderLock.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Lumo::Engine
{

namespace
{
// "process 1234 (lumo)" from the id the holder wrote into the lock file, or "another process" when
// the file holds none yet (the holder is between taking the lock and writing its id).
std::string HolderText(const int i_Descriptor)
{
    // Reading one byte less than the buffer holds keeps a final zero. Parsing stops at the
    // newline, so "1234\n" gives 1234.
    std::array<char, 32> text{};
    const ssize_t count = ::pread(i_Descriptor, text.data(), text.size() - 1, 0);
    long pid = 0;
    if (count <= 0 || std::from_chars(text.data(), text.data() + count, pid).ec != std::errc{} || pid <= 0)
        return "another process";
    std::ifstream commandFile(fmt::format("/proc/{}/comm", pid));
    std::string command;
    std::getline(commandFile, command);
    return command.empty() ? fmt::format("process {}", pid) : fmt::format("process {} ({})", pid, command);
}

void WriteHolder(const int i_Descriptor)
{
    // Runs only once the lock is held, so a refused process never wipes the holder's id.
    // Truncating first leaves no digits of a longer old id behind.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(i_Descriptor, 0) == 0)
        (void)!::pwrite(i_Descriptor, pid.data(), pid.size(), 0);
}
} // namespace

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& i_Folder,
                                                      std::string& o_Problem)
{
    std::error_code error;
    // The error is not checked here: if the folder is still missing, the open below fails and
    // reports it.
    std::filesystem::create_directories(i_Folder, error);
    const std::filesystem::path file = i_Folder / FileName;
    // No O_TRUNC, because the file may belong to a running holder at this point. O_CLOEXEC keeps a
    // program started later from inheriting the descriptor and holding the lock after the game
    // ends.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
    {
        o_Problem = fmt::format("the data folder '{}' cannot be used: its lock file cannot be created ({}).",
                                i_Folder.string(), std::strerror(errno));
        return std::nullopt;
    }
    // Owning the descriptor before trying the lock lets the failure return below close it.
    DataFolderLock lock(descriptor);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        o_Problem =
            errno == EWOULDBLOCK
                ? fmt::format("the data folder '{}' is in use by {}; one game runs per data folder, so "
                              "close it or give another --data-dir.",
                              i_Folder.string(), HolderText(descriptor))
                : fmt::format("the data folder '{}' cannot be locked ({}).", i_Folder.string(),
                              std::strerror(errno));
        return std::nullopt;
    }
    WriteHolder(descriptor);
    return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& i_Other) noexcept
    : m_Descriptor(std::exchange(i_Other.m_Descriptor, -1))
{
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& i_Other) noexcept
{
    if (this != &i_Other)
    {
        // The lock held so far is released first; overwriting its descriptor would keep that
        // folder locked until the process ends.
        if (m_Descriptor >= 0)
            ::close(m_Descriptor);
        m_Descriptor = std::exchange(i_Other.m_Descriptor, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock()
{
    // Closing the last descriptor of the open file releases the lock; the file stays for the next one.
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

} // namespace Lumo::Engine
