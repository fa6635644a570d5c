/*
 * Holds a capsule's radius, height and axis, and reports each effective change through the base
 * class. Geometry passes the values on as they are, so a height below twice the radius is not
 * adjusted here.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/Reflector.h"

#include <cmath>

namespace Lumo::Engine
{

void CapsuleCollider::SetRadius(float i_Radius)
{
    const float radius = std::abs(i_Radius);
    if (m_Radius == radius)
        return;
    m_Radius = radius;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float i_Height)
{
    const float height = std::abs(i_Height);
    if (m_Height == height)
        return;
    m_Height = height;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection i_Direction)
{
    if (m_Direction == i_Direction)
        return;
    m_Direction = i_Direction;
    GeometryChanged();
}

ColliderGeometry CapsuleCollider::Geometry() const
{
    ColliderGeometry geometry;
    geometry.Shape = ColliderShape::Capsule;
    geometry.Radius = m_Radius;
    geometry.Height = m_Height;
    // The enum values double as the axis index in ColliderGeometry, so they must stay 0, 1 and 2.
    geometry.Axis = static_cast<int>(m_Direction);
    return geometry;
}

void CapsuleCollider::Reflect(Reflector& io_Reflector)
{
    Collider::Reflect(io_Reflector);
    io_Reflector.Field("Radius", m_Radius);
    io_Reflector.Field("Height", m_Height);
    io_Reflector.Field("Direction", m_Direction);
    if (io_Reflector.Writes())
    {
        // Reading bypasses the setters, so the signs are dropped here before the world is told.
        m_Radius = std::abs(m_Radius);
        m_Height = std::abs(m_Height);
        GeometryChanged();
    }
}

} // namespace Lumo::Engine
