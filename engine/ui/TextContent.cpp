/*
 * Holds the type settings shared by labels and tells the derived class of changes through
 * TextChanged. SetText and SetFontName skip equal values, sparing a new layout; the other setters
 * notify unconditionally.
 */
#include "engine/ui/TextContent.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <utility>

namespace Lumo::Engine
{

TextContent::TextContent(const int i_FontSize, const Alignment i_Alignment, const int i_LargestFontSize)
    : m_FontSize(i_FontSize), m_Alignment(i_Alignment), m_LargestFontSize(i_LargestFontSize)
{
}

void TextContent::SetText(std::string i_Text)
{
    if (i_Text == m_Text)
        return;
    m_Text = std::move(i_Text);
    TextChanged();
}

void TextContent::SetFontName(std::string i_Name)
{
    if (i_Name == m_FontName)
        return;
    m_FontName = std::move(i_Name);
    TextChanged();
}

// The name is read before the pointer is moved away; a null font leaves an empty name.
void TextContent::SetFont(std::shared_ptr<Font> i_Font)
{
    m_FontName = i_Font ? i_Font->Name() : std::string();
    m_Font.Set(std::move(i_Font));
    TextChanged();
}

Font* TextContent::GetFont() const
{
    // Looked up by the current name at each call, so callers need not refresh anything after
    // SetFontName.
    return m_Font.Get(m_FontName);
}

void TextContent::SetFontSize(const int i_Size)
{
    m_FontSize = std::clamp(i_Size, 1, m_LargestFontSize);
    TextChanged();
}

void TextContent::SetAlignment(const Alignment i_Alignment)
{
    m_Alignment = i_Alignment;
    TextChanged();
}

void TextContent::SetLineSpacing(const float i_Spacing)
{
    m_LineSpacing = i_Spacing;
    TextChanged();
}

} // namespace Lumo::Engine
