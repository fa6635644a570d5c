#include "engine/ui/ColorBitmap.h"

#include <atomic>

namespace Lumo::Engine
{

namespace
{
std::uint64_t NextSerial()
{
    static std::atomic<std::uint64_t> s_Next{1};
    return s_Next.fetch_add(1);
}
} // namespace

ColorBitmap::ColorBitmap() : m_Serial(NextSerial()) {}

bool ColorBitmap::SwapPixels(const int i_Width, const int i_Height, std::vector<std::uint8_t>& io_Pixels)
{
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
