/*
 * Animates a Transform through tracks, which pair a property tag with a capture and an apply
 * function. A public function packs its end value and parameters into two vec4s and hands them,
 * with a static track, to the manager, which stores them in a TweenRecord. Capture takes the start
 * from the transform and must run before apply, which computes every new value from that stored
 * start and not from the current one. Progress arrives as an eased part plus a count of whole
 * increments.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Engine
{

namespace
{
Transform& Subject(const TweenRecord& i_Record)
{
    return *static_cast<Transform*>(i_Record.Subject);
}

// From 2 to 5 with one cycle and eased 0.5 gives 2 + 3 * 1.5 = 6.5, so a further cycle continues
// where the last one ended. Eased progress is not clamped, which lets an overshooting ease pass
// the end.
glm::vec3 Blend(const TweenRecord& i_Record, float i_Cycles, float i_Eased)
{
    return glm::vec3(i_Record.From + (i_Record.To - i_Record.From) * (i_Cycles + i_Eased));
}

// The vec4 holds x, y, z, w, while the glm::quat constructor takes w first; Unpack has to undo
// exactly this order.
glm::vec4 Pack(const glm::quat& i_Rotation)
{
    return {i_Rotation.x, i_Rotation.y, i_Rotation.z, i_Rotation.w};
}
glm::quat Unpack(const glm::vec4& i_Rotation)
{
    return {i_Rotation.w, i_Rotation.x, i_Rotation.y, i_Rotation.z};
}

// Vector tracks: start from the current value; relative ends are offsets from it.
template <glm::vec3 (Transform::*Get)() const> void CaptureVector(TweenRecord& io_Record)
{
    io_Record.From = glm::vec4((Subject(io_Record).*Get)(), 0.0f);
    // Makes the end absolute, so Blend needs no relative case. To changes in place, so capturing
    // the same record twice would shift the end twice.
    if (io_Record.Relative)
        io_Record.To += io_Record.From;
}

template <void (Transform::*Set)(glm::vec3)>
void ApplyVector(TweenRecord& io_Record, float i_Cycles, float i_Eased)
{
    (Subject(io_Record).*Set)(Blend(io_Record, i_Cycles, i_Eased));
}

void ApplyJump(TweenRecord& io_Record, float i_Cycles, float i_Eased)
{
    const float height = io_Record.Extra.x;
    const float jumps = io_Record.Extra.y;
    // Clamped, so an overshooting ease carries the path past the end without starting another hop.
    // With 3 jumps and eased 0.5 the phase is 1.5 and hop is 0.5, the top of the second hop, where
    // the factor 4 * 0.5 * 0.5 gives the full height; at eased 1 hop is 0 and the transform lands.
    const float phase = std::clamp(i_Eased, 0.0f, 1.0f) * jumps;
    const float hop = phase - std::floor(phase); // progress within the current hop
    glm::vec3 position = Blend(io_Record, i_Cycles, i_Eased);
    position.y += height * 4.0f * hop * (1.0f - hop);
    Subject(io_Record).SetPosition(position);
}

// Rotation tracks keep the start in From and the turn to the end as axis (Extra.xyz) and angle
// (Extra.w, radians), so eased progress outside [0, 1] and whole increments scale the angle.
void StoreTurn(TweenRecord& io_Record, const glm::quat& i_From, const glm::quat& i_To)
{
    glm::quat turn = i_To * glm::inverse(i_From);
    if (turn.w < 0.0f)
        turn = -turn; // the shorter way round
    // With w not negative the angle lies between 0 and pi; the clamp stops a w rounded slightly
    // above 1 from turning acos into NaN.
    const float angle = 2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
    const glm::vec3 axis(turn.x, turn.y, turn.z);
    const float length = glm::length(axis);
    io_Record.From = Pack(i_From);
    // The vector part has length sin(angle / 2), so it vanishes when start and end coincide. The
    // fixed axis then avoids a division by zero, and its direction hardly matters at an angle near
    // 0.
    io_Record.Extra = glm::vec4(length > 1e-6f ? axis / length : Math::Up, angle);
}

glm::quat Turned(const TweenRecord& i_Record, float i_Cycles, float i_Eased)
{
    const glm::quat turn = glm::angleAxis(i_Record.Extra.w * (i_Cycles + i_Eased), glm::vec3(i_Record.Extra));
    return glm::normalize(turn * Unpack(i_Record.From));
}

// Relative rotations are applied after the current one, in the same space.
template <glm::quat (Transform::*Get)() const> void CaptureRotation(TweenRecord& io_Record)
{
    const glm::quat from = (Subject(io_Record).*Get)();
    const glm::quat to = Unpack(io_Record.To);
    // To keeps its value even when relative; the turn goes into Extra, which Turned reads instead.
    StoreTurn(io_Record, from, io_Record.Relative ? to * from : to);
}

template <void (Transform::*Set)(glm::quat)>
void ApplyRotation(TweenRecord& io_Record, float i_Cycles, float i_Eased)
{
    (Subject(io_Record).*Set)(Turned(io_Record, i_Cycles, i_Eased));
}

void CaptureShortestEuler(TweenRecord& io_Record)
{
    const Transform& transform = Subject(io_Record);
    // Relative angles are added as numbers before the conversion to a quaternion, unlike
    // CaptureRotation, which multiplies rotations. Whatever the sum, StoreTurn keeps a turn of at
    // most 180 degrees.
    glm::vec3 degrees(io_Record.To);
    if (io_Record.Relative)
        degrees += transform.LocalEulerAngles();
    StoreTurn(io_Record, transform.LocalRotation(), Math::Euler(degrees));
}

// Turns about the world axes multiply from the left, about the local axes from the right.
void CaptureTurnStart(TweenRecord& io_Record)
{
    const Transform& transform = Subject(io_Record);
    io_Record.From = Pack(io_Record.Property == TweenProperty::Rotation ? transform.Rotation()
                                                                        : transform.LocalRotation());
}

void ApplyWorldTurn(TweenRecord& io_Record, float i_Cycles, float i_Eased)
{
    // The angles are scaled before they become a quaternion, so full spins survive: 720 degrees
    // about one axis at progress 0.25 is a turn of 180, whereas a quaternion built from 720 would
    // be no turn at all.
    const glm::quat turn = Math::Euler(glm::vec3(io_Record.To) * (i_Cycles + i_Eased));
    Subject(io_Record).SetRotation(glm::normalize(turn * Unpack(io_Record.From)));
}

void ApplyLocalTurn(TweenRecord& io_Record, float i_Cycles, float i_Eased)
{
    const glm::quat turn = Math::Euler(glm::vec3(io_Record.To) * (i_Cycles + i_Eased));
    Subject(io_Record).SetLocalRotation(glm::normalize(Unpack(io_Record.From) * turn));
}

void CapturePunch(TweenRecord& io_Record)
{
    io_Record.From = glm::vec4(Subject(io_Record).LocalScale(), 0.0f);
}

// The swing decays linearly to nothing, so the scale ends exactly where it started.
void ApplyPunch(TweenRecord& io_Record, float, float i_Eased)
{
    const float vibrato = io_Record.Extra.x;
    const float elasticity = io_Record.Extra.y;
    // One full sine per vibrato. With vibrato 1 and elasticity 0.5, eased 0.25 gives wave 1 and
    // amplitude 0.75, so 0.75 of the punch; eased 0.75 gives wave -1, halved to -0.5, and
    // amplitude 0.25, so -0.125 of it.
    float wave = std::sin(2.0f * Math::Pi * vibrato * i_Eased);
    if (wave < 0.0f)
        wave *= elasticity;
    const float amplitude = 1.0f - std::clamp(i_Eased, 0.0f, 1.0f);
    Subject(io_Record).SetLocalScale(glm::vec3(io_Record.From + io_Record.To * (amplitude * wave)));
}

// The manager keeps a pointer to the track, so these need static lifetime. Tracks that write the
// same value share a property: a jump is tagged Position and Euler tweens LocalRotation, so a kill
// by property finds them along with the plain ones.
constexpr TweenTrack PositionTrack{TweenProperty::Position, CaptureVector<&Transform::Position>,
                                   ApplyVector<&Transform::SetPosition>};
constexpr TweenTrack LocalPositionTrack{TweenProperty::LocalPosition,
                                        CaptureVector<&Transform::LocalPosition>,
                                        ApplyVector<&Transform::SetLocalPosition>};
constexpr TweenTrack JumpTrack{TweenProperty::Position, CaptureVector<&Transform::Position>, ApplyJump};
constexpr TweenTrack RotationTrack{TweenProperty::Rotation, CaptureRotation<&Transform::Rotation>,
                                   ApplyRotation<&Transform::SetRotation>};
constexpr TweenTrack LocalRotationTrack{TweenProperty::LocalRotation,
                                        CaptureRotation<&Transform::LocalRotation>,
                                        ApplyRotation<&Transform::SetLocalRotation>};
constexpr TweenTrack ShortestEulerTrack{TweenProperty::LocalRotation, CaptureShortestEuler,
                                        ApplyRotation<&Transform::SetLocalRotation>};
constexpr TweenTrack FullEulerTrack{TweenProperty::LocalRotation, CaptureVector<&Transform::LocalEulerAngles>,
                                    ApplyVector<&Transform::SetLocalEulerAngles>};
constexpr TweenTrack WorldTurnTrack{TweenProperty::Rotation, CaptureTurnStart, ApplyWorldTurn};
constexpr TweenTrack LocalTurnTrack{TweenProperty::LocalRotation, CaptureTurnStart, ApplyLocalTurn};
constexpr TweenTrack LocalScaleTrack{TweenProperty::LocalScale, CaptureVector<&Transform::LocalScale>,
                                     ApplyVector<&Transform::SetLocalScale>};
constexpr TweenTrack PunchTrack{TweenProperty::LocalScale, CapturePunch, ApplyPunch};

Tween Create(const TweenTrack& i_Track, Transform& io_Transform, const glm::vec4& i_End, float i_Duration,
             TweenManager& io_Manager, const glm::vec4& i_Extra = glm::vec4(0.0f))
{
    // The handle is what kill-by-target compares. The pointer must go in as a Transform*, because
    // Subject casts the void pointer straight back to that type.
    return io_Manager.Create(i_Track, io_Transform.Handle(), &io_Transform, i_End, i_Extra, i_Duration);
}
} // namespace

Tween TweenPosition(Transform& io_Transform, glm::vec3 i_To, float i_Duration, TweenManager& io_Manager)
{
    return Create(PositionTrack, io_Transform, glm::vec4(i_To, 0.0f), i_Duration, io_Manager);
}

Tween TweenLocalPosition(Transform& io_Transform, glm::vec3 i_To, float i_Duration, TweenManager& io_Manager)
{
    return Create(LocalPositionTrack, io_Transform, glm::vec4(i_To, 0.0f), i_Duration, io_Manager);
}

Tween TweenJump(Transform& io_Transform, glm::vec3 i_To, float i_Height, int i_Jumps, float i_Duration,
                TweenManager& io_Manager)
{
    // At least one jump, since with 0 the phase would stay 0 and the path would be flat.
    const glm::vec4 extra(i_Height, static_cast<float>(std::max(1, i_Jumps)), 0.0f, 0.0f);
    return Create(JumpTrack, io_Transform, glm::vec4(i_To, 0.0f), i_Duration, io_Manager, extra);
}

Tween TweenRotation(Transform& io_Transform, glm::quat i_To, float i_Duration, TweenManager& io_Manager)
{
    return Create(RotationTrack, io_Transform, Pack(i_To), i_Duration, io_Manager);
}

Tween TweenLocalRotation(Transform& io_Transform, glm::quat i_To, float i_Duration, TweenManager& io_Manager)
{
    return Create(LocalRotationTrack, io_Transform, Pack(i_To), i_Duration, io_Manager);
}

Tween TweenLocalEulerAngles(Transform& io_Transform, glm::vec3 i_Degrees, float i_Duration, EulerPath i_Path,
                            TweenManager& io_Manager)
{
    // If the current angle about one axis reads 350 and the end is 10, Shortest turns 20 degrees
    // forward, while the full path counts down through 340.
    const TweenTrack& track = i_Path == EulerPath::Shortest ? ShortestEulerTrack : FullEulerTrack;
    return Create(track, io_Transform, glm::vec4(i_Degrees, 0.0f), i_Duration, io_Manager);
}

Tween TweenRotateBy(Transform& io_Transform, glm::vec3 i_Degrees, float i_Duration, RotationSpace i_Space,
                    TweenManager& io_Manager)
{
    const TweenTrack& track = i_Space == RotationSpace::World ? WorldTurnTrack : LocalTurnTrack;
    return Create(track, io_Transform, glm::vec4(i_Degrees, 0.0f), i_Duration, io_Manager);
}

Tween TweenLocalScale(Transform& io_Transform, glm::vec3 i_To, float i_Duration, TweenManager& io_Manager)
{
    return Create(LocalScaleTrack, io_Transform, glm::vec4(i_To, 0.0f), i_Duration, io_Manager);
}

Tween TweenLocalScale(Transform& io_Transform, float i_To, float i_Duration, TweenManager& io_Manager)
{
    return TweenLocalScale(io_Transform, glm::vec3(i_To), i_Duration, io_Manager);
}

Tween TweenPunchLocalScale(Transform& io_Transform, glm::vec3 i_Punch, float i_Duration, int i_Vibrato,
                           float i_Elasticity, TweenManager& io_Manager)
{
    // A vibrato of 0 would give no swing at all. Elasticity 0 removes the negative half-waves and
    // 1 keeps them whole.
    const glm::vec4 extra(static_cast<float>(std::max(1, i_Vibrato)), std::clamp(i_Elasticity, 0.0f, 1.0f),
                          0.0f, 0.0f);
    // Linear progress spaces the swings evenly in time; a later SetEase on the returned handle
    // replaces it.
    return Create(PunchTrack, io_Transform, glm::vec4(i_Punch, 0.0f), i_Duration, io_Manager, extra)
        .SetEase(Ease::Linear);
}

} // namespace Lumo::Engine
