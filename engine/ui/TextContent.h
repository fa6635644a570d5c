#pragma once
// What a label says and in which type: the text, the font (by name, or one handed in), its size,
// the alignment and the line spacing. The interface's Text and the scene's WorldText are built on
// it; every change calls TextChanged(), where the owner marks what it must lay out again.

#include "engine/ui/Alignment.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/FontLibrary.h"

#include <memory>
#include <string>

namespace Lumo::Engine
{

class Font;

class TextContent
{
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string i_Text);

    const std::string& FontName() const { return m_FontName; }
    // Loads through Fonts() on first need; a missing font draws nothing (reported once by the library).
    void SetFontName(std::string i_Name);
    // A font made elsewhere (tools, tests); the name follows it.
    void SetFont(std::shared_ptr<Font> i_Font);
    Font* GetFont() const;

    int FontSize() const { return m_FontSize; }
    // Held within [1, the owner's largest size].
    void SetFontSize(int i_Size);
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment i_Alignment);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float i_Spacing);

protected:
    TextContent(int i_FontSize, Alignment i_Alignment, int i_LargestFontSize);
    ~TextContent() = default;
    TextContent(const TextContent&) = default;
    TextContent& operator=(const TextContent&) = default;

    virtual void TextChanged() = 0;

    std::string m_Text;
    std::string m_FontName{FontLibrary::DefaultFontName};
    int m_FontSize;
    Alignment m_Alignment;
    float m_LineSpacing = 1.0f;
    FontCache m_Font;

private:
    int m_LargestFontSize;
};

} // namespace Lumo::Engine
