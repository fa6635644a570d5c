/*
 * Moves the player along the level's path and turns touches into aimed fire. Each leg is one tween
 * sequence built by runToNextControlPoint, whose last step calls arrival; tricks, victory and a
 * revive all kill that sequence before they take over. Progress lives in the static indices
 * s_PathPointIndex and s_LastContolPointIndex, which levelStartedCallback resets. Touches pass
 * through m_FireTouch, whose answer applyFireAction turns into StartFire or StopFire; drags update
 * m_DragHandAngle, and LateUpdate places the aim targets from it or from the crosshair while the
 * attack is on.
 */
#include "game/characters/CharacterPlayer.h"

#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/GameState.h"
#include "framework/core/Prefs.h"
#include "framework/core/StorageManager.h"
#include "game/characters/AimController.h"
#include "game/characters/DragHandAim.h"
#include "game/characters/Ragdoll.h"
#include "game/characters/RunTrickSettings.h"
#include "game/characters/SkinBase.h"
#include "game/characters/SkinSimple.h"
#include "game/characters/animators/GameConstants.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "game/input/ButtonInputBase.h"
#include "game/input/ButtonInputDrag.h"
#include "game/managers/LevelObject.h"
#include "game/managers/LevelSpawner.h"
#include "game/managers/TimeScaleManager.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/objects/TargetBase.h"
#include "game/objects/TrickTrigger.h"
#include "game/objects/WeaponBase.h"
#include "game/ui/Crosshair.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Lumo::Game::Characters
{

using OrvaneSDKSlim::GameConstants;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using Parameters = GameConstants::eAnimatorShooterParameters;

namespace
{
constexpr float k_HeadAimFadeOutTime = 0.2f;
constexpr float k_SkinParentTurnTime = 0.2f;
constexpr float k_AimFadeTime = 0.2f;
constexpr float k_IdleTurnTime = 0.15f;
constexpr float k_VictoryTurnTime = 0.25f;
constexpr float k_VictoryTurnDegrees = 180.0f;
constexpr int k_FinishAnimations = 5;
// A turn never outlasts its leg: it ends this long before the arrival.
constexpr float k_TurnLeadTime = 0.05f;

// Falls back to a default-built record while there is no config, so callers can read the result
// without a null test.
const Data::CharacterPlayerData& playerData()
{
    static const Data::CharacterPlayerData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->CharactersData.CharacterPlayer : s_Defaults;
}

const Data::InputData& inputData()
{
    static const Data::InputData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->InputData : s_Defaults;
}

// The skin catalogue's worn skin when a skin model has it, else the first model's skin; empty
// without one.
std::string wornSkinName()
{
    const Data::GameConfigDev* const dev = Data::GameConfigDev::Instance();
    if (dev == nullptr)
        return {};
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    // Without a config the saved name is read straight from the preferences, under the same key
    // that OnEnable listens to.
    const std::string worn = config != nullptr
                                 ? config->SkinsData.PlayerName()
                                 : OrvaneSDKSlim::Prefs::GetString(Data::SkinsPlayerData::SkinNameKey);
    if (!worn.empty() && dev->SkinsCharacterDev.IsHaveSkin(worn))
        return worn;
    const std::vector<std::string> names = dev->SkinsCharacterDev.SkinNames();
    return names.empty() ? std::string{} : names.front();
}

glm::quat yawRotation(const float i_Degrees)
{
    return Engine::Math::AngleAxis(i_Degrees, glm::vec3(0.0f, 1.0f, 0.0f));
}
} // namespace

void CharacterPlayer::StartPoseData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Rotation", Rotation);
    io_Reflector.Field("HeadAim", HeadAim);
}

void CharacterPlayer::Reflect(Engine::Reflector& io_Reflector)
{
    CharacterDoubleGun::Reflect(io_Reflector);
    io_Reflector.Field("m_RotationVelocity", m_RotationVelocity);
    io_Reflector.Field("m_StartPoseData", m_StartPoseData);
    io_Reflector.Field("m_KickData", m_KickData);
}

// Turns shots per minute into seconds between shots: a rate of 300 gives 60 / 300 = 0.2.
float CharacterPlayer::DelayToAttack() const
{
    const std::int32_t rate = playerData().m_FireRate;
    // A rate of zero or less would divide by zero; it fires as slowly as the base character.
    return rate > 0 ? 60.0f / static_cast<float>(rate) : CharacterDoubleGun::DelayToAttack();
}

float CharacterPlayer::BulletVelocity() const
{
    return playerData().BulletVelocity;
}

float CharacterPlayer::DelayToFirstStartRun()
{
    return playerData().m_DelayToFirstRunData.Delay();
}

Objects::Path* CharacterPlayer::Path()
{
    // Looked up on demand and kept. While there is no spawner or no level the reference stays null
    // and the next call tries again, so callers must accept a null path.
    if (m_Path.IsNull() && !Managers::LevelSpawner::IsInstanceNull())
        if (Managers::LevelObject* const level = Managers::LevelSpawner::Instance()->LevelObject())
            m_Path = level->Path();
    return m_Path.Get();
}

glm::vec3 CharacterPlayer::FollowPosition() const
{
    const glm::vec3 position = GetTransform().Position();
    // A dead player's body flies off as a ragdoll: the camera follows the body over the ground, so
    // the fail view keeps him in frame.
    if (!IsDie())
        return position;
    const SkinBase* const skin = Skin();
    const Ragdoll* const ragdoll = skin != nullptr ? skin->Ragdoll() : nullptr;
    const Engine::Rigidbody* const body = ragdoll != nullptr ? ragdoll->MainBody() : nullptr;
    if (body == nullptr || !body->GetGameObject().ActiveInHierarchy())
        return position;
    const glm::vec3 fallen = body->GetTransform().Position();
    // Only the ground position comes from the body; the height stays the character's own, so a
    // body that bounces or drops does not move the view up and down.
    return glm::vec3(fallen.x, position.y, fallen.z);
}

void CharacterPlayer::setState(const eState i_State)
{
    const eState old = m_State;
    // Written before the listeners run, so one that reads the player already sees the new state.
    // They are called even when nothing changes: two legs in a row report Run to Run.
    m_State = i_State;
    StateUpdatedListeners(*this, i_State, old);
}

void CharacterPlayer::Start()
{
    AimController* const head = m_StartPoseData.HeadAim.Get();
    if (head != nullptr && Skin() != nullptr)
        head->SetBones(Skin()->GetAimHead());
    // Only the Welcome state uses the head aim and, further down, the turned skin parent;
    // levelStartedCallback undoes both. In any other state the aims are switched off with a zero
    // fade, so no blend is seen at the start.
    if (m_State != eState::Welcome)
    {
        if (AimController* const right = m_AimRight.Get())
            right->Disable(0.0f);
        if (head != nullptr)
            head->Disable(0.0f);
    }
    else if (head != nullptr)
        head->Enable(AimController::k_DefaultFadeTime);
    s_SpawnPosition = GetTransform().Position();
    CharacterDoubleGun::Start();
    if (m_State == eState::Welcome && m_SkinParent)
        m_SkinParent->SetLocalRotation(yawRotation(m_StartPoseData.Rotation));
    UpdateSkin();
    showSkinView(false);
}

void CharacterPlayer::OnEnable()
{
    CharacterDoubleGun::OnEnable();
    // The preferences may be written from anywhere, so a newly chosen skin or gun is noticed
    // through its key and needs no direct call to the player.
    OrvaneSDKSlim::Prefs::KeyWrittenListeners.Add(this,
                                                  [this](const std::string& i_Key, const Engine::PrefValue&)
                                                  {
                                                      if (i_Key == Data::SkinsPlayerData::SkinNameKey ||
                                                          i_Key == Data::SkinsGunData::GunNameKey)
                                                          skinsPlayerUpdatedCallback();
                                                  });
    UI::ButtonInputBase::TapDownListeners.Add(this, &CharacterPlayer::tapDownCallback);
    UI::ButtonInputBase::TapUpListeners.Add(this, &CharacterPlayer::tapUpCallback);
    UI::ButtonInputDrag::DragListeners.Add(this, &CharacterPlayer::dragCallback);
    OrvaneSDKSlim::StorageManagerBase::OnFireToggleChanged.Add(this,
                                                               &CharacterPlayer::fireToggleChangedCallback);
    Objects::TargetBase::DieListeners.Add(this, &CharacterPlayer::targetDieCallback);
    CharacterBase::DieListeners.Add(this, &CharacterPlayer::characterDieCallback);
}

void CharacterPlayer::OnDisable()
{
    CharacterDoubleGun::OnDisable();
    // The preference listener is a lambda, which cannot be named again for removal, so it goes by
    // its owner. Each listener added in OnEnable has its counterpart here; one left behind would
    // still be called on a disabled player.
    OrvaneSDKSlim::Prefs::KeyWrittenListeners.RemoveAll(this);
    UI::ButtonInputBase::TapDownListeners.Remove(this, &CharacterPlayer::tapDownCallback);
    UI::ButtonInputBase::TapUpListeners.Remove(this, &CharacterPlayer::tapUpCallback);
    UI::ButtonInputDrag::DragListeners.Remove(this, &CharacterPlayer::dragCallback);
    OrvaneSDKSlim::StorageManagerBase::OnFireToggleChanged.Remove(
        this, &CharacterPlayer::fireToggleChangedCallback);
    Objects::TargetBase::DieListeners.Remove(this, &CharacterPlayer::targetDieCallback);
    CharacterBase::DieListeners.Remove(this, &CharacterPlayer::characterDieCallback);
    m_MoveTweens.Kill();
    m_RotationTween.Kill();
}

void CharacterPlayer::skinsPlayerUpdatedCallback()
{
    const GameManagerBase* const manager = GameManagerBase::Instance();
    // Outside the idle game state the new choice is only left in the preferences, so the look does
    // not change in the middle of a level. Start reads the choice again when the next player is
    // set up.
    if (manager != nullptr && manager->GameState() == OrvaneSDKSlim::GameManagerV1::eGameState::Idle)
        UpdateSkin();
}

void CharacterPlayer::UpdateSkin()
{
    // Skin and gun are resolved separately: with no skin name the current skin stays on, yet the
    // guns can still change. Both hands get the same gun skin.
    const std::string name = wornSkinName();
    if (!name.empty())
        CharacterDoubleGun::UpdateSkin(name);
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    if (config == nullptr || config->SkinsData.SkinsGun.Count() == 0)
        return;
    const std::string gun = config->SkinsData.GunName();
    for (Objects::WeaponBase* const weapon : {WeaponRigth(), WeaponLeft()})
        if (weapon != nullptr)
            weapon->SetSkinName(gun);
}

void CharacterPlayer::showSkinView(const bool i_FirstPerson)
{
    // The two views exist only on SkinSimple; with another kind of skin, or none, the call does
    // nothing.
    SkinSimple* const skin = dynamic_cast<SkinSimple*>(Skin());
    if (skin == nullptr)
        return;
    if (i_FirstPerson)
        skin->ShowFirstPersonView();
    else
        skin->ShowThirdPersonView();
}

void CharacterPlayer::levelStartedCallback()
{
    if (AimController* const head = m_StartPoseData.HeadAim.Get())
        head->Disable(k_HeadAimFadeOutTime);
    if (m_SkinParent)
    {
        m_SkinParentTween.Kill();
        m_SkinParentTween =
            Engine::TweenLocalRotation(*m_SkinParent, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), k_SkinParentTurnTime)
                .SetEase(Engine::Ease::OutSine);
    }
    // Remembered for fireSituation, which refuses to start fire until a later frame. If the level
    // starts in frame 100, a touch in frame 100 fires nothing and one in frame 101 may.
    m_LevelStartFrame = Engine::Time::FrameCount();
    // Both must be reset before the run below, which raises the index first: from -1 it becomes 0,
    // the first point. With the control index also at -1, a revive before any control point was
    // left heads for point 0 again.
    s_PathPointIndex = -1;
    s_LastContolPointIndex = -1;
    runToNextControlPoint(DelayToFirstStartRun());
    m_FirstPersonCall.Kill();
    // Runs on the unscaled clock, so a changed time scale does not shift the switch of view. The
    // call holds a Ref and not a bare pointer, since the player may be gone when it comes due.
    m_FirstPersonCall = Engine::Tweens()
                            .DelayedCall(
                                DelayToFirstStartRun(),
                                [self = Engine::Ref<CharacterPlayer>(this)]
                                {
                                    if (CharacterPlayer* const player = self.Get())
                                        player->showSkinView(true);
                                },
                                Engine::TweenClock::Unscaled)
                            .SetTarget(*this);
}

void CharacterPlayer::runToNextControlPoint(const float i_DelayToStart)
{
    m_MoveTweens.Kill();
    Objects::Path* const path = Path();
    // On a path of 4 points the last index is 3: with the index at 3 there is no further leg, and
    // the state is left as it was.
    if (path == nullptr || s_PathPointIndex >= path->PathPointCount() - 1)
        return;
    // Tested before the index is raised, so this is the point being left, not the one ahead. A
    // control point therefore counts for Revive only once the player sets off from it. On the
    // first leg the index is -1, hence the null test.
    if (const Objects::PathPoint* const point = path->GetPathPoint(s_PathPointIndex);
        point != nullptr && point->IsControlPoint)
        s_LastContolPointIndex = s_PathPointIndex;
    ++s_PathPointIndex;
    setState(eState::Run);

    const Objects::PathPoint* const next = path->GetPathPoint(s_PathPointIndex);
    if (next == nullptr)
        return;
    const glm::vec3 target = next->GetTransform().Position();
    const glm::vec3 position = GetTransform().Position();
    // Covering 12 units at a velocity of 4 takes 3 seconds. The lower bound keeps a zero velocity
    // from dividing by zero; the leg then just takes very long.
    const float legTime = glm::distance(position, target) / std::max(playerData().Velocity, 1e-4f);
    // The height difference is left out so that the player turns only about the vertical axis and
    // does not tilt on a slope.
    const glm::vec3 flat(target.x - position.x, 0.0f, target.z - position.z);

    const Engine::Ref<CharacterPlayer> self(this);
    m_MoveTweens = Engine::Tweens().CreateSequence();
    // Callers that want to set off at once pass -1, which adds no interval.
    if (i_DelayToStart > 0.0f)
        m_MoveTweens.AppendInterval(i_DelayToStart);
    m_MoveTweens.AppendCallback(
        [self]
        {
            CharacterPlayer* const player = self.Get();
            if (player == nullptr)
                return;
            // The turn that arrival started may go on through the delay and ends only here.
            // turnTo, called next, starts its own tween without stopping the old one, and two
            // tweens would then fight over the same rotation.
            player->m_RotationTween.Kill();
            if (Engine::Animator* const animator = player->m_Animator())
                animator->SetBool(GameConstants::Name(Parameters::Run), true);
        });
    m_MoveTweens.AppendCallback(
        [self, flat, legTime]
        {
            if (CharacterPlayer* const player = self.Get())
                player->turnTo(flat, legTime);
        });
    // Linear easing keeps the speed constant, so legs that follow one another join without slowing
    // down at the points between them.
    m_MoveTweens.Append(Engine::TweenPosition(GetTransform(), target, legTime).SetEase(Engine::Ease::Linear));
    m_MoveTweens.AppendCallback(
        [self]
        {
            if (CharacterPlayer* const player = self.Get())
                player->arrival();
        });
    m_MoveTweens.SetTarget(*this);
}

void CharacterPlayer::turnTo(const glm::vec3 i_FlatDirection, const float i_LegTime)
{
    // Standing on the point already there is no direction to face.
    if (glm::length(i_FlatDirection) < 1e-5f)
        return;
    Engine::Transform& transform = GetTransform();
    const glm::quat target = Engine::Math::LookRotation(glm::normalize(i_FlatDirection));
    const float angle = Engine::Math::Angle(transform.Rotation(), target);
    const float byVelocity = m_RotationVelocity > 0.0f ? std::abs(angle / m_RotationVelocity) : 0.0f;
    // The turn takes its natural time unless the leg is shorter. An angle of 90 at a rotation
    // velocity of 180 takes 0.5 seconds; on a leg of 0.4 seconds it is cut to 0.35, and on one of
    // 0.04 the result is negative and the turn is immediate. A rotation velocity of zero also
    // gives an immediate turn.
    const float duration = std::min(byVelocity, i_LegTime - k_TurnLeadTime);
    if (duration <= 0.0f)
    {
        // A leg too short for a turn faces the new way at once.
        m_RotationTween.Kill();
        transform.SetRotation(target);
        return;
    }
    m_RotationTween = Engine::TweenRotation(transform, target, duration).SetEase(Engine::Ease::OutSine);
}

void CharacterPlayer::arrival()
{
    Objects::Path* const path = Path();
    if (path != nullptr && s_PathPointIndex < path->PathPointCount() - 1)
    {
        runToNextControlPoint(-1.0f);
        return;
    }
    if (Engine::Animator* const animator = m_Animator())
        animator->SetBool(GameConstants::Name(Parameters::Run), false);
    // If a trick or the victory has set another state, that state must not be overwritten with
    // Idle; the run animation is ended in either case.
    if (m_State != eState::Run)
        return;
    setState(eState::Idle);
    m_RotationTween.Kill();
    if (path == nullptr)
        return;
    // Once idle, the player takes over the rotation of the point itself, so the way a point is
    // turned in the level decides where he looks.
    if (const Objects::PathPoint* const point = path->GetPathPoint(s_PathPointIndex))
        m_RotationTween =
            Engine::TweenRotation(GetTransform(), point->GetTransform().Rotation(), k_IdleTurnTime)
                .SetEase(Engine::Ease::OutSine);
}

void CharacterPlayer::StartTrick(Objects::TrickTrigger& i_TrickTrigger)
{
    RunTrickSettings* const trick = i_TrickTrigger.GetRandomTrick();
    if (trick == nullptr)
        return;
    m_RunTrickSettings = trick;
    setState(eState::Trick);
    // Ends the current leg before the trick gets the transform; otherwise the leg's tween would
    // keep pulling the player toward its point, and its arrival would start another leg during the
    // trick.
    m_MoveTweens.Kill();
    const bool backControlPoint = i_TrickTrigger.BackControllPoint;
    trick->CreateTrick(
        i_TrickTrigger.FinishPosition().Position(), m_Animator(), GetTransform(),
        [self = Engine::Ref<CharacterPlayer>(this), backControlPoint]
        {
            CharacterPlayer* const player = self.Get();
            if (player == nullptr)
                return;
            // runToNextControlPoint raises the index again. If the trick broke off the leg to
            // point 4, stepping back gives 3 and the player heads for 4 once more; without the
            // step he skips it and heads for 5.
            if (backControlPoint)
                --s_PathPointIndex;
            player->runToNextControlPoint(-1.0f);
        },
        Velocity());
}

void CharacterPlayer::stopTrick()
{
    if (m_RunTrickSettings != nullptr)
        m_RunTrickSettings->StopTrick();
}

void CharacterPlayer::levelCompletedCallback()
{
    showSkinView(false);
    stopTrick();
    // Killing the leg here keeps arrival from being called later and starting another run during
    // the victory. The touch is forgotten before the fire stops, so a finger still on the screen
    // is no longer tracked.
    m_MoveTweens.Kill();
    m_FireTouch.Forget();
    StopFire();
    setState(eState::Victory);
    if (Engine::Animator* const animator = m_Animator())
    {
        // Set before the trigger, so that the finish transition already finds the chosen index.
        animator->SetInteger(GameConstants::Name(Parameters::FinishIndex),
                             Engine::Random::Range(0, k_FinishAnimations));
        animator->SetTrigger(GameConstants::Name(Parameters::Finish));
    }
    m_RotationTween.Kill();
    Engine::Transform& transform = GetTransform();
    // Multiplying from the left turns about the world's vertical axis, whatever the current
    // rotation: a player facing 30 degrees ends at 210. The victory pose therefore shows his front
    // to where his back was.
    m_RotationTween =
        Engine::TweenRotation(transform, yawRotation(k_VictoryTurnDegrees) * transform.Rotation(),
                              k_VictoryTurnTime)
            .SetEase(Engine::Ease::OutSine);
}

void CharacterPlayer::levelFailedCallback()
{
    showSkinView(false);
    stopToggledFire();
}

void CharacterPlayer::killed(const glm::vec3 i_HitPosition, const glm::vec3 i_Direction,
                             const DamageData& i_DamagerData)
{
    // Done before the common death, so that the time scale returns to normal and the aims fade out
    // even when he dies while shooting.
    StopFire();
    for (const Engine::Ref<Objects::WeaponBase>& weapon : {m_WaponLeft, m_WaponRigth})
        if (Objects::WeaponBase* const gun = weapon.Get())
            gun->StartRagdoll(i_HitPosition);
    // A trick moves the same transform and animator, so it is stopped before the common death
    // takes them over.
    stopTrick();
    CharacterDoubleGun::killed(i_HitPosition, i_Direction, i_DamagerData);
}

void CharacterPlayer::Revive()
{
    // The index is set to the control point last left, and the run then raises it. Killed on the
    // way to point 5 after leaving control point 2, the player goes back to 2 and runs to 3.
    // Leaving point 2 records it again, so a second revive on that leg resumes at the same place.
    s_PathPointIndex = s_LastContolPointIndex;
    runToNextControlPoint(k_ReviveDelay);
}

void CharacterPlayer::characterDieCallback(CharacterBase&, const DamageData&)
{
    advanceIfZoneCleared();
}

void CharacterPlayer::targetDieCallback(Objects::TargetBase&, const Objects::TargetBase::DamageData&)
{
    advanceIfZoneCleared();
}

void CharacterPlayer::advanceIfZoneCleared()
{
    if (m_State != eState::Idle)
        return;
    Objects::Path* const path = Path();
    if (path == nullptr || s_PathPointIndex < 0 || s_PathPointIndex + 1 >= path->PathPointCount())
        return;
    const Objects::PathPoint* const point = path->GetPathPoint(s_PathPointIndex);
    if (point == nullptr || point->IsHaveEnemiesLive())
        return;
    ClearCurrentZoneListeners(*this);
    runToNextControlPoint(-1.0f);
}

void CharacterPlayer::tapDownCallback(const glm::vec2 i_MouseScreenPosition)
{
    // Touches are timed on the unscaled clock because StartFire may slow the game down; scaled
    // time would make a tap last longer or shorter depending on the slow motion.
    applyFireAction(m_FireTouch.FingerDown(i_MouseScreenPosition, Engine::Time::UnscaledTime(),
                                           static_cast<float>(Engine::Screen::Width()), fireSituation()));
}

void CharacterPlayer::tapUpCallback()
{
    // The release event carries no position, so the pointer's current one is used.
    applyFireAction(m_FireTouch.FingerUp(Engine::Input().Pointer().Position, Engine::Time::UnscaledTime(),
                                         inputData().FireToggle, fireSituation()));
}

// Neither a held nor a toggled fire survives a change of mode: the finger that holds it would no
// longer stop it, or the tap that started it would have no next tap.
void CharacterPlayer::fireToggleChangedCallback(bool)
{
    m_FireTouch.Forget();
    if (IsFire())
        StopFire();
}

UI::FireTouchRule::Situation CharacterPlayer::fireSituation() const
{
    UI::FireTouchRule::Situation now;
    now.IsToggle = OrvaneSDKSlim::StorageManagerBase::IsFireToggleChosen();
    now.IsFiring = IsFire();
    const GameManagerBase* const manager = GameManagerBase::Instance();
    // Without a game manager, fire may start at any time. With one, the game must be playing and
    // the frame in which the level started must be over.
    now.MayStart =
        manager == nullptr || (manager->GameState() == OrvaneSDKSlim::GameManagerV1::eGameState::Playing &&
                               Engine::Time::FrameCount() > m_LevelStartFrame);
    return now;
}

void CharacterPlayer::applyFireAction(const UI::FireTouchRule::eFireAction i_Action)
{
    switch (i_Action)
    {
    case UI::FireTouchRule::eFireAction::Start:
        // A won level stays in the playing state while the victory plays; a touch then fires
        // nothing (the player has turned to face the camera: his aim would twist his arms back).
        if (m_State != eState::Victory)
            StartFire();
        break;
    case UI::FireTouchRule::eFireAction::Stop:
        StopFire();
        break;
    case UI::FireTouchRule::eFireAction::None:
        break;
    }
}

void CharacterPlayer::stopToggledFire()
{
    m_FireTouch.Forget();
    if (IsFire() && fireSituation().IsToggle)
        StopFire();
}

bool CharacterPlayer::isCrosshairInput() const
{
    return inputData().InputType() == Data::eInputType::Crosshair;
}

void CharacterPlayer::StartFire()
{
    CharacterDoubleGun::StartFire();
    // Set after the base call, so that whatever the base does with this counter cannot replace the
    // first shot's delay.
    m_AttackData.DelayToAttackNow = k_FirstShotDelay;
    const Data::SlowmoData& slowmo = playerData().Slowmo;
    if (Managers::TimeScaleManager* const timeScale = Managers::TimeScaleManager::Instance();
        slowmo.IsWork && timeScale != nullptr)
        timeScale->SetTimeScale(slowmo.Slow, slowmo.VelocityToSlow);
    for (const Engine::Ref<AimController>& aim : {m_AimLeft, m_AimRight})
        if (AimController* const controller = aim.Get())
            controller->Enable(k_AimFadeTime);
    // The body aims only with crosshair input. With drag input placeAimTargets gives targets to
    // the two hands alone, so a body switched on there would turn toward an old point.
    if (AimController* const body = m_AimBody.Get(); body != nullptr && isCrosshairInput())
        body->Enable(k_AimFadeTime);
    // Each burst starts from a centred angle. Pointer input then replaces it at once from where
    // the finger is, while drag input sends a zero drag through dragCallback, so the animator gets
    // the direction for the new angle before the finger moves.
    m_DragHandAngle = 0.0f;
    if (DragHandAim::InputByMousePosition(inputData()))
        calcDragHandAngleByMousePosition(Engine::Input().Pointer().Position);
    else
        dragCallback(glm::vec2(0.0f), glm::vec2(0.0f));
}

// Also called when nothing is being fired, as on death or victory. It sets the time scale back to
// 1 and fades out the three aims whatever the input type, so nothing is left on if the type
// changed during the burst.
void CharacterPlayer::StopFire()
{
    CharacterDoubleGun::StopFire();
    if (Managers::TimeScaleManager* const timeScale = Managers::TimeScaleManager::Instance())
        timeScale->SetTimeScale(1.0f, playerData().Slowmo.VelocityToNormal);
    for (const Engine::Ref<AimController>& aim : {m_AimLeft, m_AimRight, m_AimBody})
        if (AimController* const controller = aim.Get())
            controller->Disable(k_AimFadeTime);
}

void CharacterPlayer::dragCallback(const glm::vec2 i_Drag, const glm::vec2 i_MouseScreenPosition)
{
    const Data::InputData& input = inputData();
    if (DragHandAim::InputByMousePosition(input))
    {
        calcDragHandAngleByMousePosition(i_MouseScreenPosition);
        return;
    }
    // A drag is relative: the held angle goes in and the new one must be stored, or each drag
    // would start again from the same angle. Pointer input above is absolute and needs no history.
    const DragHandAim::Result result = DragHandAim::ByDrag(input.DragData, m_DragHandAngle, i_Drag);
    m_DragHandAngle = result.Angle;
    setAimDir(result.AimDir);
}

void CharacterPlayer::calcDragHandAngleByMousePosition(const glm::vec2 i_MouseScreenPosition)
{
    const float width = static_cast<float>(Engine::Screen::Width());
    if (width <= 0.0f)
        return;
    // The pointer is passed as a share of the screen width, so the aim does not depend on
    // resolution: x = 540 on a width of 1080 gives 0.5. When there is no result, the last angle
    // and direction stay.
    const std::optional<DragHandAim::Result> result =
        DragHandAim::ByPointer(inputData().DragData, i_MouseScreenPosition.x / width);
    if (!result)
        return;
    m_DragHandAngle = result->Angle;
    setAimDir(result->AimDir);
}

void CharacterPlayer::setAimDir(const float i_AimDir)
{
    if (Engine::Animator* const animator = m_Animator())
        animator->SetFloat(GameConstants::Name(Parameters::AimDir), i_AimDir);
}

void CharacterPlayer::placeAimTargets()
{
    if (isCrosshairInput())
    {
        // Held between frames (a scene-wide search costs more than the aim itself); looked up again
        // once the held crosshair is gone or switched off with its surface.
        const UI::Crosshair* const crosshair = GetScene().FindHeld(m_Crosshair);
        if (crosshair == nullptr)
            return;
        const glm::vec3 point = crosshair->GetHitPoint();
        for (const Engine::Ref<AimController>& aim : {m_AimBody, m_AimLeft, m_AimRight})
            if (AimController* const controller = aim.Get())
                controller->SetTargetPosition(point);
        return;
    }
    // The right hand takes x and the left hand y, so the drag type can spread the hands apart or
    // turn them together. The targets are rebuilt from the player's transform on each call, so the
    // aim turns with him while he runs.
    const glm::vec2 yaws = DragHandAim::HandYaws(inputData().DragData.DragType, m_DragHandAngle);
    if (AimController* const right = m_AimRight.Get())
        right->SetTargetPosition(DragHandAim::HandTarget(GetTransform(), yaws.x));
    if (AimController* const left = m_AimLeft.Get())
        left->SetTargetPosition(DragHandAim::HandTarget(GetTransform(), yaws.y));
}

void CharacterPlayer::LateUpdate()
{
    if (m_FireTouch.IsTouching())
        m_FireTouch.FingerMoved(Engine::Input().Pointer().Position);
    // Targets are placed before the base update, so that anything it does with the aims uses this
    // frame's point and not the last one. The head aim is separate: it is updated afterwards and
    // also runs when no fire is on.
    if (m_AttackData.IsWork)
        placeAimTargets();
    CharacterDoubleGun::LateUpdate();
    if (AimController* const head = m_StartPoseData.HeadAim.Get())
        head->UpdateAim();
}

void CharacterPlayer::skinUpdatedFinish()
{
    CharacterDoubleGun::skinUpdatedFinish();
    SkinBase* const skin = Skin();
    AimController* const head = m_StartPoseData.HeadAim.Get();
    if (skin == nullptr || head == nullptr)
        return;
    // The head aim outlives a skin change, but its bones and aim transform belong to the skin.
    // Without binding them again, it would go on working with the bones of the skin just taken
    // off.
    head->SetBones(skin->GetAimHead());
    if (Engine::AimIK* const solver = head->AimIK())
        solver->SetAimTransform(&skin->HeadAim());
}

void CharacterPlayer::AnimationEvent(const std::string_view i_NameEvent)
{
    CharacterDoubleGun::AnimationEvent(i_NameEvent);
    // The kick takes effect when the animation reports it, not when the move begins, so the hit
    // stays in step with the leg.
    if (i_NameEvent == GameConstants::Name(GameConstants::eAnimatorShooterEvents::KickCreated))
        m_KickData.KickCreated(*this);
}

} // namespace Lumo::Game::Characters
