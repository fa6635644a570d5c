/*
 * Answers glyph look-ups and metrics from one of two faces. Find() names the face inside the
 * FontGlyph, and Advance(), Kerning() and the atlases use that index to go back to the same face.
 * Font units are multiplied by the scale of the face they came from, since two faces may divide
 * their em differently.
 */
#include "engine/ui/Font.h"

namespace Lumo::Engine
{

Font::Font(std::string i_Name, std::shared_ptr<const FontFace> i_Main,
           std::shared_ptr<const FontFace> i_Fallback)
    : m_Name(std::move(i_Name)), m_Faces{std::move(i_Main), std::move(i_Fallback)}
{
    // When only the fall-back exists it moves to slot 0, which the other methods dereference
    // unchecked, so at least one face must be given. This has to come before the table below is
    // filled.
    if (!m_Faces[0])
        std::swap(m_Faces[0], m_Faces[1]);
    for (char32_t c = 0; c < m_Ascii.size(); ++c)
        m_Ascii[c] = FindUncached(c);
}

FontGlyph Font::FindUncached(char32_t i_Character) const
{
    if (const int glyph = m_Faces[0]->GlyphIndex(i_Character); glyph != 0)
        return {0, glyph};
    if (m_Faces[1])
        if (const int glyph = m_Faces[1]->GlyphIndex(i_Character); glyph != 0)
            return {1, glyph};
    return {0, 0};
}

FontGlyph Font::Find(char32_t i_Character) const
{
    return i_Character < m_Ascii.size() ? m_Ascii[i_Character] : FindUncached(i_Character);
}

float Font::Ascent(float i_Size) const
{
    return static_cast<float>(m_Faces[0]->Ascent()) * m_Faces[0]->ScaleForSize(i_Size);
}

float Font::Descent(float i_Size) const
{
    // The face's descent is negative, so -200 units at a scale of 0.01 give 2.
    return -static_cast<float>(m_Faces[0]->Descent()) * m_Faces[0]->ScaleForSize(i_Size);
}

float Font::LineHeight(float i_Size) const
{
    const FontFace& face = *m_Faces[0];
    // Subtracting the negative descent adds it: ascent 800, descent -200 and gap 90 make 1090
    // units before scaling.
    return static_cast<float>(face.Ascent() - face.Descent() + face.LineGap()) * face.ScaleForSize(i_Size);
}

float Font::Advance(FontGlyph i_Glyph, float i_Size) const
{
    const FontFace& face = *m_Faces[i_Glyph.Face];
    return static_cast<float>(face.Advance(i_Glyph.Index)) * face.ScaleForSize(i_Size);
}

float Font::Kerning(FontGlyph i_First, FontGlyph i_Second, float i_Size) const
{
    // A glyph index has a meaning only within its own face, so a mixed pair cannot be looked up.
    if (i_First.Face != i_Second.Face)
        return 0.0f;
    const FontFace& face = *m_Faces[i_First.Face];
    return static_cast<float>(face.Kerning(i_First.Index, i_Second.Index)) * face.ScaleForSize(i_Size);
}

GlyphAtlas& Font::Atlas(int i_PixelSize)
{
    std::unique_ptr<GlyphAtlas>& atlas = m_Atlases[i_PixelSize];
    if (!atlas)
        atlas = std::make_unique<GlyphAtlas>(*this, i_PixelSize);
    return *atlas;
}

} // namespace Lumo::Engine
