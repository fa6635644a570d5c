#pragma once
// An interface label: UTF-8 text in a font at a size (canvas units), coloured, aligned inside its
// rectangle, wrapped or overflowing sideways, truncated or overflowing downwards. Glyphs are
// rasterised at the size they cover on screen (font size times the canvas scale), so labels stay
// sharp on large screens. Fonts are found by name through Fonts(); a missing font is reported
// once and the label draws nothing.

#include "engine/assets/EnumNames.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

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

class Text final : public Graphic
{
public:
    // The glyph atlases stop at this pixel size; larger labels are drawn from it, scaled up.
    static constexpr int LargestPixelSize = 256;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string i_Text);

    const std::string& FontName() const { return m_FontName; }
    // Loads through Fonts() on first need.
    void SetFontName(std::string i_Name);
    // A font made elsewhere (tools, tests); the name follows it.
    void SetFont(std::shared_ptr<Font> i_Font);
    Font* GetFont() const;

    int FontSize() const { return m_FontSize; }
    // At least 1.
    void SetFontSize(int i_Size);
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment i_Alignment);
    HorizontalOverflow GetHorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow i_Overflow);
    VerticalOverflow GetVerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow i_Overflow);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float i_Spacing);

    // Width of the widest line unwrapped; height of the lines wrapped at the current width.
    glm::vec2 PreferredSize() const override;
    // The placement of the last geometry build (lines and glyphs in local units).
    const TextLayoutResult& LastLayout() const { return m_Layout; }

    void Reflect(Reflector& io_Reflector);

private:
    void BuildGeometry(const UiRect& i_Rect, float i_PixelScale, GraphicGeometry& o_Geometry) override;
    TextStyle Style() const;

    std::string m_Text;
    std::string m_FontName{FontLibrary::DefaultFontName};
    int m_FontSize = 32;
    Alignment m_Alignment = Alignment::UpperLeft;
    HorizontalOverflow m_HorizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_VerticalOverflow = VerticalOverflow::Truncate;
    float m_LineSpacing = 1.0f;

    FontCache m_Font;
    mutable TextLayout m_Layouter;
    TextLayoutResult m_Layout;
};

} // namespace Lumo::Engine
