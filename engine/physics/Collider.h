#pragma once
// Base of the collision shapes on game objects. A collider belongs to the nearest enabled
// Rigidbody on its own object or its ancestors (AttachedRigidbody) and moves with it; one without a
// body is static. A trigger collider pushes nothing: it reports overlaps to PhysicsReceivers on
// the objects involved. Sizes are in the object's own space and follow the object's scale. A
// collider takes part in the physics world of its scene while it is enabled on an active object.

#include "engine/core/Component.h"
#include "engine/physics/ColliderGeometry.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Reflector;
class Rigidbody;

namespace PhysicsInternal
{
class WorldCore;
struct ColliderProxy;
} // namespace PhysicsInternal

class Collider : public Component
{
public:
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool i_IsTrigger);
    // Offset of the shape from the object's origin, in the object's own space.
    glm::vec3 Center() const { return m_Center; }
    void SetCenter(glm::vec3 i_Center);

    // The body this collider moves with, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;

    // The point of the collider nearest to a world point; the point itself when it lies inside.
    glm::vec3 ClosestPoint(glm::vec3 i_Point) const;

    // The shape before the object's scale, for the physics world.
    virtual ColliderGeometry Geometry() const = 0;

    void Reflect(Reflector& io_Reflector);

protected:
    Collider() = default;

    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call this when their size changes, so the world rebuilds the shape.
    void GeometryChanged();

private:
    friend class PhysicsInternal::WorldCore;

    PhysicsInternal::WorldCore* m_Core = nullptr;
    PhysicsInternal::ColliderProxy* m_Proxy = nullptr;
    bool m_IsTrigger = false;
    glm::vec3 m_Center{0.0f};
};

} // namespace Lumo::Engine
