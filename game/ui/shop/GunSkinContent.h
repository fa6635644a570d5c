#pragma once
// The shop's gun-skin page (see SkinContentBase): its preview is the player's gun model showing the
// tapped skin.

#include "engine/core/Ref.h"
#include "game/ui/shop/SkinContentBase.h"

namespace Lumo::Game::Objects
{
class WeaponBase;
}

namespace Lumo::Game::UI
{

class GunSkinContent : public SkinContentBase
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    int catalogueCount() const override;
    ShopIconBase* setUpIcon(Engine::GameObject& io_Copy, int i_Index) override;
    std::string wornName() const override;
    void preview(const ShopIconBase* i_Icon, bool i_Dance) override;

private:
    Engine::Ref<Objects::WeaponBase> m_Weapon;
};

} // namespace Lumo::Game::UI
