/*
 * Compares the contacts Bullet reports after a step with the pairs held from before, and turns the
 * differences into notices. Update reads each manifold into a touch, reusing the earlier reading
 * where both objects slept, sorts the touches by key and merges them against the held pairs. Both
 * lists must be in ascending key order, and the other methods search or edit the held pairs under
 * the same rule. Each pair added or dropped goes through Count, so a collider's PairCount tells
 * Forget whether there is anything to look for. A new pair starts unannounced, and a trigger exit
 * comes out only if MarkAnnounced was called for the pair in between.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/internal/Conversions.h"
#include "engine/physics/internal/ObjectLookup.h"

#include <algorithm>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
// Gives one key for a pair whichever way round it comes: ids 7 and 3 both ways make
// 0x0000000300000007. Keys therefore sort by the lower id first, then by the higher.
std::uint64_t KeyOf(std::uint32_t i_IdA, std::uint32_t i_IdB)
{
    const std::uint32_t low = std::min(i_IdA, i_IdB);
    const std::uint32_t high = std::max(i_IdA, i_IdB);
    return (std::uint64_t{low} << 32) | high;
}

std::uint32_t LowId(std::uint64_t i_Key)
{
    return static_cast<std::uint32_t>(i_Key >> 32);
}

std::uint32_t HighId(std::uint64_t i_Key)
{
    return static_cast<std::uint32_t>(i_Key & 0xFFFFFFFFu);
}

// One side of a touching pair: its collider's number and whether its object has receivers.
struct Side
{
    std::uint32_t Id = 0;
    bool HasReceivers = false;
};

// OwnerObject is dereferenced, so it must be set before the collider's contacts are read.
bool HasReceivers(ColliderProxy& io_Collider)
{
    return !io_Collider.Receivers.Current(*io_Collider.OwnerObject).empty();
}

// The receiver generation as the hints hold it.
int HintGeneration()
{
    // Keeping 30 bits leaves room for the receiver bit below them and keeps the packed hint
    // non-negative, so a negative hint can mean that none was stored.
    return static_cast<int>(PhysicsReceiver::Generation() & 0x3FFFFFFFu);
}

// The slow half of ReadSide: the records looked up, the hint brought up to date.
bool LookUpSide(const btCollisionObject& i_Object, int i_PartIndex, int i_Generation, Side& o_Side)
{
    ColliderProxy* collider = nullptr;
    if (i_Object.getUserIndex() == static_cast<int>(ObjectKind::Collider))
    {
        collider = static_cast<ColliderProxy*>(i_Object.getUserPointer());
        const bool receivers = HasReceivers(*collider);
        // Packs generation and answer together: generation 5 with receivers gives 11, which
        // ReadSide takes apart as 11 >> 1 = 5 and 11 & 1 = 1.
        const_cast<btCollisionObject&>(i_Object).setUserIndex3((i_Generation << 1) | (receivers ? 1 : 0));
        o_Side = {collider->Id, receivers};
        return true;
    }
    // A body of several colliders gets no hint, because the collider, and so the answer, depends
    // on which part was touched.
    collider = ColliderAt(i_Object, i_PartIndex);
    if (collider == nullptr)
        return false;
    o_Side = {collider->Id, HasReceivers(*collider)};
    return true;
}

// For an object that is one collider, the side comes from the Bullet object itself: the number
// from user index 2, the receivers from a hint in user index 3 holding the answer together with
// the low bits of the receiver generation it was found under. The scan of touching pairs thus
// reads no records for most pairs. (A hint could only mislead after a multiple of 2^30 receiver
// changes between two looks at one object.)
inline bool ReadSide(const btPersistentManifold& i_Manifold, int i_Body, int i_Generation, Side& o_Side)
{
    const btCollisionObject& object = i_Body == 0 ? *i_Manifold.getBody0() : *i_Manifold.getBody1();
    if (object.getUserPointer() == nullptr)
        return false;
    const int hint = object.getUserIndex3();
    if (object.getUserIndex() == static_cast<int>(ObjectKind::Collider) && hint >= 0 &&
        (hint >> 1) == i_Generation)
    {
        o_Side = {static_cast<std::uint32_t>(object.getUserIndex2()), (hint & 1) != 0};
        return true;
    }
    // Needs at least one contact point, which ReadTouch has checked before calling. The first
    // point's part index stands for the whole manifold.
    const btManifoldPoint& first = i_Manifold.getContactPoint(0);
    return LookUpSide(object, i_Body == 0 ? first.m_index0 : first.m_index1, i_Generation, o_Side);
}

bool Penetrating(const btPersistentManifold& i_Manifold)
{
    // Manifolds can also hold points whose shapes are still a small distance apart, so having a
    // contact is not enough. A distance of exactly zero counts as touching.
    for (int i = 0; i < i_Manifold.getNumContacts(); ++i)
        if (i_Manifold.getContactPoint(i).getDistance() <= 0.0f)
            return true;
    return false;
}

// Generations start at 1, so a notice for an empty slot names no collider.
std::uint32_t GenerationOf(const ProxyTable<ColliderProxy>& i_Colliders, std::uint32_t i_Id)
{
    const ColliderProxy* collider = i_Colliders.At(i_Id);
    return collider != nullptr ? collider->Generation : 0;
}

Notice MakeNotice(NoticeKind i_Kind, std::uint64_t i_Key, const ProxyTable<ColliderProxy>& i_Colliders)
{
    return PairNotice(i_Kind, LowId(i_Key), HighId(i_Key), i_Colliders);
}

void DescribeContact(const btPersistentManifold& i_Manifold, bool i_Body0IsA, Notice& io_Notice)
{
    // The deepest point has the smallest distance: of 0.01, -0.03 and -0.02 the second is taken.
    // On a tie the earlier point stays.
    int deepest = 0;
    for (int i = 1; i < i_Manifold.getNumContacts(); ++i)
        if (i_Manifold.getContactPoint(i).getDistance() < i_Manifold.getContactPoint(deepest).getDistance())
            deepest = i;
    const btManifoldPoint& point = i_Manifold.getContactPoint(deepest);
    // The B in Bullet's name is body 1 of the manifold, not the notice's side B, which is the
    // collider with the higher id.
    io_Notice.Point = ToGlm(point.getPositionWorldOnB());
    // Bullet's normal points from body 1 toward body 0.
    const glm::vec3 towardBody0 = ToGlm(point.m_normalWorldOnB);
    io_Notice.NormalTowardA = i_Body0IsA ? towardBody0 : -towardBody0;
}
} // namespace

Notice PairNotice(NoticeKind i_Kind, std::uint32_t i_IdA, std::uint32_t i_IdB,
                  const ProxyTable<ColliderProxy>& i_Colliders)
{
    // ReceiversA and ReceiversB keep their default of true here, so a caller that knows better
    // must set them. Exits leave them, and both sides then count as having receivers.
    Notice notice;
    notice.Kind = i_Kind;
    notice.IdA = std::min(i_IdA, i_IdB);
    notice.IdB = std::max(i_IdA, i_IdB);
    notice.GenerationA = GenerationOf(i_Colliders, notice.IdA);
    notice.GenerationB = GenerationOf(i_Colliders, notice.IdB);
    return notice;
}

void ContactTracker::Count(const ProxyTable<ColliderProxy>& i_Colliders, std::uint64_t i_Key, int i_Change)
{
    // An id whose slot is empty is skipped, so a pair can still be dropped after one of its
    // colliders has gone.
    for (const std::uint32_t id : {LowId(i_Key), HighId(i_Key)})
        if (ColliderProxy* collider = i_Colliders.At(id))
            collider->PairCount =
                static_cast<std::uint32_t>(static_cast<int>(collider->PairCount) + i_Change);
}

bool ContactTracker::ReadTouch(const btPersistentManifold& i_Manifold, int i_Generation, Touch& o_Touch)
{
    if (i_Manifold.getNumContacts() == 0)
        return false;
    // Triggers are the only objects without contact response.
    const bool trigger =
        !i_Manifold.getBody0()->hasContactResponse() || !i_Manifold.getBody1()->hasContactResponse();
    if (trigger && !Penetrating(i_Manifold))
        return false;
    Side side0;
    Side side1;
    // Equal ids would make a pair of a collider with itself, and Count would change the same
    // record twice.
    if (!ReadSide(i_Manifold, 0, i_Generation, side0) || !ReadSide(i_Manifold, 1, i_Generation, side1) ||
        side0.Id == side1.Id)
        return false;
    // Most solid contacts (a pile of debris) concern no receiver: they need no following.
    if (!trigger && !side0.HasReceivers && !side1.HasReceivers)
        return false;
    // Body order in a manifold is Bullet's own, so sides are reordered by id to match the key. The
    // flag is kept for turning the normal later.
    const bool body0IsA = side0.Id < side1.Id;
    const Side& a = body0IsA ? side0 : side1;
    const Side& b = body0IsA ? side1 : side0;
    o_Touch = {KeyOf(a.Id, b.Id), trigger, body0IsA, a.HasReceivers, b.HasReceivers, &i_Manifold};
    return true;
}

void ContactTracker::Update(const btDispatcher& i_Dispatcher, const ProxyTable<ColliderProxy>& i_Colliders,
                            bool i_StaticsMoved, std::vector<Notice>& o_Notices)
{
    const int generation = HintGeneration();
    // A change of receivers alters which solid pairs are followed and the receiver flags in each
    // touch, so no earlier reading holds after it. The stored generation starts at -1, which no
    // masked generation equals, so the first update reads everything.
    const bool mayReuse = !i_StaticsMoved && generation == m_ReadGeneration;
    m_ReadGeneration = generation;
    const int manifolds = i_Dispatcher.getNumManifolds();
    // Nothing read afresh: the touches are those of the last update, sorted already.
    bool changed = !mayReuse || static_cast<std::size_t>(manifolds) != m_Reads.size();
    // The size is compared before this, since a manifold dropped from the end of the list leaves
    // no slot that would show the change. Slots added here have a null manifold and so get read.
    m_Reads.resize(static_cast<std::size_t>(manifolds));
    for (int i = 0; i < manifolds; ++i)
    {
        const btPersistentManifold* manifold =
            const_cast<btDispatcher&>(i_Dispatcher).getManifoldByIndexInternal(i);
        const btCollisionObject* body0 = manifold->getBody0();
        const btCollisionObject* body1 = manifold->getBody1();
        const bool asleep = !body0->isActive() && !body1->isActive();
        ManifoldRead& read = m_Reads[static_cast<std::size_t>(i)];
        const bool unchanged = mayReuse && asleep && read.Asleep && read.Manifold == manifold &&
                               read.Body0 == body0 && read.Body1 == body1;
        // Stored only after the comparison above, which needs the previous value. A pair that has
        // just fallen asleep is thus read once more and reused from the next update on.
        read.Asleep = asleep;
        if (unchanged)
            continue;
        changed = true;
        read.Manifold = manifold;
        read.Body0 = body0;
        read.Body1 = body1;
        // Found keeps its old content when ReadTouch returns false, so it is meaningful only while
        // Touching is true.
        read.Touching = ReadTouch(*manifold, generation, read.Found);
    }
    if (changed)
    {
        m_Touches.clear();
        for (const ManifoldRead& read : m_Reads)
            if (read.Touching)
                m_Touches.push_back(read.Found);
        std::sort(m_Touches.begin(), m_Touches.end(),
                  [](const Touch& i_A, const Touch& i_B) { return i_A.Key < i_B.Key; });
    }

    m_Next.clear();
    std::size_t old = 0;
    std::size_t now = 0;
    // A solid pair ends without a notice, as does a trigger pair whose enter was never announced;
    // the count drops in each case.
    const auto leave = [&](const Pair& i_Pair)
    {
        if (i_Pair.IsTrigger && i_Pair.Announced)
            o_Notices.push_back(MakeNotice(NoticeKind::TriggerExit, i_Pair.Key, i_Colliders));
        Count(i_Colliders, i_Pair.Key, -1);
    };
    const auto arrive = [&](const Touch& i_Touch)
    {
        Notice notice = MakeNotice(i_Touch.IsTrigger ? NoticeKind::TriggerEnter : NoticeKind::CollisionEnter,
                                   i_Touch.Key, i_Colliders);
        notice.ReceiversA = i_Touch.ReceiversA;
        notice.ReceiversB = i_Touch.ReceiversB;
        if (!i_Touch.IsTrigger)
            DescribeContact(*i_Touch.Manifold, i_Touch.Body0IsA, notice);
        o_Notices.push_back(notice);
        Count(i_Colliders, i_Touch.Key, +1);
        m_Next.push_back({i_Touch.Key, i_Touch.IsTrigger, false});
    };
    // Walks both sorted lists at once: held keys 10 and 20 against touches 20 and 30 make 10
    // leave, 20 stay and 30 arrive. Pairs reach m_Next in ascending order, which keeps m_Pairs
    // sorted after the swap.
    while (old < m_Pairs.size() || now < m_Touches.size())
    {
        // Two manifolds may stand for one pair of colliders; the first decides.
        if (now > 0 && now < m_Touches.size() && m_Touches[now].Key == m_Touches[now - 1].Key)
        {
            // Without this skip, the second touch would find its held pair already passed and
            // arrive as a new one.
            ++now;
            continue;
        }
        if (now == m_Touches.size() || (old < m_Pairs.size() && m_Pairs[old].Key < m_Touches[now].Key))
        {
            leave(m_Pairs[old++]);
        }
        else if (old == m_Pairs.size() || m_Touches[now].Key < m_Pairs[old].Key)
        {
            arrive(m_Touches[now++]);
        }
        else if (m_Pairs[old].IsTrigger != m_Touches[now].IsTrigger)
        {
            // The collider changed between trigger and solid while touching, so the old pair ends
            // before the new one begins, under the same key.
            leave(m_Pairs[old++]);
            arrive(m_Touches[now++]);
        }
        else
        {
            const Pair& kept = m_Pairs[old++];
            const Touch& touch = m_Touches[now++];
            if (kept.IsTrigger && (touch.ReceiversA || touch.ReceiversB))
            {
                Notice notice = MakeNotice(NoticeKind::TriggerStay, kept.Key, i_Colliders);
                notice.ReceiversA = touch.ReceiversA;
                notice.ReceiversB = touch.ReceiversB;
                o_Notices.push_back(notice);
            }
            // Copies the pair whole, so its Announced mark survives from step to step.
            m_Next.push_back(kept);
        }
    }
    std::swap(m_Pairs, m_Next);
}

void ContactTracker::Forget(ColliderProxy& io_Collider, const ProxyTable<ColliderProxy>& i_Colliders,
                            std::vector<Notice>& o_Exits)
{
    if (io_Collider.PairCount == 0)
        return;
    const std::uint32_t id = io_Collider.Id;
    // The predicate runs once for each pair, so its notices and counts are not doubled, and the
    // remaining pairs keep their order. The collider should still be in the table, since the exit
    // notices take their generations from there.
    std::erase_if(m_Pairs,
                  [&](const Pair& i_Pair)
                  {
                      if (LowId(i_Pair.Key) != id && HighId(i_Pair.Key) != id)
                          return false;
                      if (i_Pair.IsTrigger && i_Pair.Announced)
                          o_Exits.push_back(MakeNotice(NoticeKind::TriggerExit, i_Pair.Key, i_Colliders));
                      Count(i_Colliders, i_Pair.Key, -1);
                      return true;
                  });
    io_Collider.PairCount = 0;
}

std::vector<ContactTracker::Pair>::const_iterator ContactTracker::FindPair(std::uint32_t i_IdA,
                                                                           std::uint32_t i_IdB) const
{
    const std::uint64_t key = KeyOf(i_IdA, i_IdB);
    const auto found =
        std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key,
                         [](const Pair& i_Pair, std::uint64_t i_Key) { return i_Pair.Key < i_Key; });
    return found != m_Pairs.end() && found->Key == key ? found : m_Pairs.end();
}

void ContactTracker::MarkAnnounced(std::uint32_t i_IdA, std::uint32_t i_IdB)
{
    const auto found = FindPair(i_IdA, i_IdB);
    if (found != m_Pairs.end())
        m_Pairs[static_cast<std::size_t>(found - m_Pairs.cbegin())].Announced = true;
}

bool ContactTracker::Holds(std::uint32_t i_IdA, std::uint32_t i_IdB) const
{
    return FindPair(i_IdA, i_IdB) != m_Pairs.end();
}

void ContactTracker::Admit(std::uint32_t i_IdA, std::uint32_t i_IdB,
                           const ProxyTable<ColliderProxy>& i_Colliders)
{
    const std::uint64_t key = KeyOf(i_IdA, i_IdB);
    const auto place =
        std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key,
                         [](const Pair& i_Pair, std::uint64_t i_Key) { return i_Pair.Key < i_Key; });
    if (place != m_Pairs.end() && place->Key == key)
        return;
    // Inserting at the lower bound keeps the list sorted. A pair already held is left as it was,
    // including its Announced mark.
    m_Pairs.insert(place, {key, true, false});
    Count(i_Colliders, key, +1);
}

bool ContactTracker::Release(std::uint32_t i_IdA, std::uint32_t i_IdB,
                             const ProxyTable<ColliderProxy>& i_Colliders)
{
    const auto found = FindPair(i_IdA, i_IdB);
    if (found == m_Pairs.end())
        return false;
    // Counted before the erase, which invalidates the iterator the key is read through. No exit
    // notice is made here.
    Count(i_Colliders, found->Key, -1);
    m_Pairs.erase(found);
    return true;
}

} // namespace Lumo::Engine::PhysicsInternal
