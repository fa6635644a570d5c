#pragma once
// An 8-bit RGBA picture with straight (not premultiplied) alpha, rows from the top.

#include <cstdint>
#include <vector>

namespace Lumo::Tools
{

struct RgbaImage
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // Width * Height * 4

    RgbaImage() = default;
    RgbaImage(int i_Width, int i_Height)
        : Width(i_Width), Height(i_Height), Pixels(static_cast<std::size_t>(i_Width) * i_Height * 4, 0)
    {
    }

    std::uint8_t* At(int i_X, int i_Y)
    {
        return Pixels.data() + (static_cast<std::size_t>(i_Y) * Width + i_X) * 4;
    }
    const std::uint8_t* At(int i_X, int i_Y) const
    {
        return Pixels.data() + (static_cast<std::size_t>(i_Y) * Width + i_X) * 4;
    }
};

} // namespace Lumo::Tools
