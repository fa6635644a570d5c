/*
 * Passes the screen's name to the menu manager on a press, with m_Action choosing between opening
 * and closing. Without a menu manager, a press still runs the base button's part and then stops.
 */
#include "game/ui/screens/MenuScreenButton.h"

#include "engine/assets/Reflector.h"
#include "framework/ui/menus/MenuManagerBase.h"

namespace Lumo::Game::UI
{

void MenuScreenButton::Down()
{
    ButtonBase::Down();
    OrvaneSDKSlim::MenuManagerV1::MenuManagerBase* const menus =
        OrvaneSDKSlim::MenuManagerV1::MenuManagerBase::Instance();
    if (menus == nullptr)
        return;
    if (m_Action == eAction::Open)
        menus->OpenMenuScreen(m_Screen);
    else
        menus->CloseMenuScreen(m_Screen);
}

void MenuScreenButton::Reflect(Engine::Reflector& io_Reflector)
{
    ButtonBase::Reflect(io_Reflector);
    io_Reflector.Field("m_Screen", m_Screen);
    io_Reflector.Field("m_Action", m_Action);
}

} // namespace Lumo::Game::UI
