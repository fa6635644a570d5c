#pragma once
// One run trick, a configuration asset (config/tricks/*.json) shared by every volume that plays it:
// the character jumps or dashes to a landing point while the animator plays the trick's animation.
// The running tweens are kept on the asset, so starting the trick again replaces them and
// StopTrick stops only the latest. A stopped trick does not complete: the animator's trick flag
// stays set and the completion call does not run, since tricks are only stopped when the run ends.

#include "engine/assets/EnumNames.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace Lumo::Engine
{
class Animator;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{

class RunTrickSettings
{
public:
    enum class eTypeMove
    {
        Run = 0, // straight to the landing point
        Jump = 1 // in an arc to it
    };

    std::string Name;
    std::int32_t Index = 0; // the animator's TrickIndex: which trick animation plays
    eTypeMove TypeMove = eTypeMove::Jump;
    float Time = 0.0f;      // a fixed duration when positive
    float Velocity = -1.0f; // else the travel speed, when positive
    float JumpPower = 0.0f; // height of the arc
    Engine::Ease Ease = Engine::Ease::Linear;
    Engine::Tween m_JumpTween;
    Engine::Tween m_MoveTween;

    // Seconds the trick takes from i_From: Time, else the distance over the trick's speed or, when
    // it has none, over i_VelocityDefault. No positive speed at all lands at once.
    float Duration(glm::vec3 i_From, glm::vec3 i_EndPosition, float i_VelocityDefault) const;
    // Starts the trick on the animator (may be null) and moves the node; i_Callback runs on landing.
    void CreateTrick(glm::vec3 i_EndPosition, Engine::Animator* m_Animator, Engine::Transform& m_Transform,
                     std::function<void()> i_Callback, float i_VelocityDefault);
    void StopTrick();

    void Reflect(Engine::Reflector& io_Reflector);
};
LUMO_ENUM_NAMES(RunTrickSettings::eTypeMove, Run, Jump)

} // namespace Lumo::Game::Characters
