/*
 * Reads a whole font file into memory, has stb_truetype parse it, and forwards glyph queries to
 * the parsed data. Load() checks the size, reads and parses before it constructs a face, so the
 * constructor can read the line metrics straight away. The queries leave the parsed data unchanged
 * and answer in font units or in pixels at the scale the caller passes.
 */
#include "engine/ui/FontFace.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <fstream>
#include <stb/stb_truetype.h>
#include <vector>

namespace Lumo::Engine
{

namespace
{
constexpr std::streamoff MaximumFileSize = 64 * 1024 * 1024; // far above any font we ship
}

// Info points into Bytes, so Bytes must not be resized or replaced once stbtt_InitFont has run.
struct FontFace::Parsed
{
    std::vector<unsigned char> Bytes; // stb reads the font from here for the face's whole life
    stbtt_fontinfo Info{};
};

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& i_File, std::string& o_Error)
{
    // Opened at the end so that tellg() gives the file size; the seek back to 0 must come before
    // the read.
    std::ifstream stream(i_File, std::ios::binary | std::ios::ate);
    if (!stream)
    {
        o_Error = "cannot be opened";
        return nullptr;
    }
    const std::streamoff size = stream.tellg();
    // A failed tellg() returns -1, which is refused here as too short.
    if (size < 12 || size > MaximumFileSize)
    {
        o_Error = size < 12 ? "is too short to be a font" : "is too large to be a font";
        return nullptr;
    }
    auto parsed = std::make_unique<Parsed>();
    parsed->Bytes.resize(static_cast<std::size_t>(size));
    stream.seekg(0);
    if (!stream.read(reinterpret_cast<char*>(parsed->Bytes.data()), size))
    {
        o_Error = "cannot be read";
        return nullptr;
    }
    if (parsed->Bytes.size() < 12)
    {
        o_Error = "is too short to be a font";
        return nullptr;
    }
    // Index 0 picks the first font of a collection file; a negative offset means the bytes are not
    // a font.
    const int offset = stbtt_GetFontOffsetForIndex(parsed->Bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&parsed->Info, parsed->Bytes.data(), offset) == 0)
    {
        o_Error = "is not a TrueType or OpenType font";
        return nullptr;
    }
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<FontFace>(new FontFace(i_File, std::move(parsed)));
}

FontFace::FontFace(std::filesystem::path i_File, std::unique_ptr<Parsed> i_Parsed)
    : m_File(std::move(i_File)), m_Parsed(std::move(i_Parsed))
{
    stbtt_GetFontVMetrics(&m_Parsed->Info, &m_Ascent, &m_Descent, &m_LineGap);
}

// Defined here, where Parsed is complete, because the unique_ptr needs the full type to delete it.
FontFace::~FontFace() = default;

int FontFace::GlyphIndex(char32_t i_Character) const
{
    return stbtt_FindGlyphIndex(&m_Parsed->Info, static_cast<int>(i_Character));
}

float FontFace::ScaleForSize(float i_Size) const
{
    // Maps the em square, not the ascent-to-descent height, to the size: with 2048 units per em,
    // size 32 gives 0.015625.
    return stbtt_ScaleForMappingEmToPixels(&m_Parsed->Info, i_Size);
}

int FontFace::Advance(int i_Glyph) const
{
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_Parsed->Info, i_Glyph, &advance, &bearing);
    return advance;
}

int FontFace::Kerning(int i_First, int i_Second) const
{
    return stbtt_GetGlyphKernAdvance(&m_Parsed->Info, i_First, i_Second);
}

GlyphBox FontFace::BitmapBox(int i_Glyph, float i_Scale) const
{
    GlyphBox box;
    stbtt_GetGlyphBitmapBox(&m_Parsed->Info, i_Glyph, i_Scale, i_Scale, &box.X0, &box.Y0, &box.X1, &box.Y1);
    return box;
}

void FontFace::Rasterize(int i_Glyph, float i_Scale, const GlyphBox& i_Box, std::uint8_t* o_Pixels,
                         int i_Stride) const
{
    // Blank glyphs such as the space have an empty box and write nothing. Otherwise only the box's
    // size is used: the glyph's top-left lands at o_Pixels, and a narrower box cuts off its right
    // side.
    if (i_Box.Width() <= 0 || i_Box.Height() <= 0)
        return;
    stbtt_MakeGlyphBitmap(&m_Parsed->Info, o_Pixels, i_Box.Width(), i_Box.Height(), i_Stride, i_Scale,
                          i_Scale, i_Glyph);
}

} // namespace Lumo::Engine
