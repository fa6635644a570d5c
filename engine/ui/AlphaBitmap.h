#pragma once
// A single-channel bitmap of coverage values (0 transparent, 255 opaque), rows from the top: the
// pixels of a glyph atlas. The renderer uploads it as a texture whose texels only scale the
// quad's alpha, and re-uploads it whenever Version has moved; Serial tells bitmaps apart for the
// renderer's texture cache (never reused within a run).

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{

class AlphaBitmap
{
public:
    AlphaBitmap(int i_Width, int i_Height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    std::uint64_t Serial() const { return m_Serial; }
    std::uint64_t Version() const { return m_Version; }

    std::uint8_t At(int i_X, int i_Y) const
    {
        return m_Pixels[static_cast<std::size_t>(i_Y * m_Width + i_X)];
    }
    // Start of row i_Y, for writers that fill a block; call Touch when done.
    std::uint8_t* Row(int i_Y) { return m_Pixels.data() + static_cast<std::size_t>(i_Y) * m_Width; }
    // Adds rows at the bottom; what is there stays where it is.
    void GrowHeight(int i_Height);
    void Touch() { ++m_Version; }

private:
    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
    std::uint64_t m_Serial;
    std::uint64_t m_Version = 1;
};

} // namespace Lumo::Engine
