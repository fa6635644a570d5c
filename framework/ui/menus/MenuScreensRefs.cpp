/*
 * Builds the map from class name to screen that the manager uses for its lookups. Awake hands this
 * object to the manager and then registers the screens found below it; Find and Screens read the
 * map from then on. ScreensList is separate from that map: it serves HideAllScreens and is filled
 * by reflection or by reloadScreensList.
 */
#include "framework/ui/menus/MenuScreensRefs.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "framework/ui/menus/MenuScreenBase.h"
#include "framework/ui/menus/ScreenClassName.h"

namespace OrvaneSDKSlim::MenuManagerV1
{

int MenuScreensRefs::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::MenuScreenRef);
}

void MenuScreensRefs::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("ScreensList", ScreensList);
    io_Reflector.Field("m_Screen", m_Screen);
    io_Reflector.Field("MenuScreenList", MenuScreenList);
}

void MenuScreensRefs::Awake()
{
    Component::Awake();
    if (MenuManagerBase* const manager = MenuManagerBase::Instance())
        manager->MenuScreensRefs = this;
    // Because MenuScreenBase has virtual methods, typeid on the dereferenced pointer gives the
    // most derived class, so each screen is filed under the class that GetMenuScreen asks for.
    for (MenuScreenBase* const screen : GetGameObject().GetComponentsInChildren<MenuScreenBase>(true))
        AddScreen(ScreenClassName(typeid(*screen)), *screen);
}

void MenuScreensRefs::AddScreen(const std::string& i_Name, MenuScreenBase& io_Screen)
{
    // The first entry for a name wins: one loaded through reflection or added earlier is kept, and
    // a second screen of the same class is not registered.
    if (!MenuScreenList.ContainsKey(i_Name))
        MenuScreenList.Set(i_Name, Lumo::Engine::Ref<MenuScreenBase>(&io_Screen));
}

MenuScreenBase* MenuScreensRefs::Find(std::string_view i_Name) const
{
    const auto& screens = MenuScreenList.Dictionary();
    const auto found = screens.find(std::string(i_Name));
    // An unknown name and an entry whose reference is empty both give null, so callers need just
    // one check.
    return found != screens.end() ? found->second.Get() : nullptr;
}

std::vector<MenuScreenBase*> MenuScreensRefs::Screens() const
{
    std::vector<MenuScreenBase*> screens;
    screens.reserve(MenuScreenList.Count());
    for (const auto& [name, screen] : MenuScreenList)
        if (MenuScreenBase* const live = screen.Get())
            screens.push_back(live);
    return screens;
}

void MenuScreensRefs::HideAllScreens()
{
    // Switches the objects directly, so no close hooks run and the manager's open list does not
    // change.
    for (const Lumo::Engine::Ref<MenuScreenBase>& screen : ScreensList)
        if (MenuScreenBase* const live = screen.Get())
            live->GetGameObject().SetActive(false);
}

void MenuScreensRefs::reloadScreensList()
{
    ScreensList.clear();
    // Takes direct children only, whereas Awake searches the hierarchy below.
    for (Lumo::Engine::Transform* const child : GetTransform().Children())
        if (MenuScreenBase* const screen = child->GetGameObject().GetComponent<MenuScreenBase>())
            ScreensList.emplace_back(screen);
}

} // namespace OrvaneSDKSlim::MenuManagerV1
