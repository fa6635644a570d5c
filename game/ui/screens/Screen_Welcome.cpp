/*
 * Arms the start button once the screen's opening has ended, then turns a tap into a level start
 * if the game is Idle. A tap in another state leaves the screen open, so a later tap can still
 * start the level.
 */
#include "game/ui/screens/Screen_Welcome.h"

#include "engine/assets/Reflector.h"
#include "framework/core/GameState.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "game/managers/GameManager.h"

namespace Lumo::Game::UI
{

void Screen_Welcome::Reflect(Engine::Reflector& io_Reflector)
{
    MenuScreenBaseV2::Reflect(io_Reflector);
    io_Reflector.Field("TapToStart", TapToStart);
}

void Screen_Welcome::OnScreenOpenEnd()
{
    MenuScreenBaseV2::OnScreenOpenEnd();
    // The callback captures this screen, so the screen must outlive the button's use of it.
    if (OrvaneSDKSlim::ExtendedButton* const button = TapToStart.Get())
        button->Setup([this] { OnTapToStart(); });
}

void Screen_Welcome::OnTapToStart()
{
    Managers::GameManager* const manager = Managers::GameManager::Instance();
    // A tap while the level is being rebuilt (or already runs) starts nothing.
    if (manager == nullptr || manager->GameState() != OrvaneSDKSlim::GameManagerV1::eGameState::Idle)
        return;
    // The screen closes itself here, so hiding it after a tap does not depend on the events listed
    // in the scene.
    manager->LevelStarted();
    Close();
}

} // namespace Lumo::Game::UI
