#pragma once
// A box collider: edge lengths in the object's own space, centred on Center.

#include "engine/physics/Collider.h"

namespace Lumo::Engine
{

class BoxCollider final : public Collider
{
public:
    glm::vec3 Size() const { return m_Size; }
    // Negative lengths count as their size.
    void SetSize(glm::vec3 i_Size);

    ColliderGeometry Geometry() const override;
    void Reflect(Reflector& io_Reflector);

private:
    glm::vec3 m_Size{1.0f};
};

} // namespace Lumo::Engine
