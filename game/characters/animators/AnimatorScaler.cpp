/*
 * Puts the local scale at From on a reset and tweens it to To on a start; From is not passed to
 * the tween.
 */
#include "game/characters/animators/AnimatorScaler.h"

#include "engine/assets/Reflector.h"
#include "engine/tween/TransformTweens.h"

namespace OrvaneSDKSlim
{

void AnimatorScaler::ResetValues()
{
    AnimatorBase::ResetValues();
    GetTransform().SetLocalScale(From);
}

void AnimatorScaler::StartAnimation()
{
    // Has to precede Configure, which stores the new tween where the base drops the old one.
    AnimatorBase::StartAnimation();
    Configure(Lumo::Engine::TweenLocalScale(GetTransform(), To, Duration));
}

void AnimatorScaler::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    AnimatorBase::Reflect(io_Reflector);
    io_Reflector.Field("From", From);
    io_Reflector.Field("To", To);
}

} // namespace OrvaneSDKSlim
