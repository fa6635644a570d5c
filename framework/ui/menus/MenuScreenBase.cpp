/*
 * Runs the opening and closing of a screen as chains of virtual steps, each calling the next, so
 * that here a whole chain finishes within one call. An override that does not call its base must
 * call the following step itself, or the chain stops there and the manager never hears of the end.
 */
#include "framework/ui/menus/MenuScreenBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "framework/ui/menus/MenuManagerBase.h"

namespace OrvaneSDKSlim::MenuManagerV1
{

void MenuScreenBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("HideOnReset", HideOnReset);
}

void MenuScreenBase::Open()
{
    OnScreenOpenStart();
}

void MenuScreenBase::OnScreenOpenStart()
{
    if (MenuManagerBase* const manager = MenuManagerBase::Instance())
        manager->OnMenu_ScreenOpenStart(*this);
    OpenAnim();
}

void MenuScreenBase::OpenAnim()
{
    // Switched before the end step, so listeners raised from there find the object already turned
    // on.
    GetGameObject().SetActive(true);
    OnScreenOpenEnd();
}

void MenuScreenBase::OnScreenOpenEnd()
{
    if (MenuManagerBase* const manager = MenuManagerBase::Instance())
        manager->OnMenu_ScreenOpenEnd(*this);
}

void MenuScreenBase::Close()
{
    OnScreenCloseStart();
}

void MenuScreenBase::OnScreenCloseStart()
{
    if (MenuManagerBase* const manager = MenuManagerBase::Instance())
        manager->OnMenu_ScreenCloseStart(*this);
    CloseAnim();
}

void MenuScreenBase::CloseAnim()
{
    GetGameObject().SetActive(false);
    OnScreenCloseEnd();
}

void MenuScreenBase::OnScreenCloseEnd()
{
    if (MenuManagerBase* const manager = MenuManagerBase::Instance())
        manager->OnMenu_ScreenCloseEnd(*this);
}

void MenuScreenBase::OpenDebug()
{
    Open();
}

void MenuScreenBase::CloseDebug()
{
    Close();
}

void MenuScreenBase::Reset()
{
    // The flag is inverted: HideOnReset true gives SetActive(false).
    GetGameObject().SetActive(!HideOnReset);
}

} // namespace OrvaneSDKSlim::MenuManagerV1
