/*
 * Allocates zeroed coverage pixels, at least 1 x 1, and lets the bitmap grow in height but never
 * shrink.
 */
#include "engine/ui/AlphaBitmap.h"

#include "engine/ui/BitmapSerial.h"

#include <algorithm>

namespace Lumo::Engine
{

AlphaBitmap::AlphaBitmap(int i_Width, int i_Height)
    : m_Width(std::max(i_Width, 1)), m_Height(std::max(i_Height, 1)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), 0),
      m_Serial(NextBitmapSerial())
{
}

void AlphaBitmap::GrowHeight(int i_Height)
{
    if (i_Height <= m_Height)
        return;
    m_Height = i_Height;
    // Rows keep their offsets because the width is fixed, but resizing may reallocate,
    // invalidating earlier Row pointers.
    m_Pixels.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), 0);
    Touch();
}

} // namespace Lumo::Engine
