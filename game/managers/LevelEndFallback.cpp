/*
 * Waits a moment after a level ends and then drives the game manager on to the next build. The win
 * and loss callbacks both go through moveOnLater(), which starts one delayed routine and keeps its
 * handle in m_Pending. That handle is the only state: while its routine runs, further endings are
 * ignored, and a game reset cancels it.
 */
#include "game/managers/LevelEndFallback.h"

#include "engine/assets/Reflector.h"
#include "game/data/LevelData.h"
#include "game/managers/GameManager.h"

namespace Lumo::Game::Managers
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void LevelEndFallback::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_DelaySeconds", m_DelaySeconds);
}

void LevelEndFallback::Start()
{
    GameManager::PreLevelCompletedListeners.Add(this, &LevelEndFallback::levelWonCallback);
    GameManager::PreLevelFailedNoContinueListeners.Add(this, &LevelEndFallback::levelLostCallback);
    // A continue is on offer; with no screen to take it, the level counts as lost.
    GameManagerBase::OnLevelFailed.Add(this, &LevelEndFallback::levelLostCallback);
    GameManagerBase::OnGameReset.Add(this, &LevelEndFallback::gameResetCallback);
}

void LevelEndFallback::OnDestroy()
{
    GameManager::PreLevelCompletedListeners.Remove(this, &LevelEndFallback::levelWonCallback);
    GameManager::PreLevelFailedNoContinueListeners.Remove(this, &LevelEndFallback::levelLostCallback);
    GameManagerBase::OnLevelFailed.Remove(this, &LevelEndFallback::levelLostCallback);
    GameManagerBase::OnGameReset.Remove(this, &LevelEndFallback::gameResetCallback);
}

void LevelEndFallback::levelWonCallback()
{
    moveOnLater(eOutcome::Won);
}

void LevelEndFallback::levelLostCallback()
{
    moveOnLater(eOutcome::Lost);
}

// Whoever restarted the game first (a script, a debug key) has decided what comes next.
void LevelEndFallback::gameResetCallback()
{
    if (IsRoutineRunning(m_Pending))
        StopRoutine(m_Pending);
    m_Pending = {};
}

void LevelEndFallback::moveOnLater(const eOutcome i_Outcome)
{
    // The first outcome wins: a loss reported while a win is already waiting changes nothing.
    if (IsRoutineRunning(m_Pending))
        return;
    m_Pending = StartRoutine(moveOnRoutine(i_Outcome));
}

Engine::Routine LevelEndFallback::moveOnRoutine(const eOutcome i_Outcome)
{
    // Counts real seconds, so slowed or paused game time does not stretch the wait.
    co_await Engine::WaitForSecondsRealtime(m_DelaySeconds);
    // Cleared before ResetGame() below, so that a reset callback arriving while this routine still
    // runs finds no handle and does not stop the routine from within itself.
    m_Pending = {};
    GameManager* const manager = GameManager::Instance();
    if (manager == nullptr)
        co_return;
    if (i_Outcome == eOutcome::Won)
    {
        // The order matters: after winning level 7, LevelCompleted() runs while 7 is still
        // current, then 8 becomes current, and only then does the reset ask for a build. A loss
        // leaves the number alone, so the same level comes back.
        manager->LevelCompleted();
        Data::LevelData::SetLevel(Data::LevelData::Level() + 1);
    }
    else
        manager->GameOver(true);
    manager->ResetGame();
}

} // namespace Lumo::Game::Managers
