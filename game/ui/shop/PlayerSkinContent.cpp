/*
 * Supplies the player-specific parts of the skin page, with the catalogue looked up in the game
 * configuration on each call. Icons get their entry and a purchase listener during setup; a tapped
 * icon's name goes to the preview, and a purchase reported by an icon replays the particle effect.
 * Without a configuration there are zero entries and an empty worn name.
 */
#include "game/ui/shop/PlayerSkinContent.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/data/GameConfig.h"
#include "game/ui/shop/SkinIcon.h"
#include "game/ui/shop/SkinPreview.h"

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

void PlayerSkinContent::Reflect(Engine::Reflector& io_Reflector)
{
    SkinContentBase::Reflect(io_Reflector);
    io_Reflector.Field("m_SkinPreview", m_SkinPreview);
    io_Reflector.Field("m_BuyParticle", m_BuyParticle);
}

int PlayerSkinContent::catalogueCount() const
{
    const Data::SkinsPlayerData* const skins = catalogue();
    return skins != nullptr ? skins->Count() : 0;
}

ShopIconBase* PlayerSkinContent::setUpIcon(Engine::GameObject& io_Copy, const int i_Index)
{
    SkinIcon* const icon = io_Copy.GetComponent<SkinIcon>();
    if (icon == nullptr)
        return nullptr;
    // Expects a fresh copy on each call, as the listener is added without removing an earlier one.
    icon->BuyedListeners.Add(this, &PlayerSkinContent::buyCallback);
    // The index must be below catalogueCount and the configuration loaded; the icon keeps working
    // on the catalogue's own entry.
    icon->SetEntry(&catalogue()->GetSkinData(i_Index));
    return icon;
}

std::string PlayerSkinContent::wornName() const
{
    const Data::SkinsPlayerData* const skins = catalogue();
    return skins != nullptr ? skins->SkinName() : std::string{};
}

void PlayerSkinContent::preview(const ShopIconBase* const i_Icon, const bool i_Dance)
{
    // The name is passed on whether or not the skin is owned, so a locked skin can be previewed
    // too.
    if (SkinPreview* const preview = m_SkinPreview.Get(); preview != nullptr && i_Icon != nullptr)
        preview->UpdateSkin(i_Icon->EntryName(), i_Dance);
}

void PlayerSkinContent::buyCallback(ShopIconBase&)
{
    if (Engine::GameObject* const particle = m_BuyParticle.Get())
    {
        // Activating an object that is already active changes nothing, so it is switched off
        // first; a second purchase then starts the effect again.
        particle->SetActive(false);
        particle->SetActive(true);
    }
}

} // namespace Lumo::Game::UI
