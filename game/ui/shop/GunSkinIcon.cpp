/*
 * Adapts one gun entry of the configuration to the interface of a shop icon. SetEntry stores the
 * pointer and redraws; the entry getters, Buy and Try then read through it, while the worn skin
 * belongs to the catalogue as a whole. Catalogue events lead back to refresh, so an icon also
 * follows changes made through another icon.
 */
#include "game/ui/shop/GunSkinIcon.h"

#include "engine/assets/Reflector.h"
#include "game/data/GameConfig.h"
#include "game/ui/shop/SkinPurchase.h"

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

void GunSkinIcon::Reflect(Engine::Reflector& io_Reflector)
{
    ShopIconBase::Reflect(io_Reflector);
}

void GunSkinIcon::SetEntry(Data::SkinGunData* const i_Entry)
{
    // The pointer is borrowed from the configuration and must stay valid while the icon uses it.
    // It is set before the redraw, which would otherwise show the previous entry.
    m_GunSkinShopData = i_Entry;
    UpdateGraphic();
}

std::string GunSkinIcon::EntryName() const
{
    // Like the other entry getters, this needs an entry; HasEntry tells whether there is one.
    return m_GunSkinShopData->Name;
}

std::string GunSkinIcon::EntryTitle() const
{
    return m_GunSkinShopData->TitleName;
}

std::int32_t GunSkinIcon::EntryPrice() const
{
    return m_GunSkinShopData->Price;
}

bool GunSkinIcon::IsEntryOpen() const
{
    return m_GunSkinShopData->IsOpen();
}

std::string GunSkinIcon::WornName() const
{
    const Data::SkinsGunData* const skins = catalogue();
    return skins != nullptr ? skins->GunName() : std::string{};
}

void GunSkinIcon::Wear()
{
    // Stores the name in the catalogue and does not check here that the skin is open. Without a
    // configuration nothing is worn.
    if (Data::SkinsGunData* const skins = catalogue())
        skins->SetGunName(EntryName());
}

bool GunSkinIcon::Buy()
{
    return SkinPurchase::Buy(*m_GunSkinShopData);
}

bool GunSkinIcon::Try(const std::int32_t i_Price)
{
    return SkinPurchase::Try(*m_GunSkinShopData, i_Price);
}

Engine::AssetRef<Engine::Sprite> GunSkinIcon::EntryIcon() const
{
    return Data::SkinsData::GetIcon(Data::SkinsData::eRewardType::Weapon, EntryName());
}

void GunSkinIcon::subscribeCatalogue()
{
    Data::SkinsGunData::UpdatedListeners.Add(this, [this] { refresh(); });
    // The opened entry is ignored: an icon refreshes whichever gun skin was opened.
    Data::SkinGunData::OpenedListeners.Add(this, [this](Data::SkinGunData&) { refresh(); });
}

void GunSkinIcon::unsubscribeCatalogue()
{
    // Lambdas can't be compared for removal, so they are removed by the owner they were added
    // with. Both events need this, or they would go on calling into the icon.
    Data::SkinsGunData::UpdatedListeners.RemoveAll(this);
    Data::SkinGunData::OpenedListeners.RemoveAll(this);
}

} // namespace Lumo::Game::UI
