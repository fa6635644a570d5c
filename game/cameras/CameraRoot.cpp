/*
 * Moves the camera rig: the root follows the player, the rotator below it holds the view angles
 * and the hand holds the camera's offset. Game events choose a pose from the camera configuration,
 * and startCameraAnimation blends rotator, hand and field of view toward it while follow moves the
 * root independently. m_FollowData.isWork switches the following, and m_Blend remembers the last
 * blend so that it can be restarted when the reduced-motion setting changes. A reset stops all of
 * this and puts back the default pose.
 */
#include "game/cameras/CameraRoot.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/StorageManager.h"
#include "framework/core/eExecutionOrderBase.h"
#include "game/cameras/CameraFOVSize.h"
#include "game/characters/CharacterPlayer.h"
#include "game/data/GameConfig.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelSpawner.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Game::Cameras
{

using Characters::CharacterPlayer;
using Managers::GameManager;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

namespace
{
// One axis of the follow: eased toward the target while within the bound, otherwise held just
// inside it, so the lag never exceeds i_MaxDelta.
float FollowAxis(const float i_Position, const float i_Target, const float i_MaxDelta, const float i_Damping,
                 const float i_DeltaTime)
{
    // Within the bound it covers a share of the gap: damping 5 at 0.02 s closes 10 percent, and
    // the cap of 1 prevents overshoot on a long frame. Beyond it the position jumps: at 0 with
    // target 5 and bound 2 it lands at 3 plus the inset, so the next frame can ease again.
    if (std::abs(i_Position - i_Target) <= i_MaxDelta)
        return i_Position + (i_Target - i_Position) * std::min(1.0f, i_Damping * i_DeltaTime);
    return i_Target > i_Position ? i_Target - i_MaxDelta + CameraRoot::k_DeltaInset
                                 : i_Target + i_MaxDelta - CameraRoot::k_DeltaInset;
}
} // namespace

void CameraRoot::FollowData::Clear()
{
    // Clearing leaves the following switched on; a caller that wants the rig to rest must switch
    // it off afterwards.
    isWork = true;
    playerPosition = false;
}

void CameraRoot::FollowData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("RotationLerp", RotationLerp);
    io_Reflector.Field("isWork", isWork);
    io_Reflector.Field("oldPlayerPosition", oldPlayerPosition);
    io_Reflector.Field("playerPosition", playerPosition);
    io_Reflector.Field("maxDeltaY", maxDeltaY);
    io_Reflector.Field("dampingY", dampingY);
    io_Reflector.Field("maxDeltaXZ", maxDeltaXZ);
    io_Reflector.Field("m_DampingXZ", m_DampingXZ);
}

int CameraRoot::ExecutionOrder() const
{
    return static_cast<int>(OrvaneSDKSlim::eExecutionOrderBase::CameraBehaviour);
}

glm::vec3 CameraRoot::HandPosition() const
{
    const Engine::Transform* const hand = m_Hand.Get();
    return hand != nullptr ? hand->LocalPosition() : glm::vec3(0.0f);
}

glm::vec3 CameraRoot::Rotation() const
{
    const Engine::Transform* const rotator = m_Rotator.Get();
    return rotator != nullptr ? rotator->LocalEulerAngles() : glm::vec3(0.0f);
}

Data::CameraData* CameraRoot::cameraData()
{
    Data::GameConfig* const config = Data::GameConfig::Instance();
    // Points into the shared configuration, so callers see its current values and must cope with
    // null.
    return config != nullptr ? &config->CameraData : nullptr;
}

Engine::Camera* CameraRoot::mainCamera() const
{
    return Engine::Camera::Main(GetScene(), m_MainCamera);
}

CharacterPlayer* CameraRoot::player()
{
    // The scene is searched only while the reference is null, which spares a search per frame.
    // Setting the reference to null forces a new search.
    if (m_CharacterPlayer.IsNull())
        m_CharacterPlayer = GetScene().FindObjectOfType<CharacterPlayer>();
    return m_CharacterPlayer.Get();
}

glm::vec3 CameraRoot::TargetFollowPosition()
{
    const CharacterPlayer* const followed = player();
    // Without a player the target is the root's own position, so following leaves the rig where it
    // is.
    return followed != nullptr ? followed->FollowPosition() : GetTransform().Position();
}

void CameraRoot::SetTransform(const TransformData& i_TransformData)
{
    // The root goes back to no rotation because the pose's angles belong to the rotator; follow
    // later turns the root toward the player's heading.
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (Engine::Transform* const rotator = m_Rotator.Get())
        rotator->SetLocalEulerAngles(i_TransformData.RootRotation);
    if (Engine::Transform* const hand = m_Hand.Get())
        hand->SetLocalPosition(i_TransformData.HandPosition);
}

// The poses' fields of view are designed for ordinary phones; a CameraFOVSize on the camera widens
// them for tall screens, so the rig goes through it when there is one.
float CameraRoot::designedFieldOfView(const Engine::Camera* i_Camera)
{
    if (i_Camera == nullptr)
        return k_DefaultFieldOfView;
    // With a sizer the camera's own value is already widened. Starting a blend from it would widen
    // it twice: 60 designed, read as 74.7, would be widened again.
    const auto* const sizer = i_Camera->GetComponent<CameraFOVSize>();
    return sizer != nullptr ? sizer->DesignedFieldOfView() : i_Camera->FieldOfView();
}

void CameraRoot::setFieldOfView(Engine::Camera* io_Camera, const float i_FieldOfView)
{
    if (io_Camera == nullptr)
        return;
    if (auto* const sizer = io_Camera->GetComponent<CameraFOVSize>())
        sizer->SetDesignedFieldOfView(i_FieldOfView);
    else
        io_Camera->SetFieldOfView(i_FieldOfView);
}

void CameraRoot::SetDefaultTransform()
{
    // Set before the configuration is checked, so the default field of view applies even without
    // one.
    setFieldOfView(mainCamera(), k_DefaultFieldOfView);
    Data::CameraData* const data = cameraData();
    if (data == nullptr)
        return;
    // The start pose is used only when it is switched on; otherwise the rig begins directly in the
    // game pose.
    SetTransform(data->StartCamera.IsWork ? data->StartCamera.TransformDatas.TransformData()
                                          : data->GameTransform().TransformDatas.TransformData());
}

void CameraRoot::startCameraAnimation(const Data::CameraData::CameraAnimationData& i_Data,
                                      const bool i_WithDelay)
{
    Engine::Transform* const rotator = m_Rotator.Get();
    Engine::Transform* const hand = m_Hand.Get();
    Engine::TweenManager& tweens = Engine::Tweens();
    // The old tweens go first, or two blends would write to the same transforms. Stopping the
    // hand's also stops the running field-of-view blend.
    if (rotator != nullptr)
        tweens.KillTarget(rotator->Handle());
    if (hand != nullptr)
        tweens.KillTarget(hand->Handle());
    // Kept as a copy for reducedMotionChangedCallback, which needs the original time and ease,
    // before the changes made below.
    m_Blend = i_Data;

    float time = i_Data.Time;
    Engine::Ease ease = i_Data.Ease;
    if (const Data::CameraData* const data = cameraData(); data != nullptr && m_IsReducedMotion)
    {
        // Reduced motion can only lengthen a blend: 1 s with a multiplier of 1.5 takes 1.5 s,
        // while a multiplier of 0.5 leaves it at 1 s.
        time *= std::max(1.0f, data->ReducedMotion.TimeMultiplier);
        ease = data->ReducedMotion.Ease;
    }
    const float delay = i_WithDelay ? i_Data.Delay : 0.0f;
    const TransformData& pose = m_Blend->TransformDatas.TransformData();
    // The shortest path matters where angles wrap: from 350 to 10 degrees the rotator turns 20
    // degrees forward, not 340 back.
    if (rotator != nullptr)
        Engine::TweenLocalEulerAngles(*rotator, pose.RootRotation, time, Engine::EulerPath::Shortest)
            .SetEase(ease)
            .SetDelay(delay);
    if (hand == nullptr)
        return;
    Engine::TweenLocalPosition(*hand, pose.HandPosition, time).SetEase(ease).SetDelay(delay);
    // The field of view belongs to the hand's tweens, so stopping the hand's stops it too.
    Engine::Camera* const camera = mainCamera();
    if (camera == nullptr)
        return;
    // The callbacks hold a reference instead of a bare pointer, and both helpers accept null, so
    // the blend copes with a camera that is gone.
    const Engine::Ref<Engine::Camera> target(camera);
    tweens
        .To([target] { return designedFieldOfView(target.Get()); },
            [target](const float i_FieldOfView) { setFieldOfView(target.Get(), i_FieldOfView); }, i_Data.FOV,
            time)
        .SetTarget(*hand)
        .SetEase(ease)
        .SetDelay(delay);
}

bool CameraRoot::isBlending() const
{
    const Engine::TweenManager& tweens = Engine::Tweens();
    const Engine::Transform* const rotator = m_Rotator.Get();
    const Engine::Transform* const hand = m_Hand.Get();
    // The field of view needs no test of its own, since its tween is registered on the hand.
    return (rotator != nullptr && tweens.IsTweening(rotator->Handle())) ||
           (hand != nullptr && tweens.IsTweening(hand->Handle()));
}

void CameraRoot::reducedMotionChangedCallback(const bool i_IsReducedMotion)
{
    m_IsReducedMotion = i_IsReducedMotion;
    // With no blend running, the new setting is only remembered and takes effect at the next one.
    if (!m_Blend || !isBlending())
        return;
    // A copy, because startCameraAnimation assigns m_Blend while still reading its argument.
    const Data::CameraData::CameraAnimationData running = *m_Blend;
    // Restarts from the current pose with the full time and without the delay, so the change shows
    // at once.
    startCameraAnimation(running, false);
}

void CameraRoot::follow()
{
    const glm::vec3 target = TargetFollowPosition();
    Engine::Transform& root = GetTransform();
    const glm::vec3 position = root.Position();
    const float deltaTime = Engine::Time::DeltaTime();
    const FollowData& data = m_FollowData;
    const glm::vec3 next(FollowAxis(position.x, target.x, data.maxDeltaXZ, data.DampingXZ(), deltaTime),
                         FollowAxis(position.y, target.y, data.maxDeltaY, data.dampingY, deltaTime),
                         FollowAxis(position.z, target.z, data.maxDeltaXZ, data.DampingXZ(), deltaTime));
    root.SetPosition(next);
    // With playerPosition set, x and z sit exactly on the target and only the height is still
    // eased.
    if (data.playerPosition)
        root.SetPosition(glm::vec3(target.x, next.y, target.z));
    // TargetFollowPosition has just refreshed this reference through player(). The turn uses the
    // same capped share: RotationLerp 5 at 0.02 s covers a tenth of the remaining angle.
    if (const CharacterPlayer* const followed = m_CharacterPlayer.Get())
        root.SetRotation(Engine::Math::Slerp(root.Rotation(), followed->GetTransform().Rotation(),
                                             std::min(1.0f, data.RotationLerp * deltaTime)));
}

void CameraRoot::LateUpdate()
{
    if (m_FollowData.isWork)
        follow();
}

void CameraRoot::initCompletedCallback()
{
    m_FollowData.isWork = true;
    // Places the rig on the player at once, so a new level does not begin with the camera catching
    // up.
    GetTransform().SetPosition(TargetFollowPosition());
}

void CameraRoot::levelStartedCallback()
{
    m_FollowData.isWork = true;
    if (Data::CameraData* const data = cameraData())
        startCameraAnimation(data->GameTransform());
}

void CameraRoot::levelCompletedCallback()
{
    // After a win the root stays where it is, and only rotator, hand and field of view move to the
    // win pose.
    m_FollowData.isWork = false;
    if (Data::CameraData* const data = cameraData())
        startCameraAnimation(data->WinCamera);
}

void CameraRoot::levelFailedCallback()
{
    // The rig keeps following: a dead player's follow point is his falling body.
    m_FollowData.isWork = true;
    if (Data::CameraData* const data = cameraData())
        startCameraAnimation(data->FailCamera);
}

void CameraRoot::levelContinueCallback()
{
    m_FollowData.isWork = true;
    // Dropping the cached player makes the next follow search the scene again, in case the
    // continued level has a different one.
    m_CharacterPlayer = nullptr;
    if (Data::CameraData* const data = cameraData())
        startCameraAnimation(data->GameTransform());
}

void CameraRoot::gameResetCallback()
{
    m_FollowData.Clear();
    // Must come after Clear, which switches the following on; the rig then rests until a level is
    // initialised or started.
    m_FollowData.isWork = false;
    StopAllRoutines();
    Engine::TweenManager& tweens = Engine::Tweens();
    tweens.KillTarget(GetTransform().Handle());
    if (const Engine::Transform* const rotator = m_Rotator.Get())
        tweens.KillTarget(rotator->Handle());
    if (const Engine::Transform* const hand = m_Hand.Get())
        tweens.KillTarget(hand->Handle());
    // Without a remembered blend, a later change of the motion setting cannot bring back the one
    // stopped here.
    m_Blend.reset();
    // Comes after the tweens are stopped, as they would otherwise move the rig out of the default
    // pose again.
    SetDefaultTransform();
}

void CameraRoot::Awake()
{
    // Subscribed here, ahead of the other events in Start. The reset in Start leaves the root's
    // position alone, so a placement made before it survives.
    Managers::LevelSpawner::InitCompletedListeners.Add(this, &CameraRoot::initCompletedCallback);
}

void CameraRoot::Start()
{
    // Reads the current choice first, as the event reports only later changes.
    m_IsReducedMotion = OrvaneSDKSlim::StorageManagerBase::IsReducedMotionChosen();
    OrvaneSDKSlim::StorageManagerBase::OnReducedMotionChanged.Add(this,
                                                                  &CameraRoot::reducedMotionChangedCallback);
    GameManagerBase::OnLevelStarted.Add(this, &CameraRoot::levelStartedCallback);
    GameManager::PreLevelCompletedListeners.Add(this, &CameraRoot::levelCompletedCallback);
    // Both kinds of failure lead to the same callback; if both are raised, the second restarts the
    // fail blend from the pose reached.
    GameManager::PreLevelFailedNoContinueListeners.Add(this, &CameraRoot::levelFailedCallback);
    GameManagerBase::OnLevelFailed.Add(this, &CameraRoot::levelFailedCallback);
    GameManagerBase::OnLevelContinue.Add(this, &CameraRoot::levelContinueCallback);
    GameManagerBase::OnGameReset.Add(this, &CameraRoot::gameResetCallback);
    // Brings the rig to its default pose through the same path as a game reset, so both begin from
    // the same state.
    gameResetCallback();
}

void CameraRoot::OnDestroy()
{
    // The events are static and outlast the rig, so each subscription from Awake and Start needs
    // its removal here; one left behind would call a destroyed object.
    OrvaneSDKSlim::StorageManagerBase::OnReducedMotionChanged.RemoveAll(this);
    Managers::LevelSpawner::InitCompletedListeners.RemoveAll(this);
    GameManagerBase::OnLevelStarted.RemoveAll(this);
    GameManager::PreLevelCompletedListeners.RemoveAll(this);
    GameManager::PreLevelFailedNoContinueListeners.RemoveAll(this);
    GameManagerBase::OnLevelFailed.RemoveAll(this);
    GameManagerBase::OnLevelContinue.RemoveAll(this);
    GameManagerBase::OnGameReset.RemoveAll(this);
}

void CameraRoot::Reflect(Engine::Reflector& io_Reflector)
{
    // The blend, the motion setting and the main camera reference are run-time state and are not
    // listed.
    io_Reflector.Field("m_Rotator", m_Rotator);
    io_Reflector.Field("m_Hand", m_Hand);
    io_Reflector.Field("m_FollowData", m_FollowData);
    io_Reflector.Field("m_CharacterPlayer", m_CharacterPlayer);
}

} // namespace Lumo::Game::Cameras
