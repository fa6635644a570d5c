/*
 * Guards the writes to the shared screen state: a value that fails its check is logged and dropped
 * whole, so readers keep the last accepted size or density.
 */
#include "engine/render/Screen.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Lumo::Engine
{

void Screen::SetSize(int i_Width, int i_Height)
{
    if (i_Width < 1 || i_Height < 1)
    {
        Log::Error("Screen size {} x {} refused: both sides must be at least one pixel.", i_Width, i_Height);
        return;
    }
    s_Width = i_Width;
    s_Height = i_Height;
}

void Screen::SetDpi(float i_Dpi)
{
    // NaN passes a plain below-zero test, hence the separate finite check.
    if (!std::isfinite(i_Dpi) || i_Dpi < 0.0f)
    {
        Log::Error("Screen dpi {} refused: it must be a finite value of 0 or more.", i_Dpi);
        return;
    }
    s_Dpi = i_Dpi;
}

} // namespace Lumo::Engine
