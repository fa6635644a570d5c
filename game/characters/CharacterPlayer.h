#pragma once
// The player's character: it waits in its opening pose, runs the level path leg by leg without a
// stop once the level starts, hands the run to a trick at trick volumes, turns round in victory
// and fires both pistols while a finger is down (or, with fire by toggling chosen, from one tap to
// the next). A revive swaps in a fresh instance, so the run's progress lives in static fields that
// outlive the instance they were written by.

#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterDoubleGun.h"
#include "game/characters/KickData.h"
#include "game/characters/TrickPerformer.h"
#include "game/input/FireTouchRule.h"
#include "game/objects/TargetBase.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Game::Objects
{
class Path;
class TrickTrigger;
} // namespace Lumo::Game::Objects

namespace Lumo::Game::UI
{
class Crosshair;
}

namespace Lumo::Game::Managers
{
class GameManager;
}

namespace Lumo::Game::Characters
{

class RunTrickSettings;

class CharacterPlayer : public CharacterDoubleGun, public TrickPerformer
{
public:
    enum class eState
    {
        Welcome = 0, // the opening pose before the level starts
        Idle = 1,    // standing at the last path point
        Run = 2,
        Trick = 3,
        Victory = 4
    };

    // The opening pose: the skin's yaw and the head that looks at a scene target meanwhile.
    struct StartPoseData
    {
        float Rotation = -35.0f; // degrees
        Engine::Ref<AimController> HeadAim;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    using StateUpdatedListener = Engine::Event<CharacterPlayer&, eState, eState>;
    using ClearCurrentZoneListener = Engine::Event<CharacterPlayer&>;
    // (player, new state, old state) on every assignment of the state, changed or not.
    static inline StateUpdatedListener StateUpdatedListeners;
    // The player moves on from a point whose enemies and targets are all dead.
    static inline ClearCurrentZoneListener ClearCurrentZoneListeners;

    static constexpr float k_AimPositionY = 0.9f;
    static constexpr float k_AimDistance = 10.0f;
    // The first volley of a touch waits this long, so a short tap fires nothing.
    static constexpr float k_FirstShotDelay = 0.15f;
    static constexpr float k_ReviveDelay = 0.1f;

    static glm::vec3 SpawnPosition() { return s_SpawnPosition; }
    static std::int32_t LastContolPointIndex() { return s_LastContolPointIndex; }
    static std::int32_t PathPointIndex() { return s_PathPointIndex; }

    eState State() const { return m_State; }
    // The level's path, taken from the current level object on first use and kept.
    Objects::Path* Path();
    glm::vec3 FollowPosition() const;
    float DragHandAngle() const { return m_DragHandAngle; }
    const KickData& GetKickData() const { return m_KickData; }

    eTypeCharacter TypeCharacter() const override { return eTypeCharacter::Player; }
    bool IsMainPlayer() const override { return true; }
    float DelayToAttack() const override;
    float BulletVelocity() const override;
    // Seconds from the level start to the first run.
    static float DelayToFirstStartRun();

    // The game manager calls it on the instance it spawned for a continue.
    void Revive();
    void StartTrick(Objects::TrickTrigger& i_TrickTrigger) override;
    void stopTrick();
    // Dresses the player in the worn skin and its pistols in the worn gun skin.
    void UpdateSkin();
    using CharacterDoubleGun::UpdateSkin;
    void StartFire() override;
    void StopFire() override;
    void AnimationEvent(std::string_view i_NameEvent) override;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void skinUpdatedFinish() override;
    void killed(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData) override;
    void levelStartedCallback() override;
    void levelCompletedCallback() override;
    void levelFailedCallback() override;

    // The worn skin changed: only a player still before its level re-dresses.
    void skinsPlayerUpdatedCallback();
    void tapDownCallback(glm::vec2 i_MouseScreenPosition);
    void tapUpCallback();
    void fireToggleChangedCallback(bool i_IsToggle);
    void dragCallback(glm::vec2 i_Drag, glm::vec2 i_MouseScreenPosition);
    void characterDieCallback(CharacterBase& i_Victim, const DamageData& i_DamageData);
    void targetDieCallback(Objects::TargetBase& i_Target,
                           const Objects::TargetBase::DamageData& i_DamageData);

    void runToNextControlPoint(float i_DelayToStart);

    float m_RotationVelocity = 500.0f; // degrees per second
    StartPoseData m_StartPoseData;
    KickData m_KickData;
    Engine::Ref<Objects::Path> m_Path;

private:
    // Run progress, shared by the instance that dies and the one a continue spawns.
    static inline std::int32_t s_PathPointIndex = -1;
    static inline std::int32_t s_LastContolPointIndex = -1;
    static inline glm::vec3 s_SpawnPosition{0.0f};
    // The continue rewrites the control point the revived run starts from.
    friend class Managers::GameManager;

    void setState(eState i_State);
    void arrival();
    void turnTo(glm::vec3 i_FlatDirection, float i_LegTime);
    // The advance rule: an idle player moves on once the point it stands at is clear.
    void advanceIfZoneCleared();
    void placeAimTargets();
    void calcDragHandAngleByMousePosition(glm::vec2 i_MouseScreenPosition);
    void setAimDir(float i_AimDir);
    void showSkinView(bool i_FirstPerson);
    bool isCrosshairInput() const;
    UI::FireTouchRule::Situation fireSituation() const;
    void applyFireAction(UI::FireTouchRule::eFireAction i_Action);
    // Level end: a toggled fire stops (a held one stops when its finger lifts).
    void stopToggledFire();

    eState m_State = eState::Welcome;
    float m_DragHandAngle = 0.0f;
    UI::FireTouchRule m_FireTouch;
    std::int64_t m_LevelStartFrame = -1; // the frame the level started in; its own touch fires nothing
    Engine::Ref<UI::Crosshair> m_Crosshair;
    RunTrickSettings* m_RunTrickSettings = nullptr; // a configuration asset, owned by the asset store
    Engine::Sequence m_MoveTweens;
    Engine::Tween m_RotationTween;
    Engine::Tween m_SkinParentTween;
    Engine::Tween m_FirstPersonCall;
};
LUMO_ENUM_NAMES(CharacterPlayer::eState, Welcome, Idle, Run, Trick, Victory)

} // namespace Lumo::Game::Characters
