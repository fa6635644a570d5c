#pragma once
// Reads and writes PNG files as 8-bit RGBA pixels, rows from the top: textures, screenshots and
// the reference pictures of the renderer's tests.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::Engine
{

struct RgbaImage
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // Width * Height * 4 bytes
};

class PngFile
{
public:
    // Nothing, with the reason in o_Problem, when the file is missing or not a readable PNG.
    static std::optional<RgbaImage> Read(const std::filesystem::path& i_File, std::string& o_Problem);
    // False, with the reason in o_Problem, when the image is malformed or the file cannot be written.
    static bool Write(const std::filesystem::path& i_File, const RgbaImage& i_Image, std::string& o_Problem);
};

} // namespace Lumo::Engine
