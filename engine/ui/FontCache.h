#pragma once
// The font of a label, looked up by name in Fonts() on first need and again whenever the name has
// changed since; a font handed in directly (tools, tests) stands for its own name.

#include <memory>
#include <string>

namespace Lumo::Engine
{

class Font;

class FontCache
{
public:
    Font* Get(const std::string& i_Name) const;
    void Set(std::shared_ptr<Font> i_Font);

private:
    mutable std::shared_ptr<Font> m_Font;
    mutable std::string m_Name;
    mutable bool m_Resolved = false;
};

} // namespace Lumo::Engine
