#pragma once
// The shop: a menu screen with the player-skin page and the gun-skin page, one shown at a time
// (the tabs call ShowPlayerSkins and ShowGunSkins); it opens on the player page.

#include "engine/core/Ref.h"
#include "framework/ui/menus/MenuScreenBaseV2.h"

namespace Lumo::Engine
{
class GameObject;
}

namespace Lumo::Game::UI
{

class ShopScreen : public MenuScreenBaseV2
{
public:
    void ShowPlayerSkins() { showPage(false); }
    void ShowGunSkins() { showPage(true); }

    void Open() override;
    void Reflect(Engine::Reflector& io_Reflector);

private:
    void showPage(bool i_Guns);

    Engine::Ref<Engine::GameObject> m_PlayerPage;
    Engine::Ref<Engine::GameObject> m_GunPage;
    Engine::Ref<Engine::GameObject> m_PlayerTabOn; // the tabs' selected looks; optional
    Engine::Ref<Engine::GameObject> m_GunTabOn;
};

} // namespace Lumo::Game::UI
