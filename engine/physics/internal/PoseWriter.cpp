/*
 * Converts a world pose into local values under the transform's parent, reusing the parent's
 * inverses from one call to the next.
 */
#include "engine/physics/internal/PoseWriter.h"

#include "engine/core/Transform.h"

namespace Lumo::Engine::PhysicsInternal
{

void PoseWriter::Write(Transform& io_Transform, const Pose& i_World)
{
    const Transform* parent = io_Transform.Parent();
    if (parent == nullptr)
    {
        io_Transform.SetLocalPositionAndRotation(i_World.Position, i_World.Rotation);
    }
    else
    {
        const glm::mat4& parentMatrix = parent->LocalToWorldMatrix();
        const glm::quat parentRotation = parent->Rotation();
        // The pointer alone is not enough, since the same parent may have moved since the last
        // call.
        if (parent != m_Parent || parentMatrix != m_ParentMatrix || parentRotation != m_ParentRotation)
        {
            m_Parent = parent;
            m_ParentMatrix = parentMatrix;
            m_ParentRotation = parentRotation;
            m_ParentInverse = glm::inverse(parentMatrix);
            m_ParentInverseRotation = glm::inverse(parentRotation);
        }
        // The w of 1 applies the parent's translation: under an unrotated, unscaled parent at (5,
        // 0, 0), world (7, 0, 0) becomes local (2, 0, 0).
        io_Transform.SetLocalPositionAndRotation(
            glm::vec3(m_ParentInverse * glm::vec4(i_World.Position, 1.0f)),
            m_ParentInverseRotation * i_World.Rotation);
    }
}

} // namespace Lumo::Engine::PhysicsInternal
