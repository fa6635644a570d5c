/*
 * Clicks, reports a loss if the scene asks for it, then resets; without a GameManager just the
 * click remains.
 */
#include "game/ui/buttons/ButtonRestart.h"

#include "engine/assets/Reflector.h"
#include "game/managers/GameManager.h"

namespace Lumo::Game::UI
{

void ButtonRestart::Down()
{
    ButtonBase::Down();
    Managers::GameManager* const gameManager = Managers::GameManager::Instance();
    if (gameManager == nullptr)
        return;
    // The loss goes first, so that it counts for the level being left.
    if (m_SetLevelFail)
        gameManager->GameOver(true);
    gameManager->ResetGame();
}

void ButtonRestart::Reflect(Engine::Reflector& io_Reflector)
{
    ButtonBase::Reflect(io_Reflector);
    io_Reflector.Field("m_SetLevelFail", m_SetLevelFail);
}

} // namespace Lumo::Game::UI
