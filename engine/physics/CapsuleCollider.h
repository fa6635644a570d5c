#pragma once
// A capsule collider: a cylinder with hemispherical caps along one of the object's axes. Height
// runs end to end, caps included; a height below twice the radius gives a sphere. Under a
// non-uniform scale the radius takes the larger of the two cross axes' scales.

#include "engine/assets/EnumNames.h"
#include "engine/physics/Collider.h"

namespace Lumo::Engine
{

enum class CapsuleDirection
{
    X = 0,
    Y = 1,
    Z = 2
};
LUMO_ENUM_NAMES(CapsuleDirection, X, Y, Z)

class CapsuleCollider final : public Collider
{
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float i_Radius);
    float Height() const { return m_Height; }
    void SetHeight(float i_Height);
    CapsuleDirection Direction() const { return m_Direction; }
    void SetDirection(CapsuleDirection i_Direction);

    ColliderGeometry Geometry() const override;
    void Reflect(Reflector& io_Reflector);

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    CapsuleDirection m_Direction = CapsuleDirection::Y;
};

} // namespace Lumo::Engine
