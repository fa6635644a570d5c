#pragma once
// Tweens of a Transform: world and local position, a jump, world and local rotation, local Euler
// angles, relative turns, local scale and a scale punch. Each tween is tied to the transform: it
// stops once the transform has gone, and KillTarget(transform.Handle()) finds it.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Transform;

Tween TweenPosition(Transform& io_Transform, glm::vec3 i_To, float i_Duration,
                    TweenManager& io_Manager = Tweens());
Tween TweenLocalPosition(Transform& io_Transform, glm::vec3 i_To, float i_Duration,
                         TweenManager& io_Manager = Tweens());
// Travels to i_To in world space while rising i_Height above the straight path and landing again,
// i_Jumps times; the easing applies to the whole travel.
Tween TweenJump(Transform& io_Transform, glm::vec3 i_To, float i_Height, int i_Jumps, float i_Duration,
                TweenManager& io_Manager = Tweens());

// World and local rotation toward an orientation, the shortest way round.
Tween TweenRotation(Transform& io_Transform, glm::quat i_To, float i_Duration,
                    TweenManager& io_Manager = Tweens());
Tween TweenLocalRotation(Transform& io_Transform, glm::quat i_To, float i_Duration,
                         TweenManager& io_Manager = Tweens());
// Local Euler angles in degrees; relative mode adds them to the current angles.
Tween TweenLocalEulerAngles(Transform& io_Transform, glm::vec3 i_Degrees, float i_Duration,
                            EulerPath i_Path = EulerPath::Shortest, TweenManager& io_Manager = Tweens());
// Turns by Euler angles (degrees) on top of the current rotation, about the world or the local axes;
// a turn of 360 or more spins fully.
Tween TweenRotateBy(Transform& io_Transform, glm::vec3 i_Degrees, float i_Duration,
                    RotationSpace i_Space = RotationSpace::World, TweenManager& io_Manager = Tweens());

Tween TweenLocalScale(Transform& io_Transform, glm::vec3 i_To, float i_Duration,
                      TweenManager& io_Manager = Tweens());
Tween TweenLocalScale(Transform& io_Transform, float i_To, float i_Duration,
                      TweenManager& io_Manager = Tweens());
// Swings the scale by i_Punch and back to where it was, i_Vibrato times with a decaying amplitude.
// i_Elasticity (0..1) is how far the swings go past the start in the other direction.
Tween TweenPunchLocalScale(Transform& io_Transform, glm::vec3 i_Punch, float i_Duration, int i_Vibrato = 10,
                           float i_Elasticity = 1.0f, TweenManager& io_Manager = Tweens());

} // namespace Lumo::Engine
