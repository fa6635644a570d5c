#pragma once
// Places the characters of a text inside a rectangle: lines broken at spaces when wrapping (a
// word longer than the line is broken between characters), hard breaks at '\n', each line
// aligned on its own width (trailing spaces left out), the block of lines aligned vertically,
// and with truncation the lines that do not fit the rectangle's height dropped. Units are the
// rectangle's local units; the font size is the em size in those units.

#include "engine/ui/Alignment.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiRect.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class Font;

struct TextStyle
{
    float Size = 32.0f;
    Alignment Align = Alignment::UpperLeft;
    bool Wrap = true;
    bool Truncate = true;
    float LineSpacing = 1.0f; // times the font's line height
};

struct PlacedGlyph
{
    FontGlyph Glyph;
    glm::vec2 Pen{0.0f}; // on the baseline
};

struct TextLine
{
    float Left = 0.0f;
    float Width = 0.0f; // without trailing spaces
    float Baseline = 0.0f;
    std::uint32_t FirstGlyph = 0; // drawn glyphs only: no spaces or breaks
    std::uint32_t GlyphCount = 0;
};

struct TextLayoutResult
{
    std::vector<PlacedGlyph> Glyphs;
    std::vector<TextLine> Lines;
};

class TextLayout
{
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    void Layout(const Font& i_Font, std::string_view i_Text, const TextStyle& i_Style, const UiRect& i_Rect,
                TextLayoutResult& o_Result);
    // The widest line and the height of all lines when wrapped at i_WrapWidth.
    glm::vec2 Measure(const Font& i_Font, std::string_view i_Text, const TextStyle& i_Style,
                      float i_WrapWidth = Unlimited);

private:
    struct LineRange
    {
        std::size_t Begin = 0;
        std::size_t End = 0;
    };

    void Prepare(const Font& i_Font, std::string_view i_Text, float i_Size);
    void BreakLines(float i_MaxWidth);
    // From the first character of the range; kerning inside it, trailing spaces left out.
    float Width(const LineRange& i_Range) const;
    static float BlockHeight(const Font& i_Font, const TextStyle& i_Style, std::size_t i_Lines);

    // Scratch kept between calls so that laying out allocates nothing once warmed up.
    std::vector<char32_t> m_Characters;
    std::vector<FontGlyph> m_Glyphs;
    std::vector<float> m_Advances;
    std::vector<float> m_Kerning; // before character i, from character i - 1
    std::vector<LineRange> m_Lines;
};

} // namespace Lumo::Engine
