/*
 * Answers skin queries by walking the templates in list order and asking each prototype, so the
 * earliest match wins. Entries without a prototype are passed over in these searches.
 */
#include "game/data/SkinsCharacterDevData.h"

#include <algorithm>

namespace Lumo::Game::Data
{

std::vector<std::string> SkinsCharacterDevData::SkinNames() const
{
    std::vector<std::string> names;
    // Names are appended entry by entry without removing duplicates, so a skin offered by two
    // templates is listed twice.
    for (const SkinTemplate& skin : m_Skins)
        if (const Characters::SkinBase* const prototype = skin.Prototype())
            for (std::string& name : prototype->SkinNames())
                names.push_back(std::move(name));
    return names;
}

bool SkinsCharacterDevData::IsHaveSkin(std::string_view i_Name) const
{
    return std::any_of(m_Skins.begin(), m_Skins.end(),
                       [i_Name](const SkinTemplate& i_Skin)
                       {
                           const Characters::SkinBase* const prototype = i_Skin.Prototype();
                           return prototype != nullptr && prototype->IsHaveSkin(i_Name);
                       });
}

const SkinsCharacterDevData::SkinTemplate* SkinsCharacterDevData::GetSkin(std::string_view i_Name) const
{
    if (m_Skins.empty())
        return nullptr;
    for (const SkinTemplate& skin : m_Skins)
        if (const Characters::SkinBase* const prototype = skin.Prototype();
            prototype && prototype->IsHaveSkin(i_Name))
            return &skin;
    // The fallback is not checked for a prototype, and a non-null answer does not prove the skin
    // exists; IsHaveSkin tells the two cases apart. The pointer refers into m_Skins and is lost
    // when that list reallocates.
    return &m_Skins.front();
}

} // namespace Lumo::Game::Data
