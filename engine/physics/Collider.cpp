/*
 * Ties a collider to the physics world of its scene. Enabling adds it to the world's core and
 * disabling removes it; in between, changes to the shape or trigger flag are reported to that
 * core. Without a core, changes are just stored in the fields.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ShapeBuilder.h"
#include "engine/physics/internal/ShapeFrame.h"
#include "engine/physics/internal/WorldCore.h"

namespace Lumo::Engine
{

void Collider::SetIsTrigger(bool i_IsTrigger)
{
    if (m_IsTrigger == i_IsTrigger)
        return;
    m_IsTrigger = i_IsTrigger;
    GeometryChanged();
}

void Collider::SetCenter(glm::vec3 i_Center)
{
    if (m_Center == i_Center)
        return;
    m_Center = i_Center;
    GeometryChanged();
}

void Collider::GeometryChanged()
{
    if (m_Core != nullptr)
        m_Core->ColliderChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    // Once the world has resolved the body its answer stands, even when it is null.
    if (m_Proxy != nullptr && m_Proxy->EverResolved)
        return m_Proxy->AttachedBody.Get();
    // Not placed by a world yet: the body it will join.
    for (const Transform* transform = &GetTransform(); transform != nullptr; transform = transform->Parent())
        if (Rigidbody* body = transform->GetGameObject().GetComponent<Rigidbody>();
            body && body->IsActiveAndEnabled())
            return body;
    // No active body up to the root means the collider is static.
    return nullptr;
}

glm::vec3 Collider::ClosestPoint(glm::vec3 i_Point) const
{
    const PhysicsInternal::Pose shape = PhysicsInternal::ShapeWorldPose(*this);
    const glm::vec3 scale = PhysicsInternal::AxisScale(GetTransform().LocalToWorldMatrix());
    // Undoes the position first and then the rotation. Scale stays in, because the shape query
    // takes it separately.
    const glm::vec3 local = glm::inverse(shape.Rotation) * (i_Point - shape.Position);
    const glm::vec3 nearest = PhysicsInternal::ClosestPointInShape(Geometry(), scale, local);
    // An unchanged point was already inside, so the caller's value is returned exactly, without
    // rounding from the trip through local space.
    return nearest == local ? i_Point : shape.Position + shape.Rotation * nearest;
}

void Collider::OnEnable()
{
    if (PhysicsWorld* world = PhysicsWorld::Of(GetScene()))
        world->Core().AddCollider(*this);
}

void Collider::OnDisable()
{
    // Relies on the stored core, so a collider that no world took in has nothing to undo.
    if (m_Core != nullptr)
        m_Core->RemoveCollider(*this);
}

void Collider::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("IsTrigger", m_IsTrigger);
    io_Reflector.Field("Center", m_Center);
    if (io_Reflector.Writes())
        GeometryChanged();
}

} // namespace Lumo::Engine
