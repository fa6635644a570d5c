#pragma once
// Small value types shared by tweens, sequences and their shortcuts.

#include <cstdint>

namespace Lumo::Engine
{

// What happens at the end of each loop.
enum class LoopMode : std::uint8_t
{
    Restart,    // jump back to the start and play again
    Yoyo,       // play backwards, then forwards again, ...
    Incremental // carry on from the end: each loop adds the change once more
};

// Which clock advances a tween: scaled game time (slow motion, pause at time scale 0) or real time.
enum class TweenClock : std::uint8_t
{
    Scaled,
    Unscaled
};

// What a tween drives; lets callers stop, say, only the scale tweens of a target.
enum class TweenProperty : std::uint8_t
{
    Value, // a custom getter and setter
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LocalScale,
    Color,
    Alpha,
    Call, // a delayed call
    Sequence
};

// How a tween of Euler angles turns.
enum class EulerPath : std::uint8_t
{
    Shortest, // the smallest rotation that reaches the target orientation
    Full      // each angle travels its full numeric distance, so 0 -> 720 spins twice
};

// The axes a relative rotation turns about.
enum class RotationSpace : std::uint8_t
{
    World,
    Local
};

} // namespace Lumo::Engine
