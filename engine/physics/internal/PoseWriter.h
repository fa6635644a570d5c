#pragma once
// Writes world poses from the simulation into transforms. Bodies under one parent (pieces under
// the level root) are common, so the parent's inverse is kept while the parent stays where it was.

#include "engine/physics/internal/Pose.h"

#include <glm/mat4x4.hpp>

namespace Lumo::Engine
{
class Transform;
}

namespace Lumo::Engine::PhysicsInternal
{

class PoseWriter
{
public:
    // Puts the object at the world pose (its local values are set; the world matrix is left to be
    // worked out when someone asks for it).
    void Write(Transform& io_Transform, const Pose& i_World);

private:
    const Transform* m_Parent = nullptr;
    glm::mat4 m_ParentMatrix{0.0f};
    glm::quat m_ParentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat4 m_ParentInverse{1.0f};
    glm::quat m_ParentInverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Lumo::Engine::PhysicsInternal
