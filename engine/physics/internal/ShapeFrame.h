#pragma once
// Where a collider's shape sits in the world and how its object's scale stretches it. The scale
// of each axis is the length of the object matrix's column, which is what the shape can follow
// (a skewed matrix has no exact box or sphere).

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/Pose.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace Lumo::Engine::PhysicsInternal
{

inline glm::vec3 AxisScale(const glm::mat4& i_Matrix)
{
    return {glm::length(glm::vec3(i_Matrix[0])), glm::length(glm::vec3(i_Matrix[1])),
            glm::length(glm::vec3(i_Matrix[2]))};
}

inline Pose ShapeWorldPose(const Collider& i_Collider)
{
    const Transform& transform = i_Collider.GetTransform();
    return {transform.TransformPoint(i_Collider.Center()), transform.Rotation()};
}

inline Pose ObjectPose(const Transform& i_Transform)
{
    return {i_Transform.Position(), i_Transform.Rotation()};
}

} // namespace Lumo::Engine::PhysicsInternal
