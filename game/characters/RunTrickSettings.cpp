/*
 * Moves a node to a landing point with a tween while the animator is held in its trick state.
 * CreateTrick sets the animator parameters, gets the travel time from Duration and starts either
 * the jump or the straight tween. Both share one completion step, which ends the trick state and
 * then tells the caller.
 */
#include "game/characters/RunTrickSettings.h"

#include "engine/anim/Animator.h"
#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/animators/GameConstants.h"

#include <glm/geometric.hpp>
#include <utility>

namespace Lumo::Game::Characters
{

using Parameters = OrvaneSDKSlim::GameConstants::eAnimatorShooterParameters;
using OrvaneSDKSlim::GameConstants;

float RunTrickSettings::Duration(const glm::vec3 i_From, const glm::vec3 i_EndPosition,
                                 const float i_VelocityDefault) const
{
    // A fixed time wins over both speeds, whatever the distance.
    if (Time > 0.0f)
        return Time;
    // With Time 0 and a distance of 10, a Velocity of 4 gives 2.5 seconds; a Velocity of -1 with a
    // default of 5 gives 2 seconds. The check on the next line also keeps a zero speed from
    // dividing.
    const float speed = Velocity > 0.0f ? Velocity : i_VelocityDefault;
    return speed > 0.0f ? glm::distance(i_From, i_EndPosition) / speed : 0.0f;
}

void RunTrickSettings::CreateTrick(const glm::vec3 i_EndPosition, Engine::Animator* const m_Animator,
                                   Engine::Transform& m_Transform, std::function<void()> i_Callback,
                                   const float i_VelocityDefault)
{
    if (m_Animator != nullptr)
    {
        // The index is set ahead of the trigger, so it is already in place when the trigger takes
        // effect.
        m_Animator->SetInteger(GameConstants::Name(Parameters::TrickIndex), Index);
        m_Animator->SetTrigger(GameConstants::Name(Parameters::Trick));
        m_Animator->SetBool(GameConstants::Name(Parameters::IsTrick), true);
    }
    const float duration = Duration(m_Transform.Position(), i_EndPosition, i_VelocityDefault);
    // Held as a reference and looked up again on landing, because the animator may be gone by
    // then.
    const Engine::Ref<Engine::Animator> animator = m_Animator;
    auto landed = [animator, callback = std::move(i_Callback)]
    {
        // The flag is cleared before the callback runs: a callback that starts another trick sets
        // it again, and clearing it afterwards would undo that.
        if (Engine::Animator* const live = animator.Get())
            live->SetBool(GameConstants::Name(Parameters::IsTrick), false);
        if (callback)
            callback();
    };
    if (TypeMove == eTypeMove::Jump)
    {
        m_JumpTween = Engine::TweenJump(m_Transform, i_EndPosition, JumpPower, 1, duration);
        m_JumpTween.SetEase(Ease).OnComplete(std::move(landed));
    }
    else
    {
        m_MoveTween = Engine::TweenPosition(m_Transform, i_EndPosition, duration);
        m_MoveTween.SetEase(Ease).OnComplete(std::move(landed));
    }
}

void RunTrickSettings::StopTrick()
{
    m_JumpTween.Kill();
    m_MoveTween.Kill();
}

void RunTrickSettings::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Index", Index);
    io_Reflector.Field("TypeMove", TypeMove);
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Velocity", Velocity);
    io_Reflector.Field("JumpPower", JumpPower);
    io_Reflector.Field("Ease", Ease);
}

} // namespace Lumo::Game::Characters
