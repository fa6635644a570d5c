#include "engine/anim/TwoBoneIK.h"

#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Lumo::Engine
{

namespace
{

constexpr float Epsilon = 1e-5f;

// The part of a direction perpendicular to an axis (unit length), normalised; zero when parallel.
glm::vec3 Perpendicular(const glm::vec3& i_Direction, const glm::vec3& i_Axis)
{
    const glm::vec3 across = i_Direction - i_Axis * glm::dot(i_Direction, i_Axis);
    const float length = glm::length(across);
    return length > Epsilon ? across / length : glm::vec3(0.0f);
}

// Any unit direction perpendicular to the axis.
glm::vec3 AnyPerpendicular(const glm::vec3& i_Axis)
{
    const glm::vec3 helper = std::abs(i_Axis.y) < 0.9f ? Math::Up : Math::Right;
    return glm::normalize(glm::cross(i_Axis, helper));
}

void RotateWorld(Transform& io_Bone, const glm::quat& i_Rotation)
{
    io_Bone.SetRotation(i_Rotation * io_Bone.Rotation());
}

// Where the middle joint should go, seen from the limb's new axis: the way the pose bends, turned
// with the limb onto the new axis, pulled toward the hint by its weight.
glm::vec3 BendDirection(const glm::vec3& i_Root, const glm::vec3& i_Middle, const glm::vec3& i_End,
                        const glm::vec3& i_Axis, const TwoBoneIKGoal& i_Goal)
{
    const glm::vec3 limb = i_End - i_Root;
    const float limbLength = glm::length(limb);
    glm::vec3 bend{0.0f};
    if (limbLength > Epsilon)
    {
        const glm::vec3 posed = Perpendicular(i_Middle - i_Root, limb / limbLength);
        bend = Perpendicular(Math::FromToRotation(limb, i_Axis) * posed, i_Axis);
    }
    if (bend == glm::vec3(0.0f))
        bend = Perpendicular(i_Goal.FallbackBend, i_Axis);
    if (i_Goal.HintWeight > 0.0f)
    {
        const glm::vec3 toHint = Perpendicular(i_Goal.Hint - i_Root, i_Axis);
        if (toHint != glm::vec3(0.0f))
        {
            const glm::vec3 mixed =
                bend * (1.0f - Math::Clamp01(i_Goal.HintWeight)) + toHint * Math::Clamp01(i_Goal.HintWeight);
            const float length = glm::length(mixed);
            bend = length > Epsilon ? mixed / length : toHint;
        }
    }
    return bend == glm::vec3(0.0f) ? AnyPerpendicular(i_Axis) : bend;
}

} // namespace

void TwoBoneIK::Solve(Transform& io_Upper, Transform& io_Lower, Transform& io_End,
                      const TwoBoneIKGoal& i_Goal)
{
    const glm::vec3 root = io_Upper.Position();
    const glm::vec3 middle = io_Lower.Position();
    const glm::vec3 end = io_End.Position();
    const float upperLength = glm::length(middle - root);
    const float lowerLength = glm::length(end - middle);

    if (i_Goal.PositionWeight > 0.0f && upperLength > Epsilon && lowerLength > Epsilon)
    {
        const glm::vec3 target = Math::Lerp(end, i_Goal.Position, i_Goal.PositionWeight);
        glm::vec3 toTarget = target - root;
        float distance = glm::length(toTarget);
        if (distance < Epsilon)
        {
            // A goal at the root gives no direction: reach along the limb as it is.
            toTarget = end - root;
            distance = glm::length(toTarget);
        }
        if (distance > Epsilon)
        {
            const glm::vec3 axis = toTarget / distance;
            const float reach = std::clamp(distance, std::abs(upperLength - lowerLength) + Epsilon,
                                           (upperLength + lowerLength) * (1.0f - Epsilon));
            // Law of cosines: the angle at the root between the limb's axis and the upper bone.
            const float cosine =
                std::clamp((upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                               (2.0f * upperLength * reach),
                           -1.0f, 1.0f);
            const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
            const glm::vec3 bend = BendDirection(root, middle, end, axis, i_Goal);
            const glm::vec3 newMiddle = root + upperLength * (cosine * axis + sine * bend);
            RotateWorld(io_Upper, Math::FromToRotation(middle - root, newMiddle - root));
            const glm::vec3 movedEnd = io_End.Position();
            const glm::vec3 reachedMiddle = io_Lower.Position();
            RotateWorld(io_Lower,
                        Math::FromToRotation(movedEnd - reachedMiddle, root + axis * reach - reachedMiddle));
        }
    }
    if (i_Goal.RotationWeight > 0.0f)
        io_End.SetRotation(Math::Slerp(io_End.Rotation(), i_Goal.Rotation, i_Goal.RotationWeight));
}

} // namespace Lumo::Engine
