#pragma once
// The glyphs of one font at one pixel size, rasterised on first use into one coverage bitmap
// (rows packed left to right, top to bottom). The bitmap grows downwards when a row will not fit,
// so glyphs never move once placed; when it has reached its largest size, further glyphs are not
// drawn (logged once).

#include "engine/ui/AlphaBitmap.h"

#include <cstdint>
#include <unordered_map>

namespace Lumo::Engine
{

class Font;

// A glyph of a Font: which of its two faces, and the glyph index in it.
struct FontGlyph
{
    std::uint8_t Face = 0;
    int Index = 0;

    friend bool operator==(const FontGlyph&, const FontGlyph&) = default;
};

class GlyphAtlas
{
public:
    static constexpr int Width = 1024;
    static constexpr int InitialHeight = 128;
    static constexpr int MaximumHeight = 4096;

    // Where a glyph sits in the bitmap (top-left corner and size, pixels) and how its box lies
    // relative to the pen on the baseline (pixels, y downwards). Blank glyphs have no size.
    struct Entry
    {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        int OffsetX = 0;
        int OffsetY = 0;
    };

    GlyphAtlas(const Font& i_Font, int i_PixelSize);

    int PixelSize() const { return m_PixelSize; }
    const AlphaBitmap& Bitmap() const { return m_Bitmap; }
    // Null when the glyph does not fit any more.
    const Entry* Find(FontGlyph i_Glyph);

private:
    static std::uint64_t Key(FontGlyph i_Glyph)
    {
        return (static_cast<std::uint64_t>(i_Glyph.Face) << 32) | static_cast<std::uint32_t>(i_Glyph.Index);
    }
    const Entry* Add(FontGlyph i_Glyph);

    const Font& m_Font;
    int m_PixelSize;
    AlphaBitmap m_Bitmap;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
    int m_RowX = 0;
    int m_RowY = 0;
    int m_RowHeight = 0;
    bool m_ReportedFull = false;
};

} // namespace Lumo::Engine
