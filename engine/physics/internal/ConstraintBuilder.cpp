/*
 * Turns a joint description into the frame orientation and the limits Bullet expects. Both
 * functions treat a type other than hinge as a cone-twist joint, and they must keep agreeing on
 * that, since the basis order depends on the constraint made.
 */
#include "engine/physics/internal/ConstraintBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

namespace Lumo::Engine::PhysicsInternal
{

glm::quat JointFrameRotation(const JointDescription& i_Description, glm::vec3 i_Axis)
{
    const glm::vec3 axis = glm::length(i_Axis) > 1e-6f ? glm::normalize(i_Axis) : glm::vec3(1.0f, 0.0f, 0.0f);
    // Removes the part along the axis: axis (0, 1, 0) with secondary (1, 1, 0) leaves (1, 0, 0).
    glm::vec3 secondary = i_Description.SecondaryAxis - glm::dot(i_Description.SecondaryAxis, axis) * axis;
    // A secondary axis parallel to the joint axis leaves nothing to normalise. Crossing with y
    // replaces it, or with x when the axis is itself close to y.
    if (glm::length(secondary) < 1e-4f)
        secondary = glm::cross(axis, std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f)
                                                             : glm::vec3(1.0f, 0.0f, 0.0f));
    secondary = glm::normalize(secondary);
    // The columns are x, y and z. Both orders are right-handed, which quat_cast needs to yield a
    // rotation.
    const glm::mat3 basis = i_Description.Type == JointType::Hinge
                                ? glm::mat3(secondary, glm::cross(axis, secondary), axis)
                                : glm::mat3(axis, secondary, glm::cross(axis, secondary));
    return glm::normalize(glm::quat_cast(basis));
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const JointDescription& i_Description,
                                                  btRigidBody& io_BodyA, btRigidBody& io_BodyB,
                                                  const btTransform& i_FrameA, const btTransform& i_FrameB)
{
    if (i_Description.Type == JointType::Hinge)
    {
        auto hinge = std::make_unique<btHingeConstraint>(io_BodyA, io_BodyB, i_FrameA, i_FrameB, false);
        // Without a call to setLimit a Bullet hinge turns freely.
        if (i_Description.UseLimits)
            hinge->setLimit(glm::radians(std::clamp(i_Description.Min, -180.0f, 180.0f)),
                            glm::radians(std::clamp(i_Description.Max, -180.0f, 180.0f)));
        return hinge;
    }
    auto coneTwist = std::make_unique<btConeTwistConstraint>(io_BodyA, io_BodyB, i_FrameA, i_FrameB);
    coneTwist->setLimit(glm::radians(std::clamp(i_Description.SwingSpan1, 0.0f, 180.0f)),
                        glm::radians(std::clamp(i_Description.SwingSpan2, 0.0f, 180.0f)),
                        glm::radians(std::clamp(i_Description.TwistSpan, 0.0f, 180.0f)));
    return coneTwist;
}

} // namespace Lumo::Engine::PhysicsInternal
