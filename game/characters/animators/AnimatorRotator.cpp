/*
 * Puts the local Euler angles at From on a reset and tweens them to To on a start.
 */
#include "game/characters/animators/AnimatorRotator.h"

#include "engine/assets/Reflector.h"
#include "engine/tween/TransformTweens.h"

namespace OrvaneSDKSlim
{

void AnimatorRotator::ResetValues()
{
    AnimatorBase::ResetValues();
    GetTransform().SetLocalEulerAngles(From);
}

void AnimatorRotator::StartAnimation()
{
    AnimatorBase::StartAnimation();
    // The Full path matters for whole turns: by the shortest path, 0 to 360 would not move at all.
    Configure(
        Lumo::Engine::TweenLocalEulerAngles(GetTransform(), To, Duration, Lumo::Engine::EulerPath::Full));
}

void AnimatorRotator::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    AnimatorBase::Reflect(io_Reflector);
    io_Reflector.Field("From", From);
    io_Reflector.Field("To", To);
}

} // namespace OrvaneSDKSlim
