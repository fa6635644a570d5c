#pragma once
// A download's file while it is being written: a temporary file beside the destination
// ("<name>.part-XXXXXX", same folder so the final rename cannot cross file systems), renamed over
// the destination by Commit once complete and removed otherwise. So the destination only ever
// holds a complete file. Used by the HTTP worker for downloads.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace Lumo::Engine::Net::Internal
{

class PartialFile
{
public:
    explicit PartialFile(std::filesystem::path i_Destination);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // False when the temporary file could not be created (see Problem()).
    bool IsOpen() const { return m_File != nullptr; }
    bool Write(const char* i_Data, std::size_t i_Size);
    // Flushes, closes and renames the file into place; false (with Problem() set and the
    // temporary file removed) when any step fails.
    bool Commit();
    const std::string& Problem() const { return m_Problem; }
    const std::filesystem::path& TemporaryPath() const { return m_TemporaryPath; }

private:
    bool Close();

    std::filesystem::path m_Destination;
    std::filesystem::path m_TemporaryPath;
    std::FILE* m_File = nullptr;
    bool m_Committed = false;
    std::string m_Problem;
};

} // namespace Lumo::Engine::Net::Internal
