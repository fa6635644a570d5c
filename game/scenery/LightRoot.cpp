/*
 * Ties the light's yaw to two game events: one snaps it to the start pose, the other tweens it
 * away from there. Both handlers first kill the tweens on the same transform handle, so two turns
 * never drive the light at once. The timing is read afresh at each level start.
 */
#include "game/scenery/LightRoot.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"

namespace Lumo::Game::Scenery
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void LightRoot::Start()
{
    // Sets the start pose directly, without waiting for a first reset event.
    gameResetCallback();
    GameManagerBase::OnGameReset.Add(this, &LightRoot::gameResetCallback);
    GameManagerBase::OnLevelStarted.Add(this, &LightRoot::levelStartedCallback);
}

void LightRoot::OnDestroy()
{
    // The events are static and can outlive this component, so both subscriptions made in Start
    // are withdrawn.
    GameManagerBase::OnGameReset.Remove(this, &LightRoot::gameResetCallback);
    GameManagerBase::OnLevelStarted.Remove(this, &LightRoot::levelStartedCallback);
}

void LightRoot::gameResetCallback()
{
    // A turn still running would go on writing the rotation after the snap.
    Engine::Tweens().KillTarget(GetTransform().Handle());
    GetTransform().SetLocalEulerAngles({0.0f, k_StartYaw, 0.0f});
}

void LightRoot::levelStartedCallback()
{
    Engine::Tweens().KillTarget(GetTransform().Handle());
    const TurnTiming timing = GameTransformTiming();
    // The turn is relative: from a yaw of 180, turning by -180 ends at 0.
    Engine::TweenRotateBy(GetTransform(), {0.0f, k_TurnDegrees, 0.0f}, timing.Time,
                          Engine::RotationSpace::World)
        .SetDelay(timing.Delay)
        .SetEase(timing.Ease);
}

LightRoot::TurnTiming LightRoot::GameTransformTiming()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    if (config == nullptr)
        return {};
    const auto& gameTransform = config->CameraData.GameTransform();
    return {gameTransform.Time, gameTransform.Delay, gameTransform.Ease};
}

} // namespace Lumo::Game::Scenery
