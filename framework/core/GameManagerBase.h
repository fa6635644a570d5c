#pragma once
// The framework half of the game manager, the hub of play. It holds the general game state, counts
// the continues used in the level, raises the ten static game and level events that screens, ads,
// analytics and gameplay subscribe to, and tells ads, analytics and storage about every step of
// the level loop. The game derives its GameManager from it and adds the finer state that decides
// wins and losses from deaths; the framework reaches it as GameManagerBase::Instance() or
// Managers::Instance()->GameManager.
//
// The framework cannot name the game's class, so the singleton is registered under this base: a
// GameManager placed in the scene is the instance, and GameManager::Instance() casts it.

#include "engine/core/Event.h"
#include "framework/core/GameState.h"
#include "framework/core/Singleton.h"

#include <cstdint>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{
class AdsManager;
class AnalyticsManager;
class StorageManager;
} // namespace OrvaneSDKSlim

namespace OrvaneSDKSlim::GameManagerV1
{

class GameManagerBase : public Singleton<GameManagerBase>
{
public:
    using GameEvent = Lumo::Engine::Event<>;
    using LevelEvent = Lumo::Engine::Event<>;

    static inline GameEvent OnGameReset;
    static inline GameEvent OnGamePause;
    static inline GameEvent OnGameUnPause;
    static inline GameEvent OnLevelReset;
    static inline LevelEvent OnLevelContinue;
    static inline LevelEvent OnLevelStarted;
    static inline LevelEvent OnLevelCompleted;
    static inline LevelEvent OnLevelLoaded;
    static inline LevelEvent OnLevelFailed;
    static inline LevelEvent OnLevelFailedNoContinue;

    // Raised by the game's manager, which decides wins and losses; declared here so that framework
    // screens can follow them.
    using PreCallbackListener = Lumo::Engine::Event<>;
    // The level has just been won, before any claim.
    static inline PreCallbackListener PreLevelCompletedListeners;
    // The level has just been lost with no continue on offer.
    static inline PreCallbackListener PreLevelFailedNoContinueListeners;

    // (from, to) after every change of GameState: what the headless trace and tools watch.
    static inline Lumo::Engine::Event<eGameState, eGameState> GameStateChangedListeners;

    // The frame rate the game asks of the platform.
    static constexpr int DefaultFPS = 60;
    static int TargetFrameRate() { return s_TargetFrameRate; }

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    eGameState GameState() const { return m_GameState; }
    // Continues used in the current level.
    std::int32_t CurrContinueAmount() const { return m_CurrContinueAmount; }
    // The remote value "MaxContinueAmount" (default 1): continues allowed per level.
    std::int32_t MaxContinueAmount() const;
    void SetMaxContinueAmount(std::int32_t i_Value);

    virtual void OnFirebaseRemotConfigUpdated(bool i_IsUpdated);
    // The level is lost: with continues left (and not forced) a continue is offered.
    virtual void GameOver(bool i_ForceNoContinue);
    virtual void ResetGame();
    virtual void ResetLevel();
    // Stops, without completing, every tween whose id a reset spares (TweenIds).
    virtual void KillAllTweensWithExclusionsList();
    virtual void PauseGame();
    virtual void UnPauseGame();
    virtual void LevelLoaded();
    virtual void StartGame();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelContinue();
    virtual void LevelFailed();
    virtual void LevelFailedNoContinue();

    // Debug entry points, effective only with the designers' debug switch in a development build.
    virtual void SimulateLevelCompleted();
    virtual void SimulateLevelFailedWithRevive();
    virtual void SimulateLevelFailed();
    virtual void SimulatePrevLevel();
    virtual void SimulateNextLevel();
    virtual void SimulateResetLevel();
    virtual void SimulateResetGame();
    void SimulateGameLoop(eGameLoopDebugType i_Type);

    // Raise the event alone, without any change of state.
    void RaiseOnLevelCompleted();
    void RaiseOnLevelContinue();

    void SetDefaultFPS();

protected:
    void OnAwakeEvent() override;
    void Start() override;

    void setGameState(eGameState i_State);
    static bool isDebugMode();
    static AdsManager* ads();
    static AnalyticsManager* analytics();
    static StorageManager* storage();

private:
    void resetState();
    // The frame-rate counter and the game-loop buttons, when the debug switches ask for them.
    void spawnDebugAids();

    static inline int s_TargetFrameRate = DefaultFPS;

    eGameState m_GameState = eGameState::Idle;
    std::int32_t m_CurrContinueAmount = 0;
};

} // namespace OrvaneSDKSlim::GameManagerV1
