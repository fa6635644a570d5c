#pragma once
// One font file, parsed by stb_truetype: glyph look-up, metrics in font units and glyph
// rasterising. Font files come from Debian font packages or the game's own assets, so they are
// trusted input; a file that is missing or not a font is refused with a message.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Lumo::Engine
{

// A glyph's bitmap box in pixels relative to its pen position on the baseline (y downwards).
struct GlyphBox
{
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;

    int Width() const { return X1 - X0; }
    int Height() const { return Y1 - Y0; }
};

class FontFace
{
public:
    // Null, with the reason in o_Error, when the file cannot be read or parsed.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& i_File, std::string& o_Error);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    const std::filesystem::path& File() const { return m_File; }

    // 0 (the font's "missing glyph") when the font has no glyph for the character.
    int GlyphIndex(char32_t i_Character) const;
    // Pixels per font unit for a font size (the size of the em square).
    float ScaleForSize(float i_Size) const;

    // In font units; the descent is negative (below the baseline).
    int Ascent() const { return m_Ascent; }
    int Descent() const { return m_Descent; }
    int LineGap() const { return m_LineGap; }
    int Advance(int i_Glyph) const;
    int Kerning(int i_First, int i_Second) const;

    GlyphBox BitmapBox(int i_Glyph, float i_Scale) const;
    // Writes the glyph's coverage into a block of i_Box's size at o_Pixels (rows i_Stride apart).
    void Rasterize(int i_Glyph, float i_Scale, const GlyphBox& i_Box, std::uint8_t* o_Pixels,
                   int i_Stride) const;

private:
    struct Parsed;
    FontFace(std::filesystem::path i_File, std::unique_ptr<Parsed> i_Parsed);

    std::filesystem::path m_File;
    std::unique_ptr<Parsed> m_Parsed;
    int m_Ascent = 0;
    int m_Descent = 0;
    int m_LineGap = 0;
};

} // namespace Lumo::Engine
