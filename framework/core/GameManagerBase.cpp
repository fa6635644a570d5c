/*
 * Drives the level life cycle from load through play to win, loss, continue or reset. The
 * transitions set the state first, then tell storage, analytics and ads where they are concerned,
 * and raise their event last, so listeners find the bookkeeping done. A loss goes through
 * GameOver, which weighs the continues used against the stored limit. The Simulate methods push
 * the same transitions by hand and do nothing outside debug mode.
 */
#include "framework/core/GameManagerBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/Prefs.h"
#include "framework/core/StorageManager.h"
#include "framework/core/TweenIds.h"
#include "framework/core/eExecutionOrderBase.h"

#include <algorithm>

namespace OrvaneSDKSlim::GameManagerV1
{

namespace
{
// The remote value's key; the remote configuration stores it under this name.
constexpr std::string_view k_MaxContinueAmountKey = "MaxContinueAmount";
// Applies until a limit is stored: one continue per started level.
constexpr std::int32_t k_MaxContinueAmountDefault = 1;
} // namespace

int GameManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::GameManager);
}

void GameManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
}

std::int32_t GameManagerBase::MaxContinueAmount() const
{
    return Prefs::GetInt(k_MaxContinueAmountKey, k_MaxContinueAmountDefault);
}

void GameManagerBase::SetMaxContinueAmount(const std::int32_t i_Value)
{
    Prefs::SetInt(k_MaxContinueAmountKey, i_Value);
}

AdsManager* GameManagerBase::ads()
{
    return AdsManager::Instance();
}

AnalyticsManager* GameManagerBase::analytics()
{
    return AnalyticsManager::Instance();
}

StorageManager* GameManagerBase::storage()
{
    return StorageManager::Instance();
}

bool GameManagerBase::isDebugMode()
{
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr && config->Debug.DebugMode();
}

// The new state is stored before the event, so a listener reading it sees the new value. Setting
// the current state again raises nothing.
void GameManagerBase::setGameState(const eGameState i_State)
{
    const eGameState previous = m_GameState;
    m_GameState = i_State;
    if (previous != i_State)
        GameStateChangedListeners.Invoke(previous, i_State);
}

void GameManagerBase::SetDefaultFPS()
{
    s_TargetFrameRate = DefaultFPS;
}

// The state changes first, so tweens that listeners start on the move to Idle are killed too,
// unless their ids are excluded.
void GameManagerBase::resetState()
{
    setGameState(eGameState::Idle);
    m_CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    Lumo::Engine::Time::SetTimeScale(1.0f);
}

void GameManagerBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    SetDefaultFPS();
    spawnDebugAids();
    // The attempt counters cover one session, so they restart at 0 when this manager wakes.
    if (!StorageManager::IsInstanceNull())
    {
        StorageManager* const storageManager = storage();
        storageManager->SetGameOverSessionAttempts(0);
        storageManager->SetGameWonSessionAttempts(0);
    }
    resetState();
}

void GameManagerBase::spawnDebugAids()
{
    const GameConfigBase* const config = GameConfigBase::Instance();
    if (config == nullptr)
        return;
    // The Show check already includes development build and debug mode; the template is tested as
    // well because it is dereferenced.
    if (config->Debug.ShowFPSCounter() && config->Debug.m_FPSCounter.Get() != nullptr)
        Lumo::Engine::Instantiate(*config->Debug.m_FPSCounter.Get(), GetScene());
    if (config->Debug.ShowGameLoopButtons() && config->Debug.m_GameLoopButtons.Get() != nullptr)
        Lumo::Engine::Instantiate(*config->Debug.m_GameLoopButtons.Get(), GetScene());
}

void GameManagerBase::Start()
{
    Singleton::Start();
    // A duplicate waits for its removal at the end of the frame: it must not load a level.
    if (IsDestroyedAsDuplicate())
        return;
    LevelLoaded();
}

void GameManagerBase::OnFirebaseRemotConfigUpdated(bool) {}

void GameManagerBase::GameOver(const bool i_ForceNoContinue)
{
    // With a limit of 1, the first loss compares 0 >= 1 and leaves room for a continue;
    // LevelContinue raises the count to 1, so the next loss is final. A limit of 0 makes every
    // loss final.
    if (m_CurrContinueAmount >= MaxContinueAmount() || i_ForceNoContinue)
        LevelFailedNoContinue();
    else
        LevelFailed();
}

// Old tweens are gone before OnGameReset is raised, so those its listeners start survive. The
// state stays Idle until StartGame.
void GameManagerBase::ResetGame()
{
    resetState();
    OnGameReset.Invoke();
    LevelLoaded();
}

// Follows the same steps as ResetGame but raises OnLevelReset, so listeners can tell the two
// apart.
void GameManagerBase::ResetLevel()
{
    resetState();
    OnLevelReset.Invoke();
    LevelLoaded();
}

void GameManagerBase::KillAllTweensWithExclusionsList()
{
    Lumo::Engine::Tweens().KillAllExcept(TweenIds::IdsToExcludeFromGameReset());
}

// Only a playing game becomes Paused, yet the event is raised in any state. The time scale is not
// touched here.
void GameManagerBase::PauseGame()
{
    if (m_GameState == eGameState::Playing)
        setGameState(eGameState::Paused);
    OnGamePause.Invoke();
}

// Only Paused returns to Playing, so this call cannot bring a finished or lost level back into
// play.
void GameManagerBase::UnPauseGame()
{
    if (m_GameState == eGameState::Paused)
        setGameState(eGameState::Playing);
    OnGameUnPause.Invoke();
}

// The state is left as it is; an absent manager is skipped and the event still goes out.
void GameManagerBase::LevelLoaded()
{
    if (AdsManager* const adsManager = ads())
        adsManager->LevelLoaded();
    if (AnalyticsManager* const analyticsManager = analytics())
        analyticsManager->LevelLoaded();
    OnLevelLoaded.Invoke();
}

void GameManagerBase::StartGame()
{
    LevelStarted();
}

void GameManagerBase::LevelStarted()
{
    setGameState(eGameState::Playing);
    // A fresh start gives all continues back. LevelContinue does not come through here, so its
    // count lasts for the whole level.
    m_CurrContinueAmount = 0;
    if (AnalyticsManager* const analyticsManager = analytics())
        analyticsManager->LevelStarted();
    OnLevelStarted.Invoke();
}

void GameManagerBase::LevelCompleted()
{
    setGameState(eGameState::Finished);
    if (StorageManager* const storageManager = storage())
        storageManager->SetGameWonSessionAttempts(storageManager->GameWonSessionAttempts() + 1);
    // Analytics reports before ads are told, the order the ads hook expects.
    if (AnalyticsManager* const analyticsManager = analytics())
        analyticsManager->LevelCompleted();
    if (AdsManager* const adsManager = ads())
        adsManager->LevelCompleted();
    OnLevelCompleted.Invoke();
}

void GameManagerBase::LevelContinue()
{
    setGameState(eGameState::Playing);
    // Counts the continue but does not check the limit; that happens in GameOver at the next loss.
    ++m_CurrContinueAmount;
    if (AnalyticsManager* const analyticsManager = analytics())
        analyticsManager->LevelContinued();
    OnLevelContinue.Invoke();
}

// The loss is not settled yet, so storage, analytics and ads hear nothing; they are told in
// LevelFailedNoContinue.
void GameManagerBase::LevelFailed()
{
    setGameState(eGameState::GamePreOver);
    OnLevelFailed.Invoke();
}

void GameManagerBase::LevelFailedNoContinue()
{
    setGameState(eGameState::GameOver);
    if (StorageManager* const storageManager = storage())
        storageManager->SetGameOverSessionAttempts(storageManager->GameOverSessionAttempts() + 1);
    if (AnalyticsManager* const analyticsManager = analytics())
        analyticsManager->LevelFailed();
    if (AdsManager* const adsManager = ads())
        adsManager->LevelFailed();
    OnLevelFailedNoContinue.Invoke();
}

// Raises the event alone: state, attempt counters, analytics and ads stay unchanged.
void GameManagerBase::RaiseOnLevelCompleted()
{
    OnLevelCompleted.Invoke();
}

void GameManagerBase::RaiseOnLevelContinue()
{
    OnLevelContinue.Invoke();
}

void GameManagerBase::SimulateGameLoop(const eGameLoopDebugType i_Type)
{
    if (!isDebugMode())
        return;
    switch (i_Type)
    {
    case eGameLoopDebugType::Complete:
        // Completes the level from whatever state the game is in, whereas SimulateLevelCompleted
        // first brings it into play.
        LevelCompleted();
        break;
    case eGameLoopDebugType::FailedWithRevive:
        SimulateLevelFailedWithRevive();
        break;
    case eGameLoopDebugType::Failed:
        GameOver(true);
        break;
    case eGameLoopDebugType::PrevLevel:
        SimulatePrevLevel();
        break;
    case eGameLoopDebugType::NextLevel:
        SimulateNextLevel();
        break;
    case eGameLoopDebugType::ResetLevel:
        ResetLevel();
        break;
    case eGameLoopDebugType::ResetGame:
        ResetGame();
        break;
    case eGameLoopDebugType::ToggleGDPR:
        break;
    }
}

void GameManagerBase::SimulateLevelCompleted()
{
    if (!isDebugMode())
        return;
    if (m_GameState != eGameState::Playing)
    {
        // ResetGame ends in Idle and StartGame moves on to Playing, so the win follows the normal
        // sequence of events.
        ResetGame();
        StartGame();
    }
    LevelCompleted();
}

void GameManagerBase::SimulateLevelFailedWithRevive()
{
    if (!isDebugMode())
        return;
    if (m_GameState != eGameState::Playing)
    {
        ResetGame();
        StartGame();
    }
    // With a limit of 0, GameOver(false) would be final. Raising it to 1 and clearing the count
    // gives 0 >= 1, which leads to LevelFailed; the raised limit stays stored.
    if (MaxContinueAmount() == 0)
        SetMaxContinueAmount(1);
    m_CurrContinueAmount = 0;
    GameOver(false);
}

void GameManagerBase::SimulateLevelFailed()
{
    if (!isDebugMode())
        return;
    if (m_GameState != eGameState::Playing)
    {
        ResetGame();
        StartGame();
    }
    // Passing true makes the loss final however many continues remain.
    GameOver(true);
}

void GameManagerBase::SimulatePrevLevel()
{
    if (!isDebugMode())
        return;
    if (AdsManager* const adsManager = ads())
        adsManager->DebugKeyPressed();
    // Never steps below the start level: with a start level of 0, level 0 gives max(-1, 0) = 0.
    if (StorageManager* const storageManager = storage())
        storageManager->SetCurrentLevel(
            std::max(storageManager->CurrentLevel() - 1, storageManager->DefaultStartlevel));
    ResetGame();
}

void GameManagerBase::SimulateNextLevel()
{
    if (!isDebugMode())
        return;
    if (AdsManager* const adsManager = ads())
        adsManager->DebugKeyPressed();
    // Stored before the reset, so listeners to the reset and level load read the new number.
    if (StorageManager* const storageManager = storage())
        storageManager->SetCurrentLevel(storageManager->CurrentLevel() + 1);
    ResetGame();
}

void GameManagerBase::SimulateResetLevel()
{
    if (!isDebugMode())
        return;
    if (AdsManager* const adsManager = ads())
        adsManager->DebugKeyPressed();
    // A level is started first if none is being played; ResetLevel then sets the state to Idle
    // either way.
    if (m_GameState != eGameState::Playing)
        StartGame();
    ResetLevel();
}

void GameManagerBase::SimulateResetGame()
{
    if (!isDebugMode())
        return;
    if (AdsManager* const adsManager = ads())
        adsManager->DebugKeyPressed();
    ResetGame();
}

} // namespace OrvaneSDKSlim::GameManagerV1
