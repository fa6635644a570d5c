/*
 * Reads a file into a string chunk by chunk and gives up once the content passes a byte limit. The
 * default limit is one process-wide atomic, which callers can replace for a single read. Failures
 * come back as an empty optional with a clause that the caller can put into its own message.
 */
#include "engine/core/FileReading.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Lumo::Engine
{

namespace
{
// Relaxed access is enough, because no other data is published through this number.
std::atomic<std::uint64_t> s_MaximumFileBytes{16u * 1024u * 1024u};

// Closes the descriptor however the read ends.
struct Descriptor
{
    int Value = -1;
    ~Descriptor()
    {
        if (Value >= 0)
            ::close(Value);
    }
};
} // namespace

std::uint64_t MaximumFileBytes()
{
    return s_MaximumFileBytes.load(std::memory_order_relaxed);
}

void SetMaximumFileBytes(const std::uint64_t i_Bytes)
{
    s_MaximumFileBytes.store(std::max<std::uint64_t>(i_Bytes, 1), std::memory_order_relaxed);
}

std::string ByteSizeText(const std::uint64_t i_Bytes)
{
    // The largest unit that divides evenly is used, so nothing is rounded: 1572864 gives "1536
    // KiB" and 1537 gives "1537 bytes".
    constexpr std::uint64_t kibibyte = 1024;
    if (i_Bytes >= kibibyte * kibibyte && i_Bytes % (kibibyte * kibibyte) == 0)
        return fmt::format("{} MiB", i_Bytes / (kibibyte * kibibyte));
    if (i_Bytes >= kibibyte && i_Bytes % kibibyte == 0)
        return fmt::format("{} KiB", i_Bytes / kibibyte);
    return fmt::format("{} bytes", i_Bytes);
}

// Reads in chunks rather than trusting the size the file system reports: devices and pipes report
// none, and a file may grow between the look and the read.
std::optional<std::string> ReadFileLimited(const std::filesystem::path& i_File, std::string& o_Problem,
                                           const std::uint64_t i_Limit)
{
    Descriptor file{::open(i_File.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.Value < 0)
    {
        o_Problem = fmt::format("the file cannot be opened ({})", std::strerror(errno));
        return std::nullopt;
    }
    std::string bytes;
    constexpr std::size_t chunk = 64 * 1024;
    for (;;)
    {
        const std::size_t used = bytes.size();
        // The string grows by a full chunk first so that read can write straight into it, and is
        // then cut back to what arrived.
        bytes.resize(used + chunk);
        const ssize_t count = ::read(file.Value, bytes.data() + used, chunk);
        if (count < 0)
        {
            // A signal interrupted the read before any data came; drop the unused chunk and try
            // again.
            if (errno == EINTR)
            {
                bytes.resize(used);
                continue;
            }
            o_Problem = fmt::format("the file cannot be read ({})", std::strerror(errno));
            return std::nullopt;
        }
        bytes.resize(used + static_cast<std::size_t>(count));
        // Checked after each read, so memory passes the limit by one chunk at most. A file of
        // exactly i_Limit bytes is accepted.
        if (bytes.size() > i_Limit)
        {
            o_Problem = fmt::format("the file is larger than the limit of {}", ByteSizeText(i_Limit));
            return std::nullopt;
        }
        if (count == 0)
            return bytes;
    }
}

} // namespace Lumo::Engine
