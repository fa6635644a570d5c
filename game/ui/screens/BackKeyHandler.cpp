/*
 * Turns an Escape press into at most one screen request: Update detects the press, then Back walks
 * m_ClosesInOrder and, when none of those is open, may open the in-play screen. Both managers are
 * looked up on each press, so no pointer to them is kept here.
 */
#include "game/ui/screens/BackKeyHandler.h"

#include "engine/assets/Reflector.h"
#include "engine/input/InputState.h"
#include "framework/core/GameState.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "framework/ui/menus/MenuScreensRefs.h"
#include "game/managers/GameManager.h"

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;

namespace
{

bool isOpen(const MenuManagerBase& i_Menus, const std::string& i_Name)
{
    const OrvaneSDKSlim::MenuManagerV1::MenuScreensRefs* const registry = i_Menus.MenuScreensRefs.Get();
    // The registry is asked first, so IsScreenOpened is not called for a name it doesn't list;
    // such a name counts as closed.
    return registry != nullptr && registry->MenuScreenList.ContainsKey(i_Name) &&
           i_Menus.IsScreenOpened(i_Name);
}

} // namespace

void BackKeyHandler::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_ClosesInOrder", m_ClosesInOrder);
    io_Reflector.Field("m_OpensDuringPlay", m_OpensDuringPlay);
}

void BackKeyHandler::Update()
{
    if (Engine::Input().WasKeyPressed(Engine::Key::Escape))
        Back();
}

void BackKeyHandler::Back() const
{
    MenuManagerBase* const menus = MenuManagerBase::Instance();
    if (menus == nullptr)
        return;
    for (const std::string& name : m_ClosesInOrder)
        if (isOpen(*menus, name))
        {
            // Returning here keeps one press to one screen: with the settings over the pause
            // panel, the first press closes the settings and the second the pause panel.
            menus->CloseMenuScreen(name);
            return;
        }
    const Managers::GameManager* const manager = Managers::GameManager::Instance();
    if (manager != nullptr && manager->GameState() == OrvaneSDKSlim::GameManagerV1::eGameState::Playing)
        menus->OpenMenuScreen(m_OpensDuringPlay);
}

} // namespace Lumo::Game::UI
