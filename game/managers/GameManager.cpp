/*
 * Decides when a level is won or lost, and runs continues and restarts. Death events lead to
 * SetExtraStateFinished, SetExtraStateFail or LevelFailed, which change the extra state through
 * setExtraState so that listeners hear of it. LevelContinue reopens the level and spawns a new
 * player, while ResetGame goes through the fade and a routine before the base reset. The extra
 * state is the shared guard: once it says the level has ended, later deaths cannot change the
 * result.
 */
#include "game/managers/GameManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "framework/ads/AdsManager.h"
#include "game/data/GameConfig.h"
#include "game/managers/LevelObject.h"
#include "game/managers/LevelSpawner.h"
#include "game/managers/TimeScaleManager.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/ui/CanvasFade.h"

#include <glm/gtc/quaternion.hpp>

namespace Lumo::Game::Managers
{

using Characters::CharacterBase;
using Data::GameConfig;
using Data::LevelData;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void GameManager::TemplatesData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("CharacterPlayer", CharacterPlayer);
}

void GameManager::Reflect(Engine::Reflector& io_Reflector)
{
    GameManagerBase::Reflect(io_Reflector);
    io_Reflector.Field("m_CanvasFade", m_CanvasFade);
    io_Reflector.Field("m_PlayerTemplates", m_PlayerTemplates);
}

GameManager* GameManager::Instance()
{
    // Null when there is no manager, or when the current one is not of this class.
    return dynamic_cast<GameManager*>(GameManagerBase::Instance());
}

bool GameManager::IsLevelOpen() const
{
    // Relies on the order of the enumerators: a new state that ends the level must be GameOver or
    // higher, and one that keeps it open must be lower.
    return static_cast<int>(m_ExtraGameState) < static_cast<int>(eExtraGameState::GameOver);
}

void GameManager::setExtraState(const eExtraGameState i_State)
{
    const eExtraGameState previous = m_ExtraGameState;
    m_ExtraGameState = i_State;
    // The new state is stored before listeners run, so they can already read it; setting the same
    // state again raises nothing.
    if (previous != i_State)
        ExtraGameStateChangedListeners.Invoke(previous, i_State);
}

LevelObject* GameManager::levelObject()
{
    return LevelSpawner::IsInstanceNull() ? nullptr : LevelSpawner::Instance()->LevelObject();
}

void GameManager::timeScaleToNormal()
{
    const GameConfig* const config = GameConfig::Instance();
    TimeScaleManager* const timeScale = TimeScaleManager::Instance();
    if (config == nullptr || timeScale == nullptr)
        return;
    timeScale->SetTimeScale(1.0f, config->CharactersData.CharacterPlayer.Slowmo.VelocityToNormal);
}

// Raising the current level raises the stored highest level with it; lowering it again leaves the
// highest level at current + 1. Harmless when run twice for one win: the levels differ by then.
void GameManager::highLevelBump()
{
    if (LevelData::MaxLevel() != LevelData::Level())
        return;
    // With level and highest level both 5, the level goes to 6 and back to 5, leaving the highest
    // at 6. A second call then sees 6 against 5 and returns.
    LevelData::SetLevel(LevelData::Level() + 1);
    LevelData::SetLevel(LevelData::Level() - 1);
}

void GameManager::OnAwakeEvent()
{
    GameManagerBase::OnAwakeEvent();
    setExtraState(eExtraGameState::Idle);
    if (GameConfig* const config = GameConfig::Instance())
        config->Init();
}

void GameManager::Start()
{
    GameManagerBase::Start();
    // A duplicate must not subscribe, or each death and level event would be handled twice.
    if (IsDestroyedAsDuplicate())
        return;
    OnLevelCompleted.Add(this, &GameManager::levelCompletedCallback);
    OnLevelStarted.Add(this, &GameManager::levelStartedCallback);
    OnGameReset.Add(this, &GameManager::gameResetCallback);
    Objects::TargetBase::DieListeners.Add(this, &GameManager::targetDieCallback);
    CharacterBase::DieListeners.Add(this, &GameManager::characterDieCallback);
}

void GameManager::OnDestroy()
{
    GameManagerBase::OnDestroy();
    OnLevelCompleted.Remove(this, &GameManager::levelCompletedCallback);
    OnLevelStarted.Remove(this, &GameManager::levelStartedCallback);
    OnGameReset.Remove(this, &GameManager::gameResetCallback);
    Objects::TargetBase::DieListeners.Remove(this, &GameManager::targetDieCallback);
    CharacterBase::DieListeners.Remove(this, &GameManager::characterDieCallback);
}

void GameManager::levelCompletedCallback()
{
    highLevelBump();
}

void GameManager::levelStartedCallback()
{
    setExtraState(eExtraGameState::Playing);
}

void GameManager::gameResetCallback()
{
    setExtraState(eExtraGameState::Idle);
}

void GameManager::SetExtraStateFinished()
{
    // The first result stands: a bystander killed after the win no longer loses the level, and the
    // win is announced once.
    if (!IsLevelOpen())
        return;
    timeScaleToNormal();
    // The state closes before listeners are called, so a death they cause cannot end the level
    // again.
    setExtraState(eExtraGameState::Finished);
    highLevelBump();
    PreLevelCompletedListeners.Invoke();
}

void GameManager::SetExtraStateFail()
{
    if (!IsLevelOpen())
        return;
    timeScaleToNormal();
    setExtraState(eExtraGameState::GameOver);
    PreLevelFailedNoContinueListeners.Invoke();
}

void GameManager::characterDieCallback(CharacterBase& i_Victim, const CharacterBase::DamageData&)
{
    // The win is checked first. If the player dies when no enemy is left, the state is already
    // Finished and the loss branch below is skipped.
    if (const LevelObject* const level = levelObject(); level != nullptr && level->EnemyCount() == 0)
        SetExtraStateFinished();
    if (i_Victim.IsMainPlayer() && m_ExtraGameState == eExtraGameState::Playing)
    {
        const OrvaneSDKSlim::AdsManager* const ads = OrvaneSDKSlim::AdsManager::Instance();
        // A continue needs a loaded reward video and an unused continue: with 1 used of at most 1,
        // the level fails for good.
        if (ads != nullptr && ads->IsRewardVideoLoaded() && CurrContinueAmount() < MaxContinueAmount())
            LevelFailed();
        else
            SetExtraStateFail();
    }
    // Killing a bystander loses the level, with no continue.
    if (i_Victim.TypeCharacter() == CharacterBase::eTypeCharacter::Neutral)
        SetExtraStateFail();
}

void GameManager::targetDieCallback(Objects::TargetBase&, const Objects::TargetBase::DamageData&)
{
    if (const LevelObject* const level = levelObject(); level != nullptr && level->EnemyCount() == 0)
        SetExtraStateFinished();
}

void GameManager::LevelFailed()
{
    setExtraState(eExtraGameState::GameOver);
    timeScaleToNormal();
    GameManagerBase::LevelFailed();
}

std::int32_t GameManager::LastClearedControlPoint(const Objects::Path& i_Path,
                                                  const std::int32_t i_LastControlPoint)
{
    // With control points at 2, 5 and 8, a last index of 8 and a live enemy at 5, the walk stops
    // at 5 and answers 2. A last index of -1 skips the loop.
    std::int32_t cleared = -1;
    for (std::int32_t i = 0; i <= i_LastControlPoint; ++i)
    {
        const Objects::PathPoint* const point = i_Path.GetPathPoint(i);
        if (point == nullptr || !point->IsControlPoint)
            continue;
        if (point->IsHaveEnemiesLive())
            break;
        cleared = i;
    }
    return cleared;
}

void GameManager::respawnPlayer()
{
    glm::vec3 position = s_SpawnPosition;
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (LevelObject* const level = levelObject(); level != nullptr && level->Path() != nullptr)
    {
        const Objects::Path& path = *level->Path();
        // This writes through to the index held by CharacterPlayer, so the revived player starts
        // from the point chosen here.
        s_LastContolPointIndex = LastClearedControlPoint(path, s_LastContolPointIndex);
        // When no point is found, the start position and the identity rotation remain.
        if (const Objects::PathPoint* const point = path.GetPathPoint(s_LastContolPointIndex))
        {
            position = point->GetTransform().Position();
            rotation = point->GetTransform().Rotation();
        }
    }
    CharacterBase* const player =
        Engine::Instantiate(m_PlayerTemplates.CharacterPlayer, GetScene(),
                            Engine::Placement(position, rotation, LevelSpawner::Root()));
    // The template is typed as the base character, so Revive is reached only if the spawned object
    // really is a CharacterPlayer.
    if (auto* const revived = dynamic_cast<Characters::CharacterPlayer*>(player))
        revived->Revive();
}

void GameManager::LevelContinue()
{
    // The level must leave GameOver, or no later death could win or lose it.
    setExtraState(eExtraGameState::Playing);
    respawnPlayer();
    GameManagerBase::LevelContinue();
}

void GameManager::ResetGame()
{
    UI::CanvasFade* const fade = m_CanvasFade.Get();
    if (fade == nullptr)
    {
        startRestart();
        return;
    }
    // The fade may finish after this manager is gone, so the callback holds a Ref and checks it
    // instead of capturing the raw pointer.
    fade->Fade(1.0f,
               [self = Engine::Ref<GameManager>(this)]
               {
                   if (GameManager* const manager = self.Get())
                       manager->startRestart();
               });
}

void GameManager::startRestart()
{
    // A repeated request replaces a restart still waiting for its frame, so the reset runs once.
    // Any other routine on this component stops as well.
    StopAllRoutines();
    StartRoutine(restartRoutine());
}

Engine::Routine GameManager::restartRoutine()
{
    co_await Engine::NextFrame();
    if (TimeScaleManager* const timeScale = TimeScaleManager::Instance())
        timeScale->SetTimeScale(1.0f);
    // Running tweens are ended before the rebuild, so none carries over into the new level.
    Engine::Tweens().KillAll(false);
    setExtraState(eExtraGameState::Idle);
    // Set directly as well, so time runs normally even without a TimeScaleManager.
    Engine::Time::SetTimeScale(1.0f);
    if (GameConfig* const config = GameConfig::Instance())
        config->InitNewGame();
    // Comes last, so OnGameReset listeners find normal time, the Idle state and a configuration
    // set up for a new game. The callback here then sets Idle again, which raises no event.
    GameManagerBase::ResetGame();
}

} // namespace Lumo::Game::Managers
