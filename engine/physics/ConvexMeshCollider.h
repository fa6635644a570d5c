#pragma once
// A collider shaped as the convex hull of a set of points in the object's own space, such as the
// vertices of a mesh (the pieces baked from a body at the moment of death). Hulls of many points
// are simplified for speed. A collider without points touches nothing.

#include "engine/physics/Collider.h"

#include <span>
#include <vector>

namespace Lumo::Engine
{

class ConvexMeshCollider final : public Collider
{
public:
    std::span<const glm::vec3> Points() const { return m_Points; }
    void SetPoints(std::vector<glm::vec3> i_Points);
    void SetPoints(std::span<const glm::vec3> i_Points);

    ColliderGeometry Geometry() const override;
    void Reflect(Reflector& io_Reflector);

private:
    std::vector<glm::vec3> m_Points;
};

} // namespace Lumo::Engine
