/*
 * Checks the game manager and the scene afresh on each call and changes nothing unless the level
 * can start, so a caller may ask every frame.
 */
#include "app/shot/TapStartsLevel.h"

#include "framework/core/GameState.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/GameManager.h"

namespace Lumo::App::Sim
{

using Game::Managers::GameManager;
using OrvaneSDKSlim::GameManagerV1::eGameState;

bool StartLoadedLevel()
{
    GameManager* const manager = GameManager::Instance();
    // Any state other than Idle is refused, so a level under way is left alone.
    if (manager == nullptr || manager->GameState() != eGameState::Idle)
        return false;
    // A level still being built has no player to run it yet.
    for (const Game::Characters::CharacterBase* const character :
         manager->GetScene().FindObjectsOfType<Game::Characters::CharacterBase>())
        if (character->IsMainPlayer())
        {
            manager->LevelStarted();
            return true;
        }
    return false;
}

} // namespace Lumo::App::Sim
