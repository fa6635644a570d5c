#pragma once
// An interface label: UTF-8 text in a font at a size (canvas units), coloured, aligned inside its
// rectangle, wrapped or overflowing sideways, truncated or overflowing downwards. Glyphs are
// rasterised at the size they cover on screen (font size times the canvas scale), so labels stay
// sharp on large screens. Fonts are found by name through Fonts(); a missing font is reported
// once and the label draws nothing.

#include "engine/assets/EnumNames.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextContent.h"
#include "engine/ui/TextLayout.h"

#include <limits>

namespace Lumo::Engine
{

enum class HorizontalOverflow
{
    Wrap,
    Overflow
};
LUMO_ENUM_NAMES(HorizontalOverflow, Wrap, Overflow)

enum class VerticalOverflow
{
    Truncate,
    Overflow
};
LUMO_ENUM_NAMES(VerticalOverflow, Truncate, Overflow)

class Text final : public Graphic, public TextContent
{
public:
    Text();

    // The glyph atlases stop at this pixel size; larger labels are drawn from it, scaled up.
    static constexpr int LargestPixelSize = 256;

    HorizontalOverflow GetHorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow i_Overflow);
    VerticalOverflow GetVerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow i_Overflow);

    // Width of the widest line unwrapped; height of the lines wrapped at the current width.
    glm::vec2 PreferredSize() const override;
    // The placement of the last geometry build (lines and glyphs in local units).
    const TextLayoutResult& LastLayout() const { return m_Layout; }

    void Reflect(Reflector& io_Reflector);

private:
    void BuildGeometry(const UiRect& i_Rect, float i_PixelScale, GraphicGeometry& o_Geometry) override;
    TextStyle Style() const;
    void TextChanged() override { SetGeometryDirty(); }

    HorizontalOverflow m_HorizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_VerticalOverflow = VerticalOverflow::Truncate;
    mutable TextLayout m_Layouter;
    TextLayoutResult m_Layout;
};

} // namespace Lumo::Engine
