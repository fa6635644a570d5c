#pragma once
// Follows which pairs of colliders touch from one physics step to the next, by reading the
// contact manifolds Bullet keeps, and turns the changes into notices: trigger enter, stay and exit
// (a trigger pair counts once the shapes truly overlap), and collision enter for solid pairs.
// Solid pairs are followed only while one side's object has a receiver, so a receiver added to an
// object already touching something hears that contact begin. Pairs are kept by collider number,
// so rebuilding a collider's Bullet objects does not end them.

#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/ProxyTable.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine::PhysicsInternal
{

enum class NoticeKind
{
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter
};

struct Notice
{
    NoticeKind Kind = NoticeKind::TriggerEnter;
    // The two colliders, lower number first, with the generations they had.
    std::uint32_t IdA = 0;
    std::uint32_t GenerationA = 0;
    std::uint32_t IdB = 0;
    std::uint32_t GenerationB = 0;
    // Whether each side's object had receivers when the notice was made; a side without is
    // not visited.
    bool ReceiversA = true;
    bool ReceiversB = true;
    // Collision enter: a contact point and the contact normal pointing toward A.
    glm::vec3 Point{0.0f};
    glm::vec3 NormalTowardA{0.0f};
    // Trigger exit of a pair a sweep found passed through within the step (see TriggerSweep).
    bool PassedThrough = false;
};

// A notice about the pair of two colliders, with the generations they have now.
Notice PairNotice(NoticeKind i_Kind, std::uint32_t i_IdA, std::uint32_t i_IdB,
                  const ProxyTable<ColliderProxy>& i_Colliders);

class ContactTracker
{
public:
    // Reads the manifolds after a step and appends the notices of what changed since the last one.
    // i_StaticsMoved: static objects were awake for the step (placed or moved), so even a pair of
    // two objects asleep now may have changed.
    void Update(const btDispatcher& i_Dispatcher, const ProxyTable<ColliderProxy>& i_Colliders,
                bool i_StaticsMoved, std::vector<Notice>& o_Notices);
    // Forgets the pairs of a collider that leaves the world; those of its trigger pairs whose
    // enter was announced come out as exits.
    void Forget(ColliderProxy& io_Collider, const ProxyTable<ColliderProxy>& i_Colliders,
                std::vector<Notice>& o_Exits);
    // Records that a pair's enter notice went out, so that its exit will too.
    void MarkAnnounced(std::uint32_t i_IdA, std::uint32_t i_IdB);
    // Whether the two colliders touched at the last update.
    bool Holds(std::uint32_t i_IdA, std::uint32_t i_IdB) const;
    // A trigger pair that touched between two updates: held from now until Release, so that
    // removing either collider meanwhile announces its exit once its enter went out.
    void Admit(std::uint32_t i_IdA, std::uint32_t i_IdB, const ProxyTable<ColliderProxy>& i_Colliders);
    // Lets go of a pair; false when it was not held.
    bool Release(std::uint32_t i_IdA, std::uint32_t i_IdB, const ProxyTable<ColliderProxy>& i_Colliders);

private:
    struct Pair
    {
        std::uint64_t Key = 0;
        bool IsTrigger = false;
        bool Announced = false;
    };
    struct Touch
    {
        std::uint64_t Key = 0;
        bool IsTrigger = false;
        bool Body0IsA = false;
        bool ReceiversA = false;
        bool ReceiversB = false;
        const btPersistentManifold* Manifold = nullptr;
    };

    // What the last update read from the manifold in one slot of the dispatcher's list. Bullet
    // leaves the manifold of two objects that were asleep through a whole step as it was, so a
    // slot holding the same manifold of the same two objects, both asleep then and now, gives
    // the same touch without reading the manifold again (unless receivers changed meanwhile).
    struct ManifoldRead
    {
        const btPersistentManifold* Manifold = nullptr;
        const btCollisionObject* Body0 = nullptr;
        const btCollisionObject* Body1 = nullptr;
        bool Asleep = false;
        bool Touching = false;
        Touch Found;
    };

    // The touch of one manifold read afresh, if it is one the tracker follows.
    static bool ReadTouch(const btPersistentManifold& i_Manifold, int i_Generation, Touch& o_Touch);
    std::vector<Pair>::const_iterator FindPair(std::uint32_t i_IdA, std::uint32_t i_IdB) const;
    static void Count(const ProxyTable<ColliderProxy>& i_Colliders, std::uint64_t i_Key, int i_Change);

    std::vector<Pair> m_Pairs; // sorted by key
    std::vector<Pair> m_Next;
    std::vector<Touch> m_Touches;
    std::vector<ManifoldRead> m_Reads;
    int m_ReadGeneration = -1;
};

} // namespace Lumo::Engine::PhysicsInternal
