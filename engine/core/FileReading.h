#pragma once
// Reads whole files into memory with a size limit, so that a huge or endless file (a device, a pipe,
// a file that grows while it is read) is refused instead of filling the memory. Every loader of
// outside data (assets, scripts, level files, configuration, the preferences check) reads through it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Lumo::Engine
{

// The largest file the game reads, in bytes (16 MiB unless set): no asset, script or configuration
// comes near it.
std::uint64_t MaximumFileBytes();
// Changes the limit for the whole process (tests use small limits); 0 is taken as 1.
void SetMaximumFileBytes(std::uint64_t i_Bytes);

// The file's bytes; nothing, with o_Problem (a clause such as "the file is larger than the limit of
// 16 MiB"), when it cannot be opened or read or holds more than i_Limit bytes.
std::optional<std::string> ReadFileLimited(const std::filesystem::path& i_File, std::string& o_Problem,
                                           std::uint64_t i_Limit = MaximumFileBytes());

// "16 MiB", "512 KiB" or "100 bytes", for messages.
std::string ByteSizeText(std::uint64_t i_Bytes);

} // namespace Lumo::Engine
