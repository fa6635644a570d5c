#pragma once
// A gun-skin icon of the shop's gun page (see ShopIconBase).

#include "game/ui/shop/ShopIconBase.h"

namespace Lumo::Game::Data
{
struct SkinGunData;
}

namespace Lumo::Game::UI
{

class GunSkinIcon : public ShopIconBase
{
public:
    // The entry it shows, and draws it.
    void SetEntry(Data::SkinGunData* i_Entry);
    Data::SkinGunData* Entry() const { return m_GunSkinShopData; }

    bool HasEntry() const override { return m_GunSkinShopData != nullptr; }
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

private:
    Data::SkinGunData* m_GunSkinShopData = nullptr; // an entry of the loaded configuration
};

} // namespace Lumo::Game::UI
