/*
 * Keeps the records that tie enabled colliders, bodies and joints to Bullet, and runs queries
 * against them. Adding or changing a component sets flags on its record and queues it; the
 * building waits for Flush, which LiveBody and the queries call first. Removing takes effect at
 * once and must also clear the record from the queues and from other records, since those hold raw
 * pointers. A component and its record point at each other through m_Core and m_Proxy, set on
 * adding and cleared on removal.
 */
#include "engine/physics/internal/WorldCore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Conversions.h"

namespace Lumo::Engine::PhysicsInternal
{

WorldCore::WorldCore()
{
    // At the start each layer collides with each other layer and with itself.
    m_CollisionMasks.fill(Layers::All);
    m_Bullet.World().setGravity(ToBullet(m_Gravity));
}

// Joints go first, because RemoveConstraint reaches into the records of the bodies they link.
// Bodies leave the world while the tables still hold the collider shapes they use. The owners can
// outlive this world, so their pointers back to it are cleared.
WorldCore::~WorldCore()
{
    m_Joints.ForEach(
        [this](JointProxy& io_Joint)
        {
            RemoveConstraint(io_Joint);
            io_Joint.Owner->m_Core = nullptr;
            io_Joint.Owner->m_Proxy = nullptr;
        });
    m_Colliders.ForEach(
        [this](ColliderProxy& io_Collider)
        {
            // A solid collider on a body has no object of its own; its shape leaves with the body.
            if (io_Collider.Object)
                m_Bullet.World().removeCollisionObject(io_Collider.Object.get());
            io_Collider.Owner->m_Core = nullptr;
            io_Collider.Owner->m_Proxy = nullptr;
        });
    m_Bodies.ForEach(
        [this](BodyProxy& io_Body)
        {
            TakeOutOfWorld(io_Body);
            io_Body.Owner->m_Core = nullptr;
            io_Body.Owner->m_Proxy = nullptr;
        });
}

// Components that already have a core are skipped, so a second call registers nothing twice.
void WorldCore::Adopt(const Scene& i_Scene)
{
    for (Rigidbody* body : i_Scene.FindObjectsOfType<Rigidbody>())
        if (body->IsActiveAndEnabled() && body->m_Core == nullptr)
            AddBody(*body);
    for (Collider* collider : i_Scene.FindObjectsOfType<Collider>())
        if (collider->IsActiveAndEnabled() && collider->m_Core == nullptr)
            AddCollider(*collider);
    for (Joint* joint : i_Scene.FindObjectsOfType<Joint>())
        if (joint->IsActiveAndEnabled() && joint->m_Core == nullptr)
            AddJoint(*joint);
}

// --- Registration ----------------------------------------------------------------------------

void WorldCore::MarkCollider(ColliderProxy& io_Collider)
{
    // The flags are set even when the record is already queued, while Pending keeps it from being
    // queued twice. Two changes before a flush therefore cost one rebuild.
    io_Collider.NeedsResolve = true;
    io_Collider.Seen = false;
    m_Dirty = true;
    if (io_Collider.Pending)
        return;
    io_Collider.Pending = true;
    m_PendingColliders.push_back(&io_Collider);
}

// Resolve calls this in the middle of a flush. Flush takes up the bodies after the colliders, so a
// body marked there is still built in the same flush.
void WorldCore::MarkBody(BodyProxy& io_Body)
{
    io_Body.NeedsBuild = true;
    io_Body.Seen = false;
    io_Body.Awake = true;
    m_Dirty = true;
    if (io_Body.Pending)
        return;
    io_Body.Pending = true;
    m_PendingBodies.push_back(&io_Body);
}

void WorldCore::MarkJoint(JointProxy& io_Joint)
{
    io_Joint.NeedsBuild = true;
    m_Dirty = true;
    if (io_Joint.Pending)
        return;
    io_Joint.Pending = true;
    m_PendingJoints.push_back(&io_Joint);
}

void WorldCore::AddCollider(Collider& io_Collider)
{
    ColliderProxy& proxy = m_Colliders.Add();
    proxy.Owner = &io_Collider;
    proxy.OwnerObject = &io_Collider.GetGameObject();
    proxy.Node = &io_Collider.GetTransform();
    io_Collider.m_Core = this;
    io_Collider.m_Proxy = &proxy;
    MarkCollider(proxy);
}

void WorldCore::RemoveCollider(Collider& io_Collider)
{
    ColliderProxy* proxy = io_Collider.m_Proxy;
    if (proxy == nullptr)
        return;
    // Kept because the handlers told in Deliver may remove this collider themselves, which would
    // leave the pointer dangling. The record is looked up again afterwards, and the owner is
    // checked to be alive before it is written to.
    const std::uint32_t id = proxy->Id;
    const std::uint32_t generation = proxy->Generation;
    const ObjectHandle owner = io_Collider.Handle();

    // The exits go out while the collider is still whole, so handlers can still ask it about its
    // body and object.
    std::vector<Notice> exits;
    m_Contacts.Forget(*proxy, m_Colliders, exits);
    Deliver(exits);

    proxy = m_Colliders.Find(id, generation);
    if (proxy == nullptr)
        return;
    // If the collider was part of a body's shape, this also queues that body to be rebuilt without
    // it.
    Detach(*proxy);
    std::erase(m_PendingColliders, proxy);
    if (Object::IsAlive(owner))
    {
        io_Collider.m_Core = nullptr;
        io_Collider.m_Proxy = nullptr;
    }
    m_Colliders.Remove(*proxy);
}

void WorldCore::ColliderChanged(Collider& io_Collider)
{
    if (ColliderProxy* proxy = io_Collider.m_Proxy)
    {
        // Resolve compares layer, trigger flag, body and scale, but not the geometry. Without this
        // flag a new radius alone would look like no change.
        proxy->NeedsShape = true;
        MarkCollider(*proxy);
    }
}

void WorldCore::AddBody(Rigidbody& io_Body)
{
    BodyProxy& proxy = m_Bodies.Add();
    proxy.Owner = &io_Body;
    proxy.Node = &io_Body.GetTransform();
    io_Body.m_Core = this;
    io_Body.m_Proxy = &proxy;
    MarkBody(proxy);
    // Colliders below may belong to it now.
    for (Collider* collider : io_Body.GetGameObject().GetComponentsInChildren<Collider>())
        if (collider->m_Core == this && collider->m_Proxy != nullptr)
            MarkCollider(*collider->m_Proxy);
    m_OrderDirty = true;
}

void WorldCore::RemoveBody(Rigidbody& io_Body)
{
    BodyProxy* proxy = io_Body.m_Proxy;
    if (proxy == nullptr)
        return;
    // Walks a copy, since RemoveConstraint erases the joint from proxy->Joints. The joint is
    // queued again and waits until its body is back.
    for (JointProxy* joint : std::vector<JointProxy*>(proxy->Joints))
    {
        RemoveConstraint(*joint);
        MarkJoint(*joint);
    }
    // Its colliders keep naming it until they are placed again at the next flush.
    for (ColliderProxy* solid : proxy->Solids)
    {
        // With neither a body nor an object the collider counts as unplaced, so Resolve finds it a
        // new place. Its shape is kept and used again if the scale is the same.
        solid->Body = nullptr;
        MarkCollider(*solid);
    }
    for (ColliderProxy* trigger : proxy->Triggers)
    {
        // m_WokenStatics holds raw pointers, so the entry goes before the object is destroyed.
        std::erase(m_WokenStatics, trigger->Object.get());
        m_Bullet.World().removeCollisionObject(trigger->Object.get());
        trigger->Object.reset();
        trigger->Body = nullptr;
        MarkCollider(*trigger);
    }
    proxy->Solids.clear();
    proxy->Triggers.clear();
    TakeOutOfWorld(*proxy);
    std::erase(m_PendingBodies, proxy);
    std::erase(m_BodyOrder, proxy);
    io_Body.m_Core = nullptr;
    io_Body.m_Proxy = nullptr;
    m_Bodies.Remove(*proxy);
}

void WorldCore::BodyChanged(Rigidbody& io_Body)
{
    if (BodyProxy* proxy = io_Body.m_Proxy)
        MarkBody(*proxy);
}

void WorldCore::AddJoint(Joint& io_Joint)
{
    JointProxy& proxy = m_Joints.Add();
    proxy.Owner = &io_Joint;
    io_Joint.m_Core = this;
    io_Joint.m_Proxy = &proxy;
    MarkJoint(proxy);
}

void WorldCore::RemoveJoint(Joint& io_Joint)
{
    JointProxy* proxy = io_Joint.m_Proxy;
    if (proxy == nullptr)
        return;
    // Takes the joint out of both bodies' lists and out of m_Breakable before its record is
    // destroyed.
    RemoveConstraint(*proxy);
    std::erase(m_PendingJoints, proxy);
    io_Joint.m_Core = nullptr;
    io_Joint.m_Proxy = nullptr;
    m_Joints.Remove(*proxy);
}

void WorldCore::JointChanged(Joint& io_Joint, bool i_FramesMoved)
{
    if (JointProxy* proxy = io_Joint.m_Proxy)
    {
        // Adds up over calls: a change that moved the frames, followed by one that did not, still
        // has them worked out again.
        proxy->NeedsFrames = proxy->NeedsFrames || i_FramesMoved;
        MarkJoint(*proxy);
    }
}

BodyProxy* WorldCore::LiveBody(const Rigidbody& i_Body)
{
    if (i_Body.m_Core != this || i_Body.m_Proxy == nullptr)
        return nullptr;
    // A body enabled a moment ago may still be queued, so it is built before Built is read.
    Flush();
    return i_Body.m_Proxy->Built ? i_Body.m_Proxy : nullptr;
}

// --- Settings and queries ------------------------------------------------------------------------

void WorldCore::SetGravity(glm::vec3 i_Gravity)
{
    m_Gravity = i_Gravity;
    m_Bullet.World().setGravity(ToBullet(i_Gravity));
    // Bullet only passes the change to awake bodies.
    m_Bodies.ForEach(
        [this](BodyProxy& io_Body)
        {
            // Bodies not built yet take up m_Gravity in Build. A sleeping body is woken, or it
            // would hang where it is under the new gravity.
            if (io_Body.Built && io_Body.Owner->UseGravity())
            {
                io_Body.Body->setGravity(ToBullet(m_Gravity));
                if (!io_Body.IsKinematic)
                    io_Body.Body->activate(true);
            }
        });
}

void WorldCore::SetLayersCollide(int i_LayerA, int i_LayerB, bool i_Collide)
{
    // Both masks change together so the relation stays symmetric: parting layers 2 and 5 clears
    // bit 5 in mask 2 and bit 2 in mask 5. The layers index the array directly and must lie
    // between 0 and Layers::Count - 1.
    auto& maskA = m_CollisionMasks[static_cast<std::size_t>(i_LayerA)];
    auto& maskB = m_CollisionMasks[static_cast<std::size_t>(i_LayerB)];
    const LayerMask oldA = maskA;
    const LayerMask oldB = maskB;
    if (i_Collide)
    {
        maskA |= Layers::Bit(i_LayerB);
        maskB |= Layers::Bit(i_LayerA);
    }
    else
    {
        maskA &= ~Layers::Bit(i_LayerB);
        maskB &= ~Layers::Bit(i_LayerA);
    }
    // Refiltering adds each object to the world anew, so a call that changes nothing stops here.
    if (maskA == oldA && maskB == oldB)
        return;
    m_FilterDirty = true;
    m_Dirty = true;
}

void WorldCore::RefreshAabbs()
{
    // Flush comes first because it can place objects and mark the boxes stale. Several queries in
    // a row with no change between them share one update.
    Flush();
    if (!m_AabbsStale)
        return;
    m_Bullet.World().updateAabbs();
    m_AabbsStale = false;
}

std::optional<RaycastHit> WorldCore::Raycast(glm::vec3 i_Origin, glm::vec3 i_Direction, float i_Distance,
                                             QueryFilter i_Filter)
{
    RefreshAabbs();
    return RayClosest(m_Bullet.World(), i_Origin, i_Direction, i_Distance, i_Filter);
}

std::vector<RaycastHit> WorldCore::RaycastAll(glm::vec3 i_Origin, glm::vec3 i_Direction, float i_Distance,
                                              QueryFilter i_Filter)
{
    RefreshAabbs();
    return RayAll(m_Bullet.World(), i_Origin, i_Direction, i_Distance, i_Filter);
}

std::vector<Collider*> WorldCore::OverlapSphere(glm::vec3 i_Center, float i_Radius, QueryFilter i_Filter)
{
    RefreshAabbs();
    return SphereOverlap(m_Bullet.World(), i_Center, i_Radius, i_Filter);
}

} // namespace Lumo::Engine::PhysicsInternal
