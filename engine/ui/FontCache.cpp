/*
 * Keeps the last font beside its name, so repeated calls with the same name skip the library.
 */
#include "engine/ui/FontCache.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"

namespace Lumo::Engine
{

Font* FontCache::Get(const std::string& i_Name) const
{
    // m_Resolved makes a null font count as an answer too.
    if (!m_Resolved || m_Name != i_Name)
    {
        m_Font = Fonts().Load(i_Name);
        m_Name = i_Name;
        m_Resolved = true;
    }
    return m_Font.get();
}

void FontCache::Set(std::shared_ptr<Font> i_Font)
{
    m_Name = i_Font ? i_Font->Name() : std::string();
    m_Font = std::move(i_Font);
    m_Resolved = true;
}

} // namespace Lumo::Engine
