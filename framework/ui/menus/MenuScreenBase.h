#pragma once
// Base of every menu screen. Opening and closing run a chain of virtual steps, so a screen can
// replace any one of them: Open -> OnScreenOpenStart (tells the manager) -> OpenAnim (shows the
// screen's object) -> OnScreenOpenEnd (tells the manager); Close runs the same chain with
// CloseStart, CloseAnim and CloseEnd. A screen that prepares its content in Open or Close calls
// the base so the chain runs. Reset() gives the screen its reset look without any hook; the
// manager calls it on every game reset.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim::MenuManagerV1
{

class MenuScreenBase : public Lumo::Engine::Component
{
public:
    // Whether a game reset hides the screen's object (otherwise it shows it).
    bool HideOnReset = true;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    virtual void Open();
    virtual void OnScreenOpenStart();
    virtual void OpenAnim();
    virtual void OnScreenOpenEnd();
    virtual void Close();
    virtual void OnScreenCloseStart();
    virtual void CloseAnim();
    virtual void OnScreenCloseEnd();
    // Development aids: open or close through the whole chain.
    virtual void OpenDebug();
    virtual void CloseDebug();

    // Shows the screen's object when HideOnReset is false and hides it when true.
    void Reset();
};

} // namespace OrvaneSDKSlim::MenuManagerV1
