/*
 * Keeps a picture that is replaced by exchanging buffers; Version stays 0 until the first accepted
 * swap.
 */
#include "engine/ui/ColorBitmap.h"

#include "engine/ui/BitmapSerial.h"

namespace Lumo::Engine
{

ColorBitmap::ColorBitmap() : m_Serial(NextBitmapSerial()) {}

bool ColorBitmap::SwapPixels(const int i_Width, const int i_Height, std::vector<std::uint8_t>& io_Pixels)
{
    // Signs are checked first: -2 x -2 would wrap to 4 pixels and accept 16 bytes.
    if (i_Width <= 0 || i_Height <= 0 ||
        io_Pixels.size() != static_cast<std::size_t>(i_Width) * static_cast<std::size_t>(i_Height) * 4)
        return false;
    m_Pixels.swap(io_Pixels);
    m_Width = i_Width;
    m_Height = i_Height;
    ++m_Version;
    return true;
}

} // namespace Lumo::Engine
