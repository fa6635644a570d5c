#pragma once
// Small checks the world's building and stepping stages share: whether an object's scale is still
// the one a shape was made for, how deep a transform sits, and an object's pose as Bullet reads it.

#include "engine/core/Transform.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/Conversions.h"
#include "engine/physics/internal/ShapeFrame.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace Lumo::Engine::PhysicsInternal
{

inline constexpr float k_ScaleTolerance = 1e-4f;

inline bool SameScale(glm::vec3 i_A, glm::vec3 i_B)
{
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(i_A[axis] - i_B[axis]) > k_ScaleTolerance * std::max(1.0f, std::abs(i_B[axis])))
            return false;
    return true;
}

// Whether the object matrix still has the squared axis scales the shape was built for (within
// twice the tolerance, as the squares double it): the check every collider gets every step.
inline bool SameScaleSquared(const glm::mat4& i_Matrix, glm::vec3 i_Squared)
{
    const glm::vec3 now(glm::dot(glm::vec3(i_Matrix[0]), glm::vec3(i_Matrix[0])),
                        glm::dot(glm::vec3(i_Matrix[1]), glm::vec3(i_Matrix[1])),
                        glm::dot(glm::vec3(i_Matrix[2]), glm::vec3(i_Matrix[2])));
    const glm::vec3 allowed = 2.0f * k_ScaleTolerance * glm::max(glm::vec3(1.0f), i_Squared);
    const glm::vec3 difference = glm::abs(now - i_Squared);
    return difference.x <= allowed.x && difference.y <= allowed.y && difference.z <= allowed.z;
}

inline int DepthOf(const Transform& i_Transform)
{
    int depth = 0;
    for (const Transform* parent = i_Transform.Parent(); parent != nullptr; parent = parent->Parent())
        ++depth;
    return depth;
}

inline btTransform ObjectTransform(const Transform& i_Transform)
{
    const Pose pose = ObjectPose(i_Transform);
    return ToBullet(pose.Position, pose.Rotation);
}

} // namespace Lumo::Engine::PhysicsInternal
