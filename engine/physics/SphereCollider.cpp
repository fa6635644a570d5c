/*
 * Stores a sphere's radius as a magnitude, whether it comes from the setter or from reflection,
 * and calls GeometryChanged once the new value is in place.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/Reflector.h"

#include <cmath>

namespace Lumo::Engine
{

void SphereCollider::SetRadius(float i_Radius)
{
    const float radius = std::abs(i_Radius);
    // Setting -0.5 on a radius of 0.5 ends here, with no geometry change.
    if (m_Radius == radius)
        return;
    m_Radius = radius;
    GeometryChanged();
}

ColliderGeometry SphereCollider::Geometry() const
{
    ColliderGeometry geometry;
    geometry.Shape = ColliderShape::Sphere;
    geometry.Radius = m_Radius;
    return geometry;
}

void SphereCollider::Reflect(Reflector& io_Reflector)
{
    Collider::Reflect(io_Reflector);
    io_Reflector.Field("Radius", m_Radius);
    if (io_Reflector.Writes())
    {
        m_Radius = std::abs(m_Radius);
        GeometryChanged();
    }
}

} // namespace Lumo::Engine
