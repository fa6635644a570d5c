#include "engine/render/gl/ViewFrustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace Lumo::Engine
{

ViewFrustum::ViewFrustum(const glm::mat4& i_ViewProjection)
{
    // Rows of the matrix: clip-space -w <= x, y, z <= w in terms of the world point.
    const glm::mat4 rows = glm::transpose(i_ViewProjection);
    m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool ViewFrustum::Intersects(const Bounds& i_Box) const
{
    for (const glm::vec4& plane : m_Planes)
    {
        const glm::vec3 normal(plane);
        const float reach = glm::dot(glm::abs(normal), i_Box.Extents);
        if (glm::dot(normal, i_Box.Center) + plane.w + reach < 0.0f)
            return false;
    }
    return true;
}

} // namespace Lumo::Engine
