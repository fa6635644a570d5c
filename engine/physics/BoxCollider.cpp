/*
 * Keeps a box's edge lengths non-negative and reports changes to the physics world through the
 * base class.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/Reflector.h"

#include <glm/common.hpp>

namespace Lumo::Engine
{

void BoxCollider::SetSize(glm::vec3 i_Size)
{
    const glm::vec3 size = glm::abs(i_Size);
    if (m_Size == size)
        return;
    m_Size = size;
    GeometryChanged();
}

ColliderGeometry BoxCollider::Geometry() const
{
    ColliderGeometry geometry;
    geometry.Shape = ColliderShape::Box;
    geometry.Size = m_Size;
    return geometry;
}

void BoxCollider::Reflect(Reflector& io_Reflector)
{
    Collider::Reflect(io_Reflector);
    io_Reflector.Field("Size", m_Size);
    // Reading bypasses SetSize, so signs are dropped here. The base announced its change before
    // Size was read, hence the second call.
    if (io_Reflector.Writes())
    {
        m_Size = glm::abs(m_Size);
        GeometryChanged();
    }
}

} // namespace Lumo::Engine
