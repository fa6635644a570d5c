#pragma once
// The game manager's general state and the game-loop debug actions, shared by the framework's
// screens, ads and analytics. Only the game manager changes the state (see GameManagerBase).

#include "engine/assets/EnumNames.h"

namespace OrvaneSDKSlim::GameManagerV1
{

enum class eGameState
{
    Idle = 0,        // level loaded, not started
    Playing = 1,     // level running
    Paused = 2,      // paused from Playing
    GamePreOver = 3, // player down, a continue is being offered
    GameOver = 4,    // level lost for good
    Finished = 5,    // level won and claimed
    IsReloading = 6  // declared, never entered
};
LUMO_ENUM_NAMES(eGameState, Idle, Playing, Paused, GamePreOver, GameOver, Finished, IsReloading)

// What the game-loop debug buttons ask the game manager to simulate.
enum class eGameLoopDebugType
{
    Complete = 0,
    FailedWithRevive = 1,
    Failed = 2,
    PrevLevel = 3,
    NextLevel = 4,
    ResetLevel = 5,
    ResetGame = 6,
    ToggleGDPR = 7
};
LUMO_ENUM_NAMES(eGameLoopDebugType, Complete, FailedWithRevive, Failed, PrevLevel, NextLevel, ResetLevel,
                ResetGame, ToggleGDPR)

} // namespace OrvaneSDKSlim::GameManagerV1
