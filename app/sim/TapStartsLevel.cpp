/*
 * Listens for taps for as long as the object lives and starts the level on one that finds the game
 * manager Idle and a main player in the scene; other taps do nothing.
 */
#include "app/sim/TapStartsLevel.h"

#include "framework/core/GameState.h"
#include "game/characters/CharacterBase.h"
#include "game/input/ButtonInputBase.h"
#include "game/managers/GameManager.h"

namespace Lumo::App::Sim
{

using Game::Managers::GameManager;
using Game::UI::ButtonInputBase;
using OrvaneSDKSlim::GameManagerV1::eGameState;

TapStartsLevel::TapStartsLevel()
{
    ButtonInputBase::TapDownListeners.Add(this, [this](glm::vec2) { tapped(); });
}

TapStartsLevel::~TapStartsLevel()
{
    // The listener captures this, so it must be gone before the object is; a later tap would
    // otherwise call into a destroyed one.
    ButtonInputBase::TapDownListeners.RemoveAll(this);
}

void TapStartsLevel::tapped() const
{
    GameManager* const manager = GameManager::Instance();
    if (manager == nullptr || manager->GameState() != eGameState::Idle)
        return;
    // A level still being built has no player to run it yet.
    for (const Game::Characters::CharacterBase* const character :
         manager->GetScene().FindObjectsOfType<Game::Characters::CharacterBase>())
        if (character->IsMainPlayer())
        {
            manager->LevelStarted();
            return;
        }
}

} // namespace Lumo::App::Sim
