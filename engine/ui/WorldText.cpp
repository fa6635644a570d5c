/*
 * Draws text in the scene by caching glyph quads in font pixels and placing them in the world at
 * each draw. Rebuild makes the quads from the layout and the atlas; AppendEffects scales and turns
 * them for the camera. Changes to the text or its type set m_Dirty, and whichever of LateUpdate,
 * GlyphCount or AppendEffects comes first rebuilds. Position, colour, billboard mode and units per
 * pixel are read at draw time, so changing them costs no new layout.
 */
#include "engine/ui/WorldText.h"

#include "engine/assets/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace Lumo::Engine
{

// With the default of 0.01 units per pixel, 64 pixels make an em of 0.64 world units at scale 1.
WorldText::WorldText() : TextContent(64, Alignment::MiddleCenter, Text::LargestPixelSize) {}

void WorldText::SetUnitsPerPixel(float i_Units)
{
    m_UnitsPerPixel = std::max(i_Units, 0.0f);
}

std::size_t WorldText::GlyphCount() const
{
    if (m_Dirty)
        Rebuild();
    return m_Quads.size();
}

void WorldText::LateUpdate()
{
    if (m_Dirty)
        Rebuild();
}

int WorldText::PixelSize() const
{
    return std::clamp(m_FontSize, 1, Text::LargestPixelSize);
}

// Const because drawing and counting may trigger it; everything it writes is mutable cache. The
// flag is cleared first, so an empty text or missing font counts as built, with no quads, until
// the next change.
void WorldText::Rebuild() const
{
    m_Dirty = false;
    m_Quads.clear();
    m_Bitmap = nullptr;
    Font* font = GetFont();
    if (font == nullptr || m_Text.empty())
        return;
    TextStyle style;
    // The layout's em size equals the atlas's pixel size, so pens and glyph offsets share one unit
    // and need no conversion, unlike in Text.
    style.Size = static_cast<float>(PixelSize());
    style.Align = m_Alignment;
    style.Wrap = false;
    style.Truncate = false;
    style.LineSpacing = m_LineSpacing;
    // An empty rectangle at the origin: the alignment then places the block around the origin.
    m_Layouter.Layout(*font, m_Text, style, UiRect{}, m_Layout);

    GlyphAtlas& atlas = font->Atlas(PixelSize());
    m_Bitmap = &atlas.Bitmap();
    for (const PlacedGlyph& glyph : m_Layout.Glyphs)
    {
        const GlyphAtlas::Entry* entry = atlas.Find(glyph.Glyph);
        if (entry == nullptr || entry->Width == 0 || entry->Height == 0)
            continue;
        GlyphQuad quad;
        // OffsetY runs downwards from the baseline while the quad's y runs up. With the pen at 0,
        // OffsetY -30 and Height 40, the box spans from -10 to 30.
        quad.Min = {glyph.Pen.x + static_cast<float>(entry->OffsetX),
                    glyph.Pen.y - static_cast<float>(entry->OffsetY + entry->Height)};
        quad.Max = quad.Min + glm::vec2(static_cast<float>(entry->Width), static_cast<float>(entry->Height));
        quad.AtlasMin = {static_cast<float>(entry->X), static_cast<float>(entry->Y)};
        quad.AtlasMax =
            quad.AtlasMin + glm::vec2(static_cast<float>(entry->Width), static_cast<float>(entry->Height));
        m_Quads.push_back(quad);
    }
}

void WorldText::AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const
{
    if (!IsActiveAndEnabled())
        return;
    if (m_Dirty)
        Rebuild();
    // Also keeps the divisions by the bitmap's size below from following a null pointer.
    if (m_Quads.empty() || m_Bitmap == nullptr)
        return;

    const Transform& transform = GetTransform();
    glm::vec3 origin;
    glm::vec3 right;
    glm::vec3 up;
    if (m_Billboard)
    {
        // The camera's rotation replaces the object's own, keeping the text parallel to the view;
        // only position and scale come from the object. Scale 2 at 0.01 units per pixel makes each
        // font pixel 0.02 units wide.
        const glm::quat view = i_Camera.GetTransform().Rotation();
        const glm::vec3 scale = transform.LossyScale();
        origin = transform.Position();
        right = view * glm::vec3(scale.x * m_UnitsPerPixel, 0.0f, 0.0f);
        up = view * glm::vec3(0.0f, scale.y * m_UnitsPerPixel, 0.0f);
    }
    else
    {
        // Columns 0 and 1 are the object's x and y axes with rotation and scale included, column 3
        // is its position.
        const glm::mat4& toWorld = transform.LocalToWorldMatrix();
        origin = glm::vec3(toWorld[3]);
        right = glm::vec3(toWorld[0]) * m_UnitsPerPixel;
        up = glm::vec3(toWorld[1]) * m_UnitsPerPixel;
    }
    // Texture coordinates are taken now, from the atlas as it is: it only grows downwards, so
    // glyph pixels stay put while the normalised rows change with its height.
    const glm::vec2 perPixel(1.0f / static_cast<float>(m_Bitmap->Width()),
                             1.0f / static_cast<float>(m_Bitmap->Height()));
    const auto corner = [&](float i_X, float i_Y, float i_U, float i_V) {
        return EffectVertex{origin + right * i_X + up * i_Y, glm::vec2(i_U, i_V) * perPixel, m_Color};
    };
    // Corners go bottom-left, bottom-right, top-right, top-left. The bottom ones take AtlasMax.y,
    // since atlas rows run downwards.
    for (const GlyphQuad& quad : m_Quads)
        io_List.AddQuad(corner(quad.Min.x, quad.Min.y, quad.AtlasMin.x, quad.AtlasMax.y),
                        corner(quad.Max.x, quad.Min.y, quad.AtlasMax.x, quad.AtlasMax.y),
                        corner(quad.Max.x, quad.Max.y, quad.AtlasMax.x, quad.AtlasMin.y),
                        corner(quad.Min.x, quad.Max.y, quad.AtlasMin.x, quad.AtlasMin.y),
                        EffectTexture::Coverage, EffectBlend::Alpha, m_Bitmap);
}

void WorldText::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Text", m_Text);
    io_Reflector.Field("m_Font", m_FontName);
    io_Reflector.Field("m_FontSize", m_FontSize);
    io_Reflector.Field("m_UnitsPerPixel", m_UnitsPerPixel);
    io_Reflector.Field("m_Alignment", m_Alignment);
    io_Reflector.Field("m_LineSpacing", m_LineSpacing);
    io_Reflector.Field("m_Billboard", m_Billboard);
    io_Reflector.Field("m_Color", m_Color);
    if (!io_Reflector.Writes())
        return;
    // Reports the first problem only. The negated comparison on m_UnitsPerPixel also refuses NaN,
    // which a plain "below 0" test would let through.
    if (!FontLibrary::IsFontName(m_FontName))
        io_Reflector.Fail("expected m_Font to be a font's file name without folders or extension");
    else if (m_FontSize < 1 || m_FontSize > Text::LargestPixelSize)
        io_Reflector.Fail(fmt::format("expected m_FontSize within [1, {}]", Text::LargestPixelSize));
    else if (!(m_UnitsPerPixel >= 0.0f))
        io_Reflector.Fail("expected m_UnitsPerPixel of 0 or more");
    m_FontSize = std::clamp(m_FontSize, 1, Text::LargestPixelSize);
    // The fields were written directly, past the setters, so the cached quads must be marked stale
    // here.
    TextChanged();
}

} // namespace Lumo::Engine
