#pragma once
// The game half of the game manager. On top of the framework's state machine it keeps a finer
// state that decides, from the deaths of characters and targets, when the running level is won or
// lost; it re-spawns the player at the last cleared control point on a continue, and restarts the
// game behind the screen cover: the cover closes, one frame later the level is rebuilt, and the
// cover opens again on the game reset.
// Reached as GameManager::Instance() or Managers::Instance()->GameManager.

#include "engine/assets/EnumNames.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterPlayer.h"
#include "game/objects/TargetBase.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{
class Path;
}

namespace Lumo::Game::UI
{
class CanvasFade;
}

namespace Lumo::Game::Managers
{

class LevelObject;

class GameManager : public OrvaneSDKSlim::GameManagerV1::GameManagerBase
{
public:
    enum class eExtraGameState
    {
        Idle = 0,
        Playing = 1,
        GameOver = 2, // values from 2 on end the level
        Finished = 3
    };

    struct TemplatesData
    {
        // The player character spawned on a continue.
        Engine::TemplateRef<Characters::CharacterBase> CharacterPlayer;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // (from, to) after every change of the extra state: what the headless trace watches.
    static inline Engine::Event<eExtraGameState, eExtraGameState> ExtraGameStateChangedListeners;

    // The player's start position and the last control point it left: the run keeps them, a
    // continue rewrites the control point before the revived run starts from it.
    static inline glm::vec3& s_SpawnPosition = Characters::CharacterPlayer::s_SpawnPosition;
    static inline std::int32_t& s_LastContolPointIndex = Characters::CharacterPlayer::s_LastContolPointIndex;

    static GameManager* Instance();

    eExtraGameState ExtraGameState() const { return m_ExtraGameState; }
    // Whether the level is still open (neither won nor lost).
    bool IsLevelOpen() const;

    // The level is lost with no continue; nothing changes once the level has ended.
    void SetExtraStateFail();
    // The level is won; nothing changes once the level has ended.
    void SetExtraStateFinished();

    // Walking the points from 0 up to and including the last control point left: the last control
    // point whose enemies and targets are all dead, stopping at the first one with a live one;
    // -1 for none.
    static std::int32_t LastClearedControlPoint(const Objects::Path& i_Path, std::int32_t i_LastControlPoint);

    void LevelContinue() override;
    void LevelFailed() override;
    // The restart every button uses: once the screen cover has closed (at once without a cover),
    // one frame later time, tweens and configuration are reset and the base reset raises
    // OnGameReset and OnLevelLoaded.
    void ResetGame() override;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnAwakeEvent() override;
    void Start() override;
    void OnDestroy() override;

private:
    void setExtraState(eExtraGameState i_State);
    // The current level's highest reached level becomes current + 1; the current level stays.
    static void highLevelBump();
    static void timeScaleToNormal();
    static LevelObject* levelObject();

    void levelCompletedCallback();
    void levelStartedCallback();
    void gameResetCallback();
    void targetDieCallback(Objects::TargetBase& i_Target,
                           const Objects::TargetBase::DamageData& i_DamageData);
    void characterDieCallback(Characters::CharacterBase& i_Victim,
                              const Characters::CharacterBase::DamageData& i_DamageData);
    // Spawns the player at the last cleared control point (or its start) under the level root.
    void respawnPlayer();
    void startRestart();
    Engine::Routine restartRoutine();

    Engine::Ref<UI::CanvasFade> m_CanvasFade; // may be empty
    TemplatesData m_PlayerTemplates;
    eExtraGameState m_ExtraGameState = eExtraGameState::Idle;
};
LUMO_ENUM_NAMES(GameManager::eExtraGameState, Idle, Playing, GameOver, Finished)

} // namespace Lumo::Game::Managers
