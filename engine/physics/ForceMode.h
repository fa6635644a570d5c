#pragma once
// How a push given to a Rigidbody is read: a force or an acceleration acts over the next physics
// step; an impulse or a velocity change acts at once. The acceleration and velocity-change forms
// ignore the body's mass (and, for torques, its inertia).

namespace Lumo::Engine
{

enum class ForceMode
{
    Force,
    Acceleration,
    Impulse,
    VelocityChange
};

} // namespace Lumo::Engine
