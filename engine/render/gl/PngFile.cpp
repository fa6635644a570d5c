/*
 * Converts between PNG files and RgbaImage through the stb libraries, whose code is compiled into
 * this translation unit as static functions so it cannot clash with another copy. Both directions
 * use four channels and report failure through the return value and o_Problem.
 */
#include "engine/render/gl/PngFile.h"

#include <fmt/format.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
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
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 forces RGBA whatever the file holds, so an image without alpha comes back
    // opaque. The channels value receives the file's own count and isn't needed.
    stbi_uc* const pixels = stbi_load(i_File.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr)
    {
        // The error_code overload keeps a failed existence check from throwing.
        std::error_code error;
        o_Problem = std::filesystem::exists(i_File, error)
                        ? fmt::format("not a readable PNG ({})", stbi_failure_reason())
                        : std::string("no such file");
        return std::nullopt;
    }
    RgbaImage image;
    image.Width = width;
    image.Height = height;
    // Widening before multiplying keeps the byte count from overflowing int. The pixels are copied
    // because stb's buffer has to be released with its own function.
    image.Pixels.assign(pixels,
                        pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

bool PngFile::Write(const std::filesystem::path& i_File, const RgbaImage& i_Image, std::string& o_Problem)
{
    // The writer gets a bare pointer and trusts the dimensions, so the buffer has to match them
    // exactly: a 2x3 image needs 24 bytes.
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
