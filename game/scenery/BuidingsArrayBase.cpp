/*
 * Joins the level-built event in Awake and the reset event in Start, and leaves both in OnDestroy
 * so that neither keeps calling a destroyed component. A subclass that overrides one of these
 * three must call the base version.
 */
#include "game/scenery/BuidingsArrayBase.h"

#include "framework/core/GameManagerBase.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::Scenery
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void BuidingsArrayBase::Awake()
{
    Managers::LevelSpawner::InitCompletedListeners.Add(this, &BuidingsArrayBase::levelSpawnCompletedCallback);
}

void BuidingsArrayBase::Start()
{
    GameManagerBase::OnGameReset.Add(this, &BuidingsArrayBase::gameResetCallback);
}

void BuidingsArrayBase::OnDestroy()
{
    Managers::LevelSpawner::InitCompletedListeners.Remove(this,
                                                          &BuidingsArrayBase::levelSpawnCompletedCallback);
    GameManagerBase::OnGameReset.Remove(this, &BuidingsArrayBase::gameResetCallback);
}

} // namespace Lumo::Game::Scenery
