#pragma once
// A sphere collider. Under a non-uniform scale the sphere takes the largest axis scale.

#include "engine/physics/Collider.h"

namespace Lumo::Engine
{

class SphereCollider final : public Collider
{
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float i_Radius);

    ColliderGeometry Geometry() const override;
    void Reflect(Reflector& io_Reflector);

private:
    float m_Radius = 0.5f;
};

} // namespace Lumo::Engine
