/*
 * Decodes PNG files to RGBA pixels and encodes them back through the stb libraries, whose code is
 * compiled privately into this translation unit. Read takes the whole file into memory first and
 * decodes from there. Both directions report failure by their return value, with the reason in
 * o_Problem.
 */
#include "engine/render/gl/PngFile.h"

#include "engine/core/FileReading.h"

#include <fmt/format.h>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
// A few bytes of PNG may declare a picture of gigabytes; none of ours comes near this side.
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Lumo::Engine
{

std::optional<RgbaImage> PngFile::Read(const std::filesystem::path& i_File, std::string& o_Problem)
{
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined also ends here as
    // missing.
    if (!std::filesystem::exists(i_File, error))
    {
        o_Problem = "no such file";
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadFileLimited(i_File, o_Problem);
    if (!bytes)
        return std::nullopt;
    // stb takes the length as an int, so a longer file must be refused before the cast below.
    if (bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        o_Problem = "the file is too large";
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand any channel layout to RGBA: a 2x2 grey picture comes back as 16
    // bytes. The file's own channel count lands in channels and is not needed.
    stbi_uc* const pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                              static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    if (pixels == nullptr)
    {
        o_Problem = fmt::format("not a readable PNG ({})", stbi_failure_reason());
        return std::nullopt;
    }
    RgbaImage image;
    image.Width = width;
    image.Height = height;
    // The pixels are copied because stb owns its buffer, which must go back through
    // stbi_image_free.
    image.Pixels.assign(pixels,
                        pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

bool PngFile::Write(const std::filesystem::path& i_File, const RgbaImage& i_Image, std::string& o_Problem)
{
    // stb gets a bare pointer and trusts the dimensions, so the size must match exactly: a 2x3
    // image needs 24 bytes.
    if (i_Image.Width <= 0 || i_Image.Height <= 0 ||
        i_Image.Pixels.size() !=
            static_cast<std::size_t>(i_Image.Width) * static_cast<std::size_t>(i_Image.Height) * 4)
    {
        o_Problem =
            fmt::format("a {}x{} image needs {} bytes of RGBA, it has {}", i_Image.Width, i_Image.Height,
                        std::max(i_Image.Width, 0) * std::max(i_Image.Height, 0) * 4, i_Image.Pixels.size());
        return false;
    }
    if (stbi_write_png(i_File.c_str(), i_Image.Width, i_Image.Height, 4, i_Image.Pixels.data(),
                       i_Image.Width * 4) == 0)
    {
        o_Problem = fmt::format("{} cannot be written", i_File.string());
        return false;
    }
    return true;
}

} // namespace Lumo::Engine
