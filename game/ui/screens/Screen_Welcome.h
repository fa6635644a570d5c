#pragma once
// The start screen: shown while a level is loaded and waiting (the scene lists the events, usually
// shown on Restart and hidden on Start), with the game's title and the world's mini-map. Its
// TapToStart button covers the whole screen: a tap anywhere starts the level and closes the screen.
// The button is set up each time the screen has opened, since hiding the root resets it.

#include "engine/core/Ref.h"
#include "framework/ui/menus/MenuScreenBaseV2.h"

namespace OrvaneSDKSlim
{
class ExtendedButton;
}

namespace Lumo::Game::UI
{

class Screen_Welcome : public MenuScreenBaseV2
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    void OnScreenOpenEnd() override;
    // Starts the level when one is loaded and waiting, then closes the screen.
    void OnTapToStart();

    Engine::Ref<OrvaneSDKSlim::ExtendedButton> TapToStart;
};

} // namespace Lumo::Game::UI
