/*
 * Carries a download through construction, a run of Write calls and one Commit, with the
 * destructor clearing up whatever was not committed. An open m_File means writing is still
 * possible, while m_TemporaryPath and m_Committed tell the destructor whether there is a file to
 * delete. Failed steps leave their reason in m_Problem.
 */
#include "engine/net/internal/PartialFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fmt/core.h>
#include <system_error>
#include <unistd.h>

namespace Lumo::Engine::Net::Internal
{

PartialFile::PartialFile(std::filesystem::path i_Destination) : m_Destination(std::move(i_Destination))
{
    std::string pattern = m_Destination.string() + ".part-XXXXXX";
    // mkstemp replaces the six X characters in place, so pattern then holds the real name.
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
    {
        m_Problem =
            fmt::format("cannot create a file beside {}: {}", m_Destination.string(), std::strerror(errno));
        return;
    }
    // Recorded before fdopen, so the destructor removes the file even when fdopen fails.
    m_TemporaryPath = pattern;
    m_File = fdopen(descriptor, "wb");
    if (m_File == nullptr)
    {
        m_Problem = fmt::format("cannot write {}: {}", m_TemporaryPath.string(), std::strerror(errno));
        close(descriptor);
    }
}

PartialFile::~PartialFile()
{
    if (m_Committed || m_TemporaryPath.empty())
        return;
    Close();
    std::error_code ignored;
    // The error_code form reports failure without throwing, which matters in a destructor.
    std::filesystem::remove(m_TemporaryPath, ignored);
}

bool PartialFile::Write(const char* i_Data, std::size_t i_Size)
{
    if (m_File == nullptr)
        return false;
    if (std::fwrite(i_Data, 1, i_Size, m_File) == i_Size)
        return true;
    m_Problem = fmt::format("cannot write {}: {}", m_TemporaryPath.string(), std::strerror(errno));
    return false;
}

bool PartialFile::Close()
{
    if (m_File == nullptr)
        return true;
    // fflush hands buffered bytes to the system and fsync asks for them to reach the disk, both
    // before Commit renames the file.
    const bool flushed = std::fflush(m_File) == 0 && fsync(fileno(m_File)) == 0;
    const bool closed = std::fclose(m_File) == 0;
    m_File = nullptr;
    return flushed && closed;
}

bool PartialFile::Commit()
{
    // Close clears m_File, so a second Commit returns false.
    if (m_File == nullptr)
        return false;
    if (!Close())
    {
        m_Problem = fmt::format("cannot write {}: {}", m_TemporaryPath.string(), std::strerror(errno));
        return false;
    }
    std::error_code error;
    std::filesystem::rename(m_TemporaryPath, m_Destination, error);
    if (error)
    {
        m_Problem = fmt::format("cannot move {} into place: {}", m_TemporaryPath.string(), error.message());
        return false;
    }
    m_Committed = true;
    return true;
}

} // namespace Lumo::Engine::Net::Internal
