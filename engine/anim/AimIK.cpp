/*
 * Bends a bone chain toward a target by repeated correction: a pass visits the bones in order, and
 * each turns by its share of the error still left. Update() puts back the stored rest rotations,
 * animation then poses the bones, and Solve() records that pose, picks a goal, turns the bones and
 * blends the result with the recorded pose. Stored rotations are matched to bones by index, so
 * replacing the chain must also drop the old ones.
 */
#include "engine/anim/AimIK.h"

#include "engine/assets/Reflector.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace Lumo::Engine
{

namespace
{
constexpr float AimTolerance = 0.01f; // degrees
constexpr float Epsilon = 1e-5f;

// A missing bone yields identity, which keeps the stored rotations at one entry per bone.
glm::quat LocalRotationOf(const AimIKBone& i_Bone)
{
    const Transform* bone = i_Bone.Bone.Get();
    return bone != nullptr ? bone->LocalRotation() : Math::Identity();
}
} // namespace

void AimIKBone::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Bone", Bone);
    io_Reflector.Field("Weight", Weight);
}

void AimIK::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Bones", m_Bones);
    io_Reflector.Field("m_AimTransform", m_AimTransform);
    io_Reflector.Field("m_Axis", m_Axis);
    io_Reflector.Field("m_Target", m_Target);
    io_Reflector.Field("m_TargetPosition", m_TargetPosition);
    io_Reflector.Field("m_Weight", m_Weight);
    io_Reflector.Field("m_Iterations", m_Iterations);
    io_Reflector.Field("m_MaxAimAngle", m_MaxAimAngle);
    io_Reflector.Field("m_FixTransforms", m_FixTransforms);
    if (!io_Reflector.Writes())
        return;
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(m_Weight >= 0.0f && m_Weight <= 1.0f))
        io_Reflector.Fail(fmt::format("expected m_Weight between 0 and 1, found {}", m_Weight));
    if (m_Iterations < 1)
        io_Reflector.Fail(fmt::format("expected m_Iterations of 1 or more, found {}", m_Iterations));
    if (!(m_MaxAimAngle >= 1.0f && m_MaxAimAngle <= 179.0f))
        io_Reflector.Fail(
            fmt::format("expected m_MaxAimAngle between 1 and 179 degrees, found {}", m_MaxAimAngle));
    for (const AimIKBone& bone : m_Bones)
        if (!(bone.Weight >= 0.0f && bone.Weight <= 1.0f))
            io_Reflector.Fail(
                fmt::format("expected every bone Weight between 0 and 1, found {}", bone.Weight));
    SetAxis(m_Axis);
    // CaptureRestIfNeeded() compares only the counts, so without this a new chain of equal length
    // would keep the old rest pose.
    m_RestRotations.clear();
}

void AimIK::SetBones(std::vector<AimIKBone> i_Bones)
{
    m_Bones = std::move(i_Bones);
    m_RestRotations.clear();
    CaptureRestIfNeeded();
}

void AimIK::CaptureRestIfNeeded()
{
    if (m_RestRotations.size() == m_Bones.size())
        return;
    m_RestRotations.clear();
    for (const AimIKBone& bone : m_Bones)
        m_RestRotations.push_back(LocalRotationOf(bone));
}

void AimIK::SetAxis(glm::vec3 i_Axis)
{
    const float length = glm::length(i_Axis);
    m_Axis = length > Epsilon ? i_Axis / length : Math::Forward;
}

glm::vec3 AimIK::TargetPosition() const
{
    const Transform* target = m_Target.Get();
    return target != nullptr ? target->Position() : m_TargetPosition;
}

void AimIK::SetWeight(float i_Weight)
{
    m_Weight = Math::Clamp01(i_Weight);
}

void AimIK::SetIterations(int i_Iterations)
{
    m_Iterations = std::max(1, i_Iterations);
}

void AimIK::SetMaxAimAngle(float i_Degrees)
{
    m_MaxAimAngle = Math::Clamp(i_Degrees, 1.0f, 179.0f);
}

void AimIK::Update()
{
    if (!m_FixTransforms)
        return;
    CaptureRestIfNeeded();
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
        if (Transform* bone = m_Bones[i].Bone.Get())
            bone->SetLocalRotation(m_RestRotations[i]);
}

glm::vec3 AimIK::AxisInWorld(const Transform& i_Aimed) const
{
    return i_Aimed.Rotation() * m_Axis;
}

glm::vec3 AimIK::ClampedDirection(const glm::vec3& i_Animated, const glm::vec3& i_ToTarget) const
{
    const float angle = Math::Angle(i_Animated, i_ToTarget);
    if (angle <= m_MaxAimAngle)
        return i_ToTarget;
    // Past the limit the aim eases back, linearly, to the animated direction at 180 degrees; the
    // turn's axis is unsteady there, but the turn itself has shrunk to nothing.
    const glm::vec3 axis = glm::cross(i_Animated, i_ToTarget);
    if (glm::length(axis) < Epsilon)
        return i_Animated;
    // With a limit of 90, a target at 135 degrees gives 90 * 45 / 90 = 45. At the limit itself the
    // result equals the limit, so the aim does not jump there. The setter's ceiling of 179 keeps
    // the divisor at 1 or more.
    const float eased = m_MaxAimAngle * (180.0f - angle) / (180.0f - m_MaxAimAngle);
    return Math::AngleAxis(eased, axis) * i_Animated;
}

void AimIK::Solve()
{
    Transform* aimed = m_AimTransform.Get();
    if (aimed == nullptr || m_Bones.empty() || m_Weight <= 0.0f)
        return;
    // Has to come before any bone turns, or the rest pose of a loaded chain would already contain
    // an aim.
    CaptureRestIfNeeded();
    m_BeforeRotations.clear();
    for (const AimIKBone& bone : m_Bones)
        m_BeforeRotations.push_back(LocalRotationOf(bone));

    const glm::vec3 origin = aimed->Position();
    const glm::vec3 toTarget = TargetPosition() - origin;
    const float distance = glm::length(toTarget);
    if (distance < Epsilon)
        return;
    // The goal is fixed from the animated direction before the chain moves. Keeping the target's
    // distance makes it the target's own position while the angle is within the limit.
    const glm::vec3 goal = origin + ClampedDirection(AxisInWorld(*aimed), toTarget / distance) * distance;

    for (int iteration = 0; iteration < m_Iterations; ++iteration)
    {
        for (const AimIKBone& bone : m_Bones)
        {
            Transform* node = bone.Bone.Get();
            // SetBones() stores weights unchecked, so they are limited here.
            const float share = Math::Clamp01(bone.Weight);
            // Measured again for each bone, because earlier turns may have moved the aimed
            // transform.
            const glm::vec3 toGoal = goal - aimed->Position();
            if (node == nullptr || share <= 0.0f || glm::length(toGoal) < Epsilon)
                continue;
            glm::quat turn = Math::FromToRotation(AxisInWorld(*aimed), toGoal);
            // If the aimed position stays put, two bones of weight 0.5 reduce an error of 40
            // degrees to 20 and then 10 in one pass.
            if (share < 1.0f)
                turn = Math::Slerp(Math::Identity(), turn, share);
            node->SetRotation(turn * node->Rotation());
        }
        if (Math::Angle(AxisInWorld(*aimed), goal - aimed->Position()) <= AimTolerance)
            break;
    }

    if (m_Weight >= 1.0f)
        return;
    // The blend uses local rotations, so changing a parent does not disturb the value read for its
    // child.
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
        if (Transform* node = m_Bones[i].Bone.Get())
            node->SetLocalRotation(Math::Slerp(m_BeforeRotations[i], node->LocalRotation(), m_Weight));
}

// Measures against the real target, not the limited goal: at 135 degrees with a limit of 90, a
// full solve aims at 45 and still leaves an error of 90.
float AimIK::AimError() const
{
    const Transform* aimed = m_AimTransform.Get();
    if (aimed == nullptr)
        return 0.0f;
    return Math::Angle(AxisInWorld(*aimed), TargetPosition() - aimed->Position());
}

} // namespace Lumo::Engine
