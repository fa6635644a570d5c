#pragma once
// A display font with a fall-back font for the characters it lacks (the display fonts cover
// Latin letters only), and the glyph atlases made from them at the pixel sizes in use. Metrics
// are answered in local units for a font size (the em size); line metrics come from the display
// font. Fonts are loaded and shared by the FontLibrary.

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace Lumo::Engine
{

class Font
{
public:
    // i_Fallback may be null.
    Font(std::string i_Name, std::shared_ptr<const FontFace> i_Main,
         std::shared_ptr<const FontFace> i_Fallback);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_Name; }
    const FontFace& Face(std::uint8_t i_Face) const { return *m_Faces[i_Face]; }

    // The display font's glyph, else the fall-back font's, else the display font's missing-glyph box.
    FontGlyph Find(char32_t i_Character) const;

    float Ascent(float i_Size) const;
    // Distance below the baseline (positive).
    float Descent(float i_Size) const;
    // Baseline to baseline, before any line spacing factor.
    float LineHeight(float i_Size) const;
    float Advance(FontGlyph i_Glyph, float i_Size) const;
    // Kerning applies between glyphs of the same font only.
    float Kerning(FontGlyph i_First, FontGlyph i_Second, float i_Size) const;

    // The atlas of this pixel size, made on first use.
    GlyphAtlas& Atlas(int i_PixelSize);

private:
    FontGlyph FindUncached(char32_t i_Character) const;

    std::string m_Name;
    std::array<std::shared_ptr<const FontFace>, 2> m_Faces;
    std::array<FontGlyph, 128> m_Ascii{};
    std::map<int, std::unique_ptr<GlyphAtlas>> m_Atlases;
};

} // namespace Lumo::Engine
