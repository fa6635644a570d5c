#pragma once
// The small game buttons' base: Down() is what the scene binds to the button's press (the
// operation "<Type>.Down"), and here it plays the interface click. The sound, music, show/hide,
// restart and next-level buttons of the menus derive from it.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class ButtonBase : public Engine::Component
{
public:
    virtual void Down();

    void Reflect(Engine::Reflector&) {}

protected:
    static void playClickSound();
};

} // namespace Lumo::Game::UI
