#pragma once
// Text placed in the scene rather than on the interface canvas: the floating "+25" over a coin
// pickup. Glyphs come from the same fonts and atlases as the interface's Text, rasterised at
// FontSize pixels; each pixel of the font covers UnitsPerPixel world units, times the object's
// scale (so a scale tween grows the text). The alignment places the block of lines relative to
// the object's origin (MiddleCenter centres it there). As a billboard the text turns to face the
// camera; otherwise it lies in the object's x/y plane, readable from behind its +z (where a
// camera looking along the object's forward axis stands). The colour, alpha included, is a tween
// target.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/EffectSource.h"
#include "engine/tween/ColorTarget.h"
#include "engine/ui/TextContent.h"
#include "engine/ui/TextLayout.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

class WorldText final : public Component, public EffectSource, public ColorTarget, public TextContent
{
public:
    WorldText();

    // FontSize() is the atlas's pixel size, within [1, Text::LargestPixelSize].
    float UnitsPerPixel() const { return m_UnitsPerPixel; }
    // At least 0.
    void SetUnitsPerPixel(float i_Units);
    bool IsBillboard() const { return m_Billboard; }
    void SetBillboard(bool i_Billboard) { m_Billboard = i_Billboard; }

    Color GetColor() const override { return m_Color; }
    void SetColor(const Color& i_Color) override { m_Color = i_Color; }
    ObjectHandle ColorOwner() const override { return Handle(); }

    // Glyph quads drawn for the current text (spaces and line breaks draw none).
    std::size_t GlyphCount() const;

    void AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const override;

    void Reflect(Reflector& io_Reflector);

protected:
    // Lays out a changed text before anything draws, so that glyphs new to an atlas are added
    // before any text's texture coordinates are taken from it in the frame.
    void LateUpdate() override;

private:
    // A glyph's box in font pixels around the origin (y up) and its place in the atlas (pixels,
    // y down from the bitmap's top row).
    struct GlyphQuad
    {
        glm::vec2 Min{0.0f};
        glm::vec2 Max{0.0f};
        glm::vec2 AtlasMin{0.0f};
        glm::vec2 AtlasMax{0.0f};
    };

    void TextChanged() override { m_Dirty = true; }
    void Rebuild() const;
    int PixelSize() const;

    float m_UnitsPerPixel = 0.01f;
    bool m_Billboard = true;
    Color m_Color = Color::White();

    mutable bool m_Dirty = true;
    mutable TextLayout m_Layouter;
    mutable TextLayoutResult m_Layout;
    mutable std::vector<GlyphQuad> m_Quads;
    mutable const AlphaBitmap* m_Bitmap = nullptr;
};

} // namespace Lumo::Engine
