#pragma once
// The six planes of a view-projection matrix (OpenGL clip space), for culling world-space boxes.
// A box counts as visible unless it lies wholly outside one plane, so a box that is only near a
// corner may pass: culling never drops a visible box.

#include "engine/render/Bounds.h"

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace Lumo::Engine
{

class ViewFrustum
{
public:
    explicit ViewFrustum(const glm::mat4& i_ViewProjection);

    bool Intersects(const Bounds& i_Box) const;

private:
    std::array<glm::vec4, 6> m_Planes; // inside where dot(xyz, p) + w >= 0
};

} // namespace Lumo::Engine
