/*
 * Breaks text into lines and places its glyphs, in steps whose order is fixed. Prepare decodes the
 * text and fills the glyph, advance and kerning arrays, indexed by character; BreakLines cuts them
 * into half-open ranges; Measure and Layout turn the ranges into sizes or pen positions. Both
 * entry points share these member arrays, so each call overwrites the data of the one before, and
 * one object cannot serve two calls at once.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace Lumo::Engine
{

namespace
{
constexpr float Slack = 1e-3f; // a line exactly as wide as the rectangle still fits
bool IsSpace(char32_t i_Character)
{
    return i_Character == U' ' || i_Character == U'\t';
}
} // namespace

void TextLayout::Prepare(const Font& i_Font, std::string_view i_Text, float i_Size)
{
    DecodeUtf8(i_Text, m_Characters);
    const std::size_t count = m_Characters.size();
    m_Glyphs.resize(count);
    m_Advances.resize(count);
    m_Kerning.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const char32_t character = m_Characters[i];
        // A newline keeps an entry so that the arrays stay in step with the characters; BreakLines
        // leaves it out of the ranges.
        if (character == U'\n')
        {
            m_Glyphs[i] = {};
            m_Advances[i] = 0.0f;
            m_Kerning[i] = 0.0f;
            continue;
        }
        m_Glyphs[i] = i_Font.Find(character == U'\t' ? U' ' : character);
        m_Advances[i] = i_Font.Advance(m_Glyphs[i], i_Size);
        m_Kerning[i] = i > 0 && m_Characters[i - 1] != U'\n'
                           ? i_Font.Kerning(m_Glyphs[i - 1], m_Glyphs[i], i_Size)
                           : 0.0f;
    }
}

float TextLayout::Width(const LineRange& i_Range) const
{
    // Trailing spaces would shift centred and right-aligned lines. A line of nothing but spaces
    // measures 0.
    std::size_t end = i_Range.End;
    while (end > i_Range.Begin && IsSpace(m_Characters[end - 1]))
        --end;
    float width = 0.0f;
    for (std::size_t i = i_Range.Begin; i < end; ++i)
        width += (i > i_Range.Begin ? m_Kerning[i] : 0.0f) + m_Advances[i];
    return width;
}

void TextLayout::BreakLines(float i_MaxWidth)
{
    m_Lines.clear();
    const std::size_t count = m_Characters.size();
    if (count == 0)
        return;
    constexpr std::size_t NoBreak = static_cast<std::size_t>(-1);
    std::size_t lineStart = 0;
    std::size_t wordStart = NoBreak; // first character after the latest run of spaces
    float x = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        const char32_t character = m_Characters[i];
        if (character == U'\n')
        {
            m_Lines.push_back({lineStart, i});
            lineStart = i + 1;
            wordStart = NoBreak;
            x = 0.0f;
            continue;
        }
        const float step = (i > lineStart ? m_Kerning[i] : 0.0f) + m_Advances[i];
        // Spaces never start a new line but hang over the edge. The test on lineStart keeps at
        // least one character on each line, so even a width of 0 makes progress.
        if (!IsSpace(character) && i > lineStart && x + step > i_MaxWidth + Slack)
        {
            // With advances of 10, no kerning and a width of 35, "ab cd" reaches 30 after the
            // space; c would make 40, so the line ends at the word start, giving [0, 3) and later
            // [3, 5). With no word start on the line, the break falls before character i itself.
            const bool atWord = wordStart != NoBreak && wordStart > lineStart;
            const std::size_t next = atWord ? wordStart : i;
            m_Lines.push_back({lineStart, next});
            lineStart = next;
            wordStart = NoBreak;
            // The characters from the new start up to i have already been visited, so their width
            // is measured afresh, without kerning against the previous line.
            x = Width({lineStart, i + 1});
            continue;
        }
        x += step;
        if (IsSpace(character))
            wordStart = i + 1;
    }
    // Text ending in a newline gets an empty last line: "a\n" gives [0, 1) and [2, 2).
    m_Lines.push_back({lineStart, count});
}

float TextLayout::BlockHeight(const Font& i_Font, const TextStyle& i_Style, std::size_t i_Lines)
{
    if (i_Lines == 0)
        return 0.0f;
    // Line height counts only between baselines: with ascent 24, descent 8 and line height 40,
    // three lines take 32 + 80 = 112.
    const float lineHeight = i_Font.LineHeight(i_Style.Size) * i_Style.LineSpacing;
    return i_Font.Ascent(i_Style.Size) + i_Font.Descent(i_Style.Size) +
           static_cast<float>(i_Lines - 1) * lineHeight;
}

glm::vec2 TextLayout::Measure(const Font& i_Font, std::string_view i_Text, const TextStyle& i_Style,
                              float i_WrapWidth)
{
    Prepare(i_Font, i_Text, i_Style.Size);
    BreakLines(i_Style.Wrap ? i_WrapWidth : Unlimited);
    float width = 0.0f;
    for (const LineRange& line : m_Lines)
        width = std::max(width, Width(line));
    return {width, BlockHeight(i_Font, i_Style, m_Lines.size())};
}

void TextLayout::Layout(const Font& i_Font, std::string_view i_Text, const TextStyle& i_Style,
                        const UiRect& i_Rect, TextLayoutResult& o_Result)
{
    o_Result.Glyphs.clear();
    o_Result.Lines.clear();
    Prepare(i_Font, i_Text, i_Style.Size);
    BreakLines(i_Style.Wrap ? i_Rect.Size.x : Unlimited);

    std::size_t kept = m_Lines.size();
    // Lines go from the end until the block fits; even the first is dropped when the rectangle is
    // too low for it.
    if (i_Style.Truncate)
        while (kept > 0 && BlockHeight(i_Font, i_Style, kept) > i_Rect.Size.y + Slack)
            --kept;

    const float blockHeight = BlockHeight(i_Font, i_Style, kept);
    // A fraction of 0 puts the block at the upper edge and 1 at the lower. Without truncation the
    // free height can be negative, and the block then spills out of the rectangle.
    const float top = i_Rect.Max().y - (i_Rect.Size.y - blockHeight) * VerticalFraction(i_Style.Align);
    const float lineHeight = i_Font.LineHeight(i_Style.Size) * i_Style.LineSpacing;
    const float ascent = i_Font.Ascent(i_Style.Size);

    for (std::size_t l = 0; l < kept; ++l)
    {
        const LineRange& range = m_Lines[l];
        TextLine line;
        line.Width = Width(range);
        line.Left = i_Rect.Position.x + (i_Rect.Size.x - line.Width) * HorizontalFraction(i_Style.Align);
        line.Baseline = top - ascent - static_cast<float>(l) * lineHeight;
        line.FirstGlyph = static_cast<std::uint32_t>(o_Result.Glyphs.size());
        float pen = line.Left;
        for (std::size_t i = range.Begin; i < range.End; ++i)
        {
            if (i > range.Begin)
                pen += m_Kerning[i];
            // Spaces produce no glyph but still move the pen below.
            if (!IsSpace(m_Characters[i]))
                o_Result.Glyphs.push_back({m_Glyphs[i], {pen, line.Baseline}});
            pen += m_Advances[i];
        }
        line.GlyphCount = static_cast<std::uint32_t>(o_Result.Glyphs.size()) - line.FirstGlyph;
        o_Result.Lines.push_back(line);
    }
}

} // namespace Lumo::Engine
