#pragma once
// Makes the Bullet constraint a joint describes, between two bodies at frames given in the
// bodies' own (centre of mass) frames, and the joint frame's orientation for its axes.

#include "engine/physics/JointDescription.h"
#include "engine/physics/internal/Bullet.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Lumo::Engine::PhysicsInternal
{

// The orientation of a joint frame in the body's space: for a hinge its z axis is the joint axis,
// for a cone-twist joint its x axis (Bullet's conventions); the secondary axis fixes the rest.
glm::quat JointFrameRotation(const JointDescription& i_Description, glm::vec3 i_Axis);

std::unique_ptr<btTypedConstraint> MakeConstraint(const JointDescription& i_Description,
                                                  btRigidBody& io_BodyA, btRigidBody& io_BodyB,
                                                  const btTransform& i_FrameA, const btTransform& i_FrameB);

} // namespace Lumo::Engine::PhysicsInternal
