/*
 * Answers the broadphase for a pair of proxies, testing the layer bits first and reading the
 * records behind the objects only when those agree. The records are read at the moment of asking,
 * so a later change of trigger or kinematic state does not by itself alter pairs already kept.
 */
#include "engine/physics/internal/PairFilter.h"

#include "engine/physics/internal/Proxies.h"

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
struct Side
{
    const BodyProxy* Body = nullptr;
    bool IsTrigger = false;
    bool IsDynamic = false;
};

Side SideOf(const btBroadphaseProxy& i_Proxy)
{
    const auto* object = static_cast<const btCollisionObject*>(i_Proxy.m_clientObject);
    Side side;
    // An object without a record counts as neither trigger nor dynamic.
    if (object == nullptr || object->getUserPointer() == nullptr)
        return side;
    if (object->getUserIndex() == static_cast<int>(ObjectKind::Body))
    {
        side.Body = static_cast<const BodyProxy*>(object->getUserPointer());
    }
    else
    {
        const auto* collider = static_cast<const ColliderProxy*>(object->getUserPointer());
        side.Body = collider->Body;
        side.IsTrigger = collider->IsTrigger;
    }
    // A trigger on a dynamic body is not dynamic itself; its Body still lets it pair.
    side.IsDynamic = side.Body != nullptr && !side.Body->IsKinematic && !side.IsTrigger;
    return side;
}
} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* i_Proxy0, btBroadphaseProxy* i_Proxy1) const
{
    if ((i_Proxy0->m_collisionFilterGroup & i_Proxy1->m_collisionFilterMask) == 0 ||
        (i_Proxy1->m_collisionFilterGroup & i_Proxy0->m_collisionFilterMask) == 0)
        return false;
    const Side a = SideOf(*i_Proxy0);
    const Side b = SideOf(*i_Proxy1);
    if (a.Body != nullptr && a.Body == b.Body)
        return false;
    if (a.IsTrigger || b.IsTrigger)
        return a.Body != nullptr || b.Body != nullptr;
    return a.IsDynamic || b.IsDynamic;
}

} // namespace Lumo::Engine::PhysicsInternal
