/*
 * Removes the children of its own transform whenever the game resets.
 */
#include "game/managers/ClearInRestart.h"

#include "framework/core/GameManagerBase.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::Managers
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void ClearInRestart::Start()
{
    // Held until OnDestroy, so switching the component off does not end the subscription.
    GameManagerBase::OnGameReset.Add(this, &ClearInRestart::gameResetCallback);
}

void ClearInRestart::OnDestroy()
{
    GameManagerBase::OnGameReset.Remove(this, &ClearInRestart::gameResetCallback);
}

void ClearInRestart::gameResetCallback()
{
    LevelSpawner::RemoveAllChild(GetTransform());
}

} // namespace Lumo::Game::Managers
