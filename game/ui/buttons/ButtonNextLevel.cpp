/*
 * Raises the level before the reset, so the reset already finds the new number; without a
 * GameManager just the level changes.
 */
#include "game/ui/buttons/ButtonNextLevel.h"

#include "game/data/LevelData.h"
#include "game/managers/GameManager.h"

namespace Lumo::Game::UI
{

void ButtonNextLevel::Down()
{
    ButtonBase::Down();
    Data::LevelData::SetLevel(Data::LevelData::Level() + 1);
    if (Managers::GameManager* const gameManager = Managers::GameManager::Instance())
        gameManager->ResetGame();
}

} // namespace Lumo::Game::UI
