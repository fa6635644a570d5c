#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldCore.h"

#include <algorithm>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
// A few object handles without a heap allocation: the receivers of one object told of a notice
// (there is one in a notice for every step a pair stays together).
class HandleSet
{
public:
    bool Contains(ObjectHandle i_Handle) const
    {
        return std::find(m_Inline.begin(), m_Inline.begin() + static_cast<std::ptrdiff_t>(m_InlineCount),
                         i_Handle) != m_Inline.begin() + static_cast<std::ptrdiff_t>(m_InlineCount) ||
               std::find(m_More.begin(), m_More.end(), i_Handle) != m_More.end();
    }
    void Add(ObjectHandle i_Handle)
    {
        if (m_InlineCount < m_Inline.size())
            m_Inline[m_InlineCount++] = i_Handle;
        else
            m_More.push_back(i_Handle);
    }

private:
    std::array<ObjectHandle, 4> m_Inline;
    std::size_t m_InlineCount = 0;
    std::vector<ObjectHandle> m_More;
};
} // namespace

void WorldCore::Deliver(const std::vector<Notice>& i_Notices)
{
    for (const Notice& notice : i_Notices)
    {
        if (notice.Kind == NoticeKind::TriggerEnter)
        {
            if (m_Colliders.Find(notice.IdA, notice.GenerationA) == nullptr ||
                m_Colliders.Find(notice.IdB, notice.GenerationB) == nullptr)
                continue;
            // Announced before the handlers run, so an exit caused by one of them goes out too.
            m_Contacts.MarkAnnounced(notice.IdA, notice.IdB);
        }
        // Not held any more: a collider left meanwhile, and its exit went out then.
        if (notice.PassedThrough && !m_Contacts.Release(notice.IdA, notice.IdB, m_Colliders))
            continue;
        DeliverSide(notice, true);
        DeliverSide(notice, false);
    }
}

void WorldCore::DeliverJointBreaks(const std::vector<ObjectHandle>& i_Broken)
{
    for (const ObjectHandle handle : i_Broken)
    {
        auto* joint = static_cast<Joint*>(Object::Resolve(handle));
        if (joint == nullptr)
            continue;
        for (Component* component : joint->GetGameObject().GetComponents<Component>())
        {
            auto* receiver = dynamic_cast<PhysicsReceiver*>(component);
            if (receiver != nullptr && component->IsActiveAndEnabled() && Object::IsAlive(handle))
                receiver->OnJointBreak(*joint);
        }
        if (Object::IsAlive(handle))
            joint->GetScene().Destroy(*joint);
    }
}

void WorldCore::DeliverSide(const Notice& i_Notice, bool i_ToA)
{
    if (!(i_ToA ? i_Notice.ReceiversA : i_Notice.ReceiversB))
        return;
    const std::uint32_t selfId = i_ToA ? i_Notice.IdA : i_Notice.IdB;
    const std::uint32_t selfGeneration = i_ToA ? i_Notice.GenerationA : i_Notice.GenerationB;
    const std::uint32_t otherId = i_ToA ? i_Notice.IdB : i_Notice.IdA;
    const std::uint32_t otherGeneration = i_ToA ? i_Notice.GenerationB : i_Notice.GenerationA;
    std::uint64_t generation = PhysicsReceiver::Generation();
    // Who has been told: a handler may add or remove receivers, or remove either collider, so
    // everything is looked up again before each call and a changed list is walked anew.
    HandleSet told;
    std::size_t next = 0;
    for (;;)
    {
        ColliderProxy* self = m_Colliders.Find(selfId, selfGeneration);
        const ColliderProxy* other = m_Colliders.Find(otherId, otherGeneration);
        if (self == nullptr || other == nullptr)
            return;
        const std::vector<ReceiverList::Entry>& receivers = self->Receivers.Current(*self->OwnerObject);
        if (PhysicsReceiver::Generation() != generation)
        {
            generation = PhysicsReceiver::Generation();
            next = 0;
        }
        if (next >= receivers.size())
            return;
        const ReceiverList::Entry entry = receivers[next++];
        if (!Object::IsAlive(entry.Handle) || told.Contains(entry.Handle))
            continue;
        if (!entry.Owner->IsActiveAndEnabled())
            continue;
        told.Add(entry.Handle);
        switch (i_Notice.Kind)
        {
        case NoticeKind::TriggerEnter:
            entry.Receiver->OnTriggerEnter(*other->Owner);
            break;
        case NoticeKind::TriggerStay:
            entry.Receiver->OnTriggerStay(*other->Owner);
            break;
        case NoticeKind::TriggerExit:
            entry.Receiver->OnTriggerExit(*other->Owner);
            break;
        case NoticeKind::CollisionEnter:
        {
            Collision collision;
            collision.Collider = other->Owner;
            collision.Rigidbody = other->AttachedBody.Get();
            collision.ThisCollider = self->Owner;
            collision.Point = i_Notice.Point;
            collision.Normal = i_ToA ? i_Notice.NormalTowardA : -i_Notice.NormalTowardA;
            entry.Receiver->OnCollisionEnter(collision);
            break;
        }
        }
    }
}

} // namespace Lumo::Engine::PhysicsInternal
