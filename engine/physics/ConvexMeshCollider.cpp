/*
 * Owns the points of a convex hull and lends them to the physics world.
 */
#include "engine/physics/ConvexMeshCollider.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

void ConvexMeshCollider::SetPoints(std::vector<glm::vec3> i_Points)
{
    // Points are not compared, so even an equal set reports a change.
    m_Points = std::move(i_Points);
    GeometryChanged();
}

void ConvexMeshCollider::SetPoints(std::span<const glm::vec3> i_Points)
{
    SetPoints(std::vector<glm::vec3>(i_Points.begin(), i_Points.end()));
}

ColliderGeometry ConvexMeshCollider::Geometry() const
{
    ColliderGeometry geometry;
    geometry.Shape = ColliderShape::ConvexHull;
    // This is a view into m_Points, not a copy, and must not be used after the points are
    // replaced.
    geometry.Points = m_Points;
    return geometry;
}

void ConvexMeshCollider::Reflect(Reflector& io_Reflector)
{
    Collider::Reflect(io_Reflector);
    io_Reflector.Field("Points", m_Points);
    if (io_Reflector.Writes())
        GeometryChanged();
}

} // namespace Lumo::Engine
