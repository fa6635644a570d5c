/*
 * Turns a label's text into textured quads for the interface. BuildGeometry lays the text out in
 * the element's local units, picks a glyph atlas by the size the text covers on screen, and emits
 * one quad per visible glyph. Style gathers the label's settings for both that layout and the
 * measuring in PreferredSize, so the two agree. Setters and a Reflect that writes fields mark the
 * geometry dirty rather than rebuilding it themselves.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Engine
{

// Any size from 1 up: past LargestPixelSize the atlas's glyphs are scaled up.
Text::Text() : TextContent(32, Alignment::UpperLeft, std::numeric_limits<int>::max()) {}

void Text::SetHorizontalOverflow(HorizontalOverflow i_Overflow)
{
    m_HorizontalOverflow = i_Overflow;
    SetGeometryDirty();
}

void Text::SetVerticalOverflow(VerticalOverflow i_Overflow)
{
    m_VerticalOverflow = i_Overflow;
    SetGeometryDirty();
}

TextStyle Text::Style() const
{
    TextStyle style;
    style.Size = static_cast<float>(m_FontSize);
    style.Align = m_Alignment;
    style.Wrap = m_HorizontalOverflow == HorizontalOverflow::Wrap;
    style.Truncate = m_VerticalOverflow == VerticalOverflow::Truncate;
    style.LineSpacing = m_LineSpacing;
    return style;
}

// Measures twice, because width and height answer different questions: width without a limit,
// height at the rectangle's current width. Without a RectTransform both use no limit; without a
// font the size is zero.
glm::vec2 Text::PreferredSize() const
{
    const Font* font = GetFont();
    if (font == nullptr)
        return glm::vec2(0.0f);
    const TextStyle style = Style();
    const float width = m_Layouter.Measure(*font, m_Text, style, TextLayout::Unlimited).x;
    const RectTransform* rect = Rect();
    const float wrapWidth = rect != nullptr ? rect->Size().x : TextLayout::Unlimited;
    return {width, m_Layouter.Measure(*font, m_Text, style, wrapWidth).y};
}

void Text::BuildGeometry(const UiRect& i_Rect, float i_PixelScale, GraphicGeometry& o_Geometry)
{
    // Cleared before the early return, so that LastLayout() does not keep the lines of an earlier
    // text when the font is missing or the text is empty.
    m_Layout.Glyphs.clear();
    m_Layout.Lines.clear();
    Font* font = GetFont();
    if (font == nullptr || m_Text.empty())
        return;
    m_Layouter.Layout(*font, m_Text, Style(), i_Rect, m_Layout);

    // The atlas works in whole screen pixels, the layout in canvas units; unitsPerPixel leads
    // back. Size 32 at scale 1.5 gives 48 pixels and 0.667 units each; size 300 at scale 2 is held
    // at 256 pixels, 1.17 units each.
    const int pixelSize = std::clamp(
        static_cast<int>(std::lround(static_cast<float>(m_FontSize) * i_PixelScale)), 1, LargestPixelSize);
    GlyphAtlas& atlas = font->Atlas(pixelSize);
    const float unitsPerPixel = static_cast<float>(m_FontSize) / static_cast<float>(pixelSize);
    o_Geometry.Texture = UiTextureKind::Coverage;
    o_Geometry.Bitmap = &atlas.Bitmap();
    o_Geometry.Quads.reserve(m_Layout.Glyphs.size());
    for (const PlacedGlyph& glyph : m_Layout.Glyphs)
    {
        const GlyphAtlas::Entry* entry = atlas.Find(glyph.Glyph);
        // Glyphs without an entry or without pixels draw nothing, so there may be fewer quads than
        // placed glyphs.
        if (entry == nullptr || entry->Width == 0 || entry->Height == 0)
            continue;
        const float left = glyph.Pen.x + static_cast<float>(entry->OffsetX) * unitsPerPixel;
        const float top = glyph.Pen.y - static_cast<float>(entry->OffsetY) * unitsPerPixel;
        const float right = left + static_cast<float>(entry->Width) * unitsPerPixel;
        const float bottom = top - static_cast<float>(entry->Height) * unitsPerPixel;
        const auto x0 = static_cast<float>(entry->X);
        const auto y0 = static_cast<float>(entry->Y);
        const auto x1 = static_cast<float>(entry->X + entry->Width);
        const auto y1 = static_cast<float>(entry->Y + entry->Height);
        LocalQuad quad;
        quad.Position = {glm::vec2(left, bottom), glm::vec2(left, top), glm::vec2(right, top),
                         glm::vec2(right, bottom)};
        // Same corner order as Position. Atlas rows run downwards, so the bottom corners take y1;
        // the values are atlas pixels, not fractions.
        quad.Uv = {glm::vec2(x0, y1), glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1)};
        o_Geometry.Quads.push_back(quad);
    }
}

void Text::Reflect(Reflector& io_Reflector)
{
    ReflectGraphic(io_Reflector);
    io_Reflector.Field("m_Text", m_Text);
    io_Reflector.Field("m_Font", m_FontName);
    io_Reflector.Field("m_FontSize", m_FontSize);
    io_Reflector.Field("m_Alignment", m_Alignment);
    io_Reflector.Field("m_HorizontalOverflow", m_HorizontalOverflow);
    io_Reflector.Field("m_VerticalOverflow", m_VerticalOverflow);
    io_Reflector.Field("m_LineSpacing", m_LineSpacing);
    // A reflector that only reads the fields out must not dirty the label.
    if (!io_Reflector.Writes())
        return;
    if (!FontLibrary::IsFontName(m_FontName))
        io_Reflector.Fail("expected m_Font to be a font's file name without folders or extension");
    if (m_FontSize < 1)
        io_Reflector.Fail("expected m_FontSize of at least 1");
    m_FontSize = std::max(m_FontSize, 1);
    SetGeometryDirty();
}

} // namespace Lumo::Engine
