/*
 * Runs the stb PNG writer with Append as its output callback, which collects the file in a string.
 */
#include "tools/spritegen/PngEncoder.h"

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace Lumo::Tools
{

namespace
{
// io_Bytes is the string passed to the writer below, handed back as an untyped pointer.
void Append(void* io_Bytes, void* i_Data, int i_Size)
{
    static_cast<std::string*>(io_Bytes)->append(static_cast<const char*>(i_Data),
                                                static_cast<std::size_t>(i_Size));
}
} // namespace

// The stride of Width * 4 states that rows follow one another without gaps.
std::string PngEncoder::Encode(const RgbaImage& i_Image)
{
    std::string bytes;
    if (i_Image.Width <= 0 || i_Image.Height <= 0 ||
        stbi_write_png_to_func(Append, &bytes, i_Image.Width, i_Image.Height, 4, i_Image.Pixels.data(),
                               i_Image.Width * 4) == 0)
        return {};
    return bytes;
}

} // namespace Lumo::Tools
