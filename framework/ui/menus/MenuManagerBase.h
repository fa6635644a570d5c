#pragma once
// The menu manager: opens and closes the screens of the registry (MenuScreensRefs) by class name
// and keeps the names of the scene objects of the screens that are open. Screens tell it when an
// open or a close starts and ends (the hook chain of MenuScreenBase); on every game reset it
// forgets what was open and puts each screen back to its reset look. Reached as
// MenuManagerBase::Instance(); the scene places a MenuManager. Tools (the headless trace, scripts)
// follow the screens through ScreenOpenedListeners and ScreenClosedListeners.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/ui/menus/MenuScreensRefs.h"
#include "framework/ui/menus/ScreenClassName.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim::MenuManagerV1
{

class MenuScreenBase;

class MenuManagerBase : public Singleton<MenuManagerBase>
{
public:
    // Raised once a screen has finished opening (it is then in OpenedScreens) and once it has
    // finished closing (it has then left OpenedScreens).
    static inline Lumo::Engine::Event<const MenuScreenBase&> ScreenOpenedListeners;
    static inline Lumo::Engine::Event<const MenuScreenBase&> ScreenClosedListeners;

    // The registry of screens; set by the registry itself when it is created.
    Lumo::Engine::Ref<::OrvaneSDKSlim::MenuManagerV1::MenuScreensRefs> MenuScreensRefs;
    // Names of the scene objects of the screens that have finished opening and not yet closing.
    std::vector<std::string> OpenedScreens;

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Open or close the screen registered under a class name; nothing for an unknown name.
    void OpenMenuScreen(std::string_view i_Name);
    void CloseMenuScreen(std::string_view i_Name);
    // Closes every registered screen, in the registry's order.
    void CloseAll();
    // Whether the scene object of the screen registered under i_Name is among the open ones. An
    // unregistered name is the caller's error: it is logged and answers false.
    bool IsScreenOpened(std::string_view i_Name) const;

    // The registered screen of class T, or null.
    template <typename T> T* GetMenuScreen() const
    {
        return dynamic_cast<T*>(findScreen(ScreenClassName<T>()));
    }

    virtual void OnCoreLoop_Reset();
    virtual void OnMenu_ScreenOpenStart(MenuScreenBase& io_Screen);
    virtual void OnMenu_ScreenOpenEnd(MenuScreenBase& io_Screen);
    virtual void OnMenu_ScreenCloseStart(MenuScreenBase& io_Screen);
    virtual void OnMenu_ScreenCloseEnd(MenuScreenBase& io_Screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MenuScreenBase* findScreen(std::string_view i_Name) const;
};

} // namespace OrvaneSDKSlim::MenuManagerV1
