/*
 * Puts the local position at From on a reset and tweens it to To on a start; From is not passed to
 * the tween.
 */
#include "game/characters/animators/AnimatorMover.h"

#include "engine/assets/Reflector.h"
#include "engine/tween/TransformTweens.h"

namespace OrvaneSDKSlim
{

void AnimatorMover::ResetValues()
{
    AnimatorBase::ResetValues();
    GetTransform().SetLocalPosition(From);
}

void AnimatorMover::StartAnimation()
{
    // The base drops the previous tween first; called after Configure, it would drop the new one.
    AnimatorBase::StartAnimation();
    Configure(Lumo::Engine::TweenLocalPosition(GetTransform(), To, Duration));
}

void AnimatorMover::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    AnimatorBase::Reflect(io_Reflector);
    io_Reflector.Field("From", From);
    io_Reflector.Field("To", To);
}

} // namespace OrvaneSDKSlim
