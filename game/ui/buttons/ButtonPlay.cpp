/*
 * Starts the level through GameManager on pointer down; without a GameManager the press does
 * nothing.
 */
#include "game/ui/buttons/ButtonPlay.h"

#include "game/managers/GameManager.h"

namespace Lumo::Game::UI
{

void ButtonPlay::OnPointerDown(const Engine::PointerEventData&)
{
    if (Managers::GameManager* const gameManager = Managers::GameManager::Instance())
        gameManager->LevelStarted();
}

} // namespace Lumo::Game::UI
