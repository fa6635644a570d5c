#pragma once
// The developer catalogue of character skin templates: the character's skin swap spawns the
// template it answers for a skin name, and the shop asks it for the names.

#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"
#include "game/characters/SkinBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::Data
{

struct SkinsCharacterDevData
{
    using SkinTemplate = Engine::TemplateRef<Characters::SkinBase>;

    std::vector<SkinTemplate> m_Skins;

    // The skin names of every entry, in order.
    std::vector<std::string> SkinNames() const;
    bool IsHaveSkin(std::string_view i_Name) const;
    // The first entry that has the skin, else the first entry; null when there are none.
    const SkinTemplate* GetSkin(std::string_view i_Name) const;

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("m_Skins", m_Skins); }
};

} // namespace Lumo::Game::Data
