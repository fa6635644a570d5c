/*
 * Ties the shared icon behaviour to the player-skin catalogue. Reads go straight to the entry
 * given by SetEntry, wearing goes through the configuration's catalogue, and buying or trying is
 * handed to SkinPurchase. Catalogue events come back as redraws.
 */
#include "game/ui/shop/SkinIcon.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/data/GameConfig.h"
#include "game/ui/shop/SkinPurchase.h"

namespace Lumo::Game::UI
{

namespace
{
Data::SkinsPlayerData* catalogue()
{
    Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? &config->SkinsData.SkinsPlayer : nullptr;
}
} // namespace

void SkinIcon::Reflect(Engine::Reflector& io_Reflector)
{
    ShopIconBase::Reflect(io_Reflector);
    io_Reflector.Field("m_BuyParticles", m_BuyParticles);
}

void SkinIcon::SetEntry(Data::SkinPlayerData* const i_Entry)
{
    // With a null entry UpdateGraphic returns at once, so the icon keeps its last look.
    m_PlayerSkinShopData = i_Entry;
    UpdateGraphic();
}

std::string SkinIcon::EntryName() const
{
    // Like the other entry accessors, this dereferences the entry unchecked; callers must have
    // seen HasEntry return true.
    return m_PlayerSkinShopData->Name;
}

std::string SkinIcon::EntryTitle() const
{
    return m_PlayerSkinShopData->TitleName;
}

std::int32_t SkinIcon::EntryPrice() const
{
    return m_PlayerSkinShopData->Price;
}

bool SkinIcon::IsEntryOpen() const
{
    return m_PlayerSkinShopData->IsOpen();
}

std::string SkinIcon::WornName() const
{
    const Data::SkinsPlayerData* const skins = catalogue();
    return skins != nullptr ? skins->SkinName() : std::string{};
}

void SkinIcon::Wear()
{
    if (Data::SkinsPlayerData* const skins = catalogue())
        skins->SetSkinName(EntryName());
}

bool SkinIcon::Buy()
{
    return SkinPurchase::Buy(*m_PlayerSkinShopData);
}

bool SkinIcon::Try(const std::int32_t i_Price)
{
    return SkinPurchase::Try(*m_PlayerSkinShopData, i_Price);
}

Engine::AssetRef<Engine::Sprite> SkinIcon::EntryIcon() const
{
    return Data::SkinsData::GetIcon(Data::SkinsData::eRewardType::Skin, EntryName());
}

void SkinIcon::subscribeCatalogue()
{
    // Each icon hears every change, not just its own: wearing another skin must turn the old icon
    // from worn to owned as well as mark the new one.
    Data::SkinsPlayerData::UpdatedListeners.Add(this, [this] { refresh(); });
    Data::SkinPlayerData::OpenedListeners.Add(this, [this](Data::SkinPlayerData&) { refresh(); });
}

void SkinIcon::unsubscribeCatalogue()
{
    // Both handlers capture this, so they must be removed under the same key they were added with.
    Data::SkinsPlayerData::UpdatedListeners.RemoveAll(this);
    Data::SkinPlayerData::OpenedListeners.RemoveAll(this);
}

void SkinIcon::bought()
{
    BuyedListeners.Invoke(*this);
    if (Engine::GameObject* const particles = m_BuyParticles.Get())
    {
        // Switched off first so that a second purchase restarts the burst; activating an object
        // that is already active would change nothing.
        particles->SetActive(false);
        particles->SetActive(true);
    }
}

} // namespace Lumo::Game::UI
