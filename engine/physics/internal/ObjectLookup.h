#pragma once
// From a Bullet object (and, for a body made of several colliders, the index of the part that was
// touched or hit) back to the world's record of the collider.

#include "engine/physics/internal/Proxies.h"

namespace Lumo::Engine::PhysicsInternal
{

// The part index is asked for only when the object is a body of several parts; reading it costs
// a trip to memory the common case does without.
template <typename PartIndex>
ColliderProxy* ColliderAt(const btCollisionObject& i_Object, PartIndex&& i_PartIndex)
{
    void* const record = i_Object.getUserPointer();
    if (record == nullptr)
        return nullptr;
    if (i_Object.getUserIndex() == static_cast<int>(ObjectKind::Collider))
        return static_cast<ColliderProxy*>(record);
    const auto* body = static_cast<const BodyProxy*>(record);
    const int part = i_PartIndex();
    if (part < 0 || static_cast<std::size_t>(part) >= body->Solids.size())
        return nullptr;
    return body->Solids[static_cast<std::size_t>(part)];
}

inline ColliderProxy* ColliderAt(const btCollisionObject& i_Object, int i_PartIndex)
{
    return ColliderAt(i_Object, [i_PartIndex] { return i_PartIndex; });
}

} // namespace Lumo::Engine::PhysicsInternal
