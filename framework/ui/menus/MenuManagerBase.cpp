/*
 * Looks screens up by name in the registry and passes opening, closing and resets on to them,
 * while a list of object names records which are open. The open and close calls do not touch that
 * list themselves: the screen reports back through the OnMenu_ hooks, and the two end hooks update
 * the list and raise the listeners. Lookup goes by class name, whereas the open list holds scene
 * object names.
 */
#include "framework/ui/menus/MenuManagerBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/ui/menus/MenuScreenBase.h"

#include <algorithm>

namespace OrvaneSDKSlim::MenuManagerV1
{

using GameManagerV1::GameManagerBase;

int MenuManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::MenuManager);
}

void MenuManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("MenuScreensRefs", MenuScreensRefs);
    io_Reflector.Field("OpenedScreens", OpenedScreens);
}

void MenuManagerBase::OnEnable()
{
    Singleton::OnEnable();
    GameManagerBase::OnGameReset.Add(this, &MenuManagerBase::OnCoreLoop_Reset);
}

void MenuManagerBase::OnDisable()
{
    Singleton::OnDisable();
    GameManagerBase::OnGameReset.Remove(this, &MenuManagerBase::OnCoreLoop_Reset);
}

MenuScreenBase* MenuManagerBase::findScreen(std::string_view i_Name) const
{
    // The qualified name is needed because, inside this class, the member MenuScreensRefs hides
    // the type of the same name.
    const ::OrvaneSDKSlim::MenuManagerV1::MenuScreensRefs* const refs = MenuScreensRefs.Get();
    return refs != nullptr ? refs->Find(i_Name) : nullptr;
}

void MenuManagerBase::OpenMenuScreen(std::string_view i_Name)
{
    if (MenuScreenBase* const screen = findScreen(i_Name))
        screen->Open();
}

void MenuManagerBase::CloseMenuScreen(std::string_view i_Name)
{
    if (MenuScreenBase* const screen = findScreen(i_Name))
        screen->Close();
}

void MenuManagerBase::CloseAll()
{
    // Screens() returns its own vector, so the loop does not depend on the registry's map. Screens
    // that are not open are closed too and run their close hooks.
    if (::OrvaneSDKSlim::MenuManagerV1::MenuScreensRefs* const refs = MenuScreensRefs.Get())
        for (MenuScreenBase* const screen : refs->Screens())
            screen->Close();
}

bool MenuManagerBase::IsScreenOpened(std::string_view i_Name) const
{
    const MenuScreenBase* const screen = findScreen(i_Name);
    if (screen == nullptr)
    {
        Lumo::Engine::Log::Error("MenuManager: no screen is registered as \"{}\"", i_Name);
        return false;
    }
    return std::find(OpenedScreens.begin(), OpenedScreens.end(), screen->GetGameObject().Name()) !=
           OpenedScreens.end();
}

void MenuManagerBase::OnCoreLoop_Reset()
{
    // Cleared here because MenuScreenBase::Reset switches the object without the close hooks, so
    // nothing else would take the names out. For the same reason a reset raises no closed event.
    OpenedScreens.clear();
    if (::OrvaneSDKSlim::MenuManagerV1::MenuScreensRefs* const refs = MenuScreensRefs.Get())
        for (MenuScreenBase* const screen : refs->Screens())
            screen->Reset();
}

void MenuManagerBase::OnMenu_ScreenOpenStart([[maybe_unused]] MenuScreenBase& io_Screen) {}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase& io_Screen)
{
    // The name goes in before the listeners run, so a listener that asks IsScreenOpened already
    // gets true.
    OpenedScreens.push_back(io_Screen.GetGameObject().Name());
    ScreenOpenedListeners.Invoke(io_Screen);
}

void MenuManagerBase::OnMenu_ScreenCloseStart([[maybe_unused]] MenuScreenBase& io_Screen) {}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase& io_Screen)
{
    // A screen can finish a close without being listed, for instance under CloseAll, so a missing
    // name is skipped and the closed event is raised all the same.
    if (const auto found =
            std::find(OpenedScreens.begin(), OpenedScreens.end(), io_Screen.GetGameObject().Name());
        found != OpenedScreens.end())
        OpenedScreens.erase(found);
    ScreenClosedListeners.Invoke(io_Screen);
}

} // namespace OrvaneSDKSlim::MenuManagerV1
