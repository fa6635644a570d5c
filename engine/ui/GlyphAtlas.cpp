/*
 * Packs glyphs into rows and remembers where each one went. Find() answers from the entries or
 * calls Add(), which measures the glyph, picks a place at the row cursor, grows the bitmap if
 * needed, rasterises and only then stores the entry. The cursor moves on after a glyph is placed.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

#include <algorithm>

namespace Lumo::Engine
{

namespace
{
constexpr int Padding = 1; // keeps neighbours from bleeding into each other when filtered
}

// Sizes below 1 are treated as 1. The font is held by reference and must outlive the atlas.
GlyphAtlas::GlyphAtlas(const Font& i_Font, int i_PixelSize)
    : m_Font(i_Font), m_PixelSize(std::max(i_PixelSize, 1)), m_Bitmap(Width, InitialHeight)
{
}

const GlyphAtlas::Entry* GlyphAtlas::Find(FontGlyph i_Glyph)
{
    if (const auto found = m_Entries.find(Key(i_Glyph)); found != m_Entries.end())
        return &found->second;
    return Add(i_Glyph);
}

const GlyphAtlas::Entry* GlyphAtlas::Add(FontGlyph i_Glyph)
{
    const FontFace& face = m_Font.Face(i_Glyph.Face);
    const float scale = face.ScaleForSize(static_cast<float>(m_PixelSize));
    const GlyphBox box = face.BitmapBox(i_Glyph.Index, scale);

    Entry entry;
    entry.OffsetX = box.X0;
    entry.OffsetY = box.Y0;
    // Blank glyphs are stored without taking space, so callers get an entry with an advance-only
    // glyph's zero size, not the null that means full.
    if (box.Width() <= 0 || box.Height() <= 0)
        return &m_Entries.emplace(Key(i_Glyph), entry).first->second;

    // At most 1022 pixels fit between the paddings; a wider glyph loses its right side.
    const int width = std::min(box.Width(), Width - 2 * Padding);
    // At m_RowX 1000 a glyph 30 wide would need 1031 of 1024 pixels, so a new row starts below the
    // tallest glyph of this one.
    if (m_RowX + width + Padding > Width)
    {
        m_RowX = 0;
        m_RowY += m_RowHeight + Padding;
        m_RowHeight = 0;
    }
    const int bottom = m_RowY + Padding + box.Height();
    if (bottom > m_Bitmap.Height())
    {
        int height = m_Bitmap.Height();
        // Doubles until the glyph fits: a bottom edge of 300 takes the height from 128 to 512.
        while (height < bottom && height < MaximumHeight)
            height *= 2;
        if (bottom > height)
        {
            if (!m_ReportedFull)
                Log::Error(
                    "interface: the glyph atlas of font '{}' at {} pixels is full; some characters are "
                    "not drawn",
                    m_Font.Name(), m_PixelSize);
            m_ReportedFull = true;
            // Nothing is stored for this glyph, so a later Find() tries again.
            return nullptr;
        }
        m_Bitmap.GrowHeight(height);
    }

    entry.X = m_RowX + Padding;
    entry.Y = m_RowY + Padding;
    entry.Width = width;
    entry.Height = box.Height();
    const GlyphBox placed{box.X0, box.Y0, box.X0 + width, box.Y1};
    face.Rasterize(i_Glyph.Index, scale, placed, m_Bitmap.Row(entry.Y) + entry.X, m_Bitmap.Width());
    m_Bitmap.Touch();

    m_RowX += width + Padding;
    m_RowHeight = std::max(m_RowHeight, box.Height());
    // Map nodes do not move when entries are added, so pointers returned earlier stay valid.
    return &m_Entries.emplace(Key(i_Glyph), entry).first->second;
}

} // namespace Lumo::Engine
