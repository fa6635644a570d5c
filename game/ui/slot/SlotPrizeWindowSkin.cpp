/*
 * Grants a skin or gun as soon as its window is enabled. The shared OnEnable calls the derived
 * grant, which picks, unlocks and equips an item, then shows the title and icon and announces the
 * result. Every enabling grants again, so a window must be switched on only for a real win.
 */
#include "game/ui/slot/SlotPrizeWindowSkin.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"

namespace Lumo::Game::UI
{

void SlotPrizeWindowSkinBase::Reflect(Engine::Reflector& io_Reflector)
{
    SlotPrizeWindowBase::Reflect(io_Reflector);
    io_Reflector.Field("m_Title", m_Title);
    io_Reflector.Field("m_Icon", m_Icon);
}

void SlotPrizeWindowSkinBase::OnEnable()
{
    SlotPrizeWindowBase::OnEnable();
    std::string title;
    // grant leaves title untouched when it fails, so an empty text replaces the title of an
    // earlier win.
    m_GrantedName = grant(title);
    if (Engine::Text* const text = m_Title.Get())
        text->SetText(title);
    // Nothing was granted, so the icon stays as it is and no listener is told.
    if (m_GrantedName.empty())
        return;
    const auto type =
        prize() == ePrize::Weapon ? Data::SkinsData::eRewardType::Weapon : Data::SkinsData::eRewardType::Skin;
    if (Engine::AssetRef<Engine::Sprite> icon = Data::SkinsData::GetIcon(type, m_GrantedName);
        !icon.IsEmpty())
        if (Engine::Image* const image = m_Icon.Get())
            image->SetSprite(std::move(icon));
    GrantedListeners.Invoke(prize(), m_GrantedName, 0);
}

std::string SlotPrizeWindowSkin::grant(std::string& o_Title)
{
    Data::GameConfig* const config = Data::GameConfig::Instance();
    if (config == nullptr)
        return {};
    Data::SkinsPlayerData& skins = config->SkinsData.SkinsPlayer;
    // Locked skins come first; the second draw may return one already owned, which is then simply
    // equipped again.
    std::string name = skins.GetRandomSimpleClose();
    if (name.empty())
        name = skins.GetRandomSimple();
    // Also covers a name that is still empty after both draws.
    Data::SkinPlayerData* const entry = skins.GetSkinData(name);
    if (entry == nullptr)
        return {};
    entry->SetOpen();
    skins.SetSkinName(name);
    o_Title = entry->TitleName;
    return name;
}

std::string SlotPrizeWindowWeapon::grant(std::string& o_Title)
{
    Data::GameConfig* const config = Data::GameConfig::Instance();
    if (config == nullptr)
        return {};
    Data::SkinsGunData& guns = config->SkinsData.SkinsGun;
    std::string name = guns.GetRandomClose();
    if (name.empty())
        name = guns.GetRandom();
    Data::SkinGunData* const entry = guns.GetSkinData(name);
    if (entry == nullptr)
        return {};
    entry->SetOpen();
    // Equips the gun by name, after SetOpen has unlocked it.
    guns.SetGunName(name);
    o_Title = entry->TitleName;
    return name;
}

} // namespace Lumo::Game::UI
