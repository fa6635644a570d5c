/*
 * Holds zero-filled coverage rows that can grow downwards, taking a fresh serial in the
 * constructor and moving the version on growth.
 */
#include "engine/ui/AlphaBitmap.h"

#include <algorithm>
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

AlphaBitmap::AlphaBitmap(int i_Width, int i_Height)
    : m_Width(std::max(i_Width, 1)), m_Height(std::max(i_Height, 1)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), 0),
      m_Serial(NextSerial())
{
}

void AlphaBitmap::GrowHeight(int i_Height)
{
    if (i_Height <= m_Height)
        return;
    m_Height = i_Height;
    // The width never changes, so each old pixel keeps its index; the resize may invalidate
    // pointers taken from Row.
    m_Pixels.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), 0);
    Touch();
}

} // namespace Lumo::Engine
