#pragma once
// The shop's player-skin page (see SkinContentBase): its preview dances an owned skin and stands a
// locked one still, and a purchase plays the page's burst.

#include "engine/core/Ref.h"
#include "game/ui/shop/SkinContentBase.h"

namespace Lumo::Game::UI
{

class SkinPreview;

class PlayerSkinContent : public SkinContentBase
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    int catalogueCount() const override;
    ShopIconBase* setUpIcon(Engine::GameObject& io_Copy, int i_Index) override;
    std::string wornName() const override;
    void preview(const ShopIconBase* i_Icon, bool i_Dance) override;

private:
    void buyCallback(ShopIconBase& i_Icon);

    Engine::Ref<SkinPreview> m_SkinPreview;
    Engine::Ref<Engine::GameObject> m_BuyParticle;
};

} // namespace Lumo::Game::UI
