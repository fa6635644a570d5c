/*
 * Switches the shop between its two pages by turning objects on and off, with every route going
 * through showPage.
 */
#include "game/ui/shop/ShopScreen.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"

namespace Lumo::Game::UI
{

void ShopScreen::Reflect(Engine::Reflector& io_Reflector)
{
    MenuScreenBaseV2::Reflect(io_Reflector);
    io_Reflector.Field("m_PlayerPage", m_PlayerPage);
    io_Reflector.Field("m_GunPage", m_GunPage);
    io_Reflector.Field("m_PlayerTabOn", m_PlayerTabOn);
    io_Reflector.Field("m_GunTabOn", m_GunTabOn);
}

void ShopScreen::Open()
{
    // Chosen before the base opens the screen, so a gun page left from the last visit is already
    // replaced.
    showPage(false);
    MenuScreenBaseV2::Open();
}

void ShopScreen::showPage(const bool i_Guns)
{
    // With i_Guns true the gun page and gun tab go on and the player pair goes off.
    for (const auto& [page, shown] : {std::pair{&m_PlayerPage, !i_Guns}, std::pair{&m_GunPage, i_Guns},
                                      std::pair{&m_PlayerTabOn, !i_Guns}, std::pair{&m_GunTabOn, i_Guns}})
        if (Engine::GameObject* const object = page->Get())
            object->SetActive(shown);
}

} // namespace Lumo::Game::UI
