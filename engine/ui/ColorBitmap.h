#pragma once
// An RGBA bitmap (straight alpha, rows from the top) that changes while the game runs: the
// pictures of a playing video. The renderer uploads it as a texture and uploads it again whenever
// Version has moved; Serial tells bitmaps apart for the renderer's texture cache (never reused
// within a run). Writers replace the pixels wholesale (SwapPixels), so a new picture costs no copy.

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{

class ColorBitmap
{
public:
    ColorBitmap();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    std::uint64_t Serial() const { return m_Serial; }
    std::uint64_t Version() const { return m_Version; }

    // Takes io_Pixels (i_Width x i_Height x 4 bytes) as the new picture and hands back the old
    // pixels for reuse. A buffer of the wrong length is refused (false, nothing changes).
    bool SwapPixels(int i_Width, int i_Height, std::vector<std::uint8_t>& io_Pixels);

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
    std::uint64_t m_Serial;
    std::uint64_t m_Version = 0;
};

} // namespace Lumo::Engine
