/*
 * Supplies the gun-specific parts of the skin page: how many entries there are, how a copied icon
 * gets its entry, which skin is worn, and how a tapped one is previewed. The data comes from the
 * game configuration, looked up on each call. Without a configuration the page reports zero
 * entries and an empty worn name.
 */
#include "game/ui/shop/GunSkinContent.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/data/GameConfig.h"
#include "game/objects/WeaponBase.h"
#include "game/ui/shop/GunSkinIcon.h"

namespace Lumo::Game::UI
{

namespace
{
Data::SkinsGunData* catalogue()
{
    Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? &config->SkinsData.SkinsGun : nullptr;
}
} // namespace

void GunSkinContent::Reflect(Engine::Reflector& io_Reflector)
{
    SkinContentBase::Reflect(io_Reflector);
    io_Reflector.Field("m_Weapon", m_Weapon);
}

int GunSkinContent::catalogueCount() const
{
    const Data::SkinsGunData* const guns = catalogue();
    return guns != nullptr ? guns->Count() : 0;
}

ShopIconBase* GunSkinContent::setUpIcon(Engine::GameObject& io_Copy, const int i_Index)
{
    GunSkinIcon* const icon = io_Copy.GetComponent<GunSkinIcon>();
    if (icon == nullptr)
        return nullptr;
    // Needs a loaded configuration and an index below catalogueCount, since the catalogue is used
    // without a check here. The icon receives the address of the entry, not a copy.
    icon->SetEntry(&catalogue()->GetSkinData(i_Index));
    return icon;
}

std::string GunSkinContent::wornName() const
{
    const Data::SkinsGunData* const guns = catalogue();
    return guns != nullptr ? guns->GunName() : std::string{};
}

void GunSkinContent::preview(const ShopIconBase* const i_Icon, bool)
{
    // This changes the skin shown on the model and leaves the catalogue's worn name alone. The
    // dance flag has no use for a gun.
    if (Objects::WeaponBase* const weapon = m_Weapon.Get(); weapon != nullptr && i_Icon != nullptr)
        weapon->SetSkinName(i_Icon->EntryName());
}

} // namespace Lumo::Game::UI
