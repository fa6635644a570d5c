#pragma once
// A player-skin icon of the shop's player page (see ShopIconBase), with the burst it plays when
// its skin is bought and an event for the page's own feedback.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/shop/ShopIconBase.h"

namespace Lumo::Engine
{
class GameObject;
}

namespace Lumo::Game::Data
{
struct SkinPlayerData;
}

namespace Lumo::Game::UI
{

class SkinIcon : public ShopIconBase
{
public:
    // The icon's skin was bought.
    IconEvent BuyedListeners;

    // The entry it shows, and draws it.
    void SetEntry(Data::SkinPlayerData* i_Entry);
    Data::SkinPlayerData* Entry() const { return m_PlayerSkinShopData; }

    bool HasEntry() const override { return m_PlayerSkinShopData != nullptr; }
    std::string EntryName() const override;
    std::string EntryTitle() const override;
    std::int32_t EntryPrice() const override;
    bool IsEntryOpen() const override;
    std::string WornName() const override;
    void Wear() override;
    bool Buy() override;
    bool Try(std::int32_t i_Price) override;
    Engine::AssetRef<Engine::Sprite> EntryIcon() const override;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void subscribeCatalogue() override;
    void unsubscribeCatalogue() override;
    void bought() override;

private:
    Data::SkinPlayerData* m_PlayerSkinShopData = nullptr; // an entry of the loaded configuration
    Engine::Ref<Engine::GameObject> m_BuyParticles;
};

} // namespace Lumo::Game::UI
