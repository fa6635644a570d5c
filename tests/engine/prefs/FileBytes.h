#pragma once
// Whole-file reads and writes for tests that build or inspect store files byte by byte.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Lumo::Engine::Tests
{

inline std::string ReadBytes(const std::filesystem::path& i_File)
{
    std::ifstream stream(i_File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& i_File, const std::string& i_Bytes)
{
    std::ofstream stream(i_File, std::ios::binary | std::ios::trunc);
    stream.write(i_Bytes.data(), static_cast<std::streamsize>(i_Bytes.size()));
}

} // namespace Lumo::Engine::Tests
