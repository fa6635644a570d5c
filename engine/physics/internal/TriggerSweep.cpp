/*
 * Catches what a moving trigger would jump over between two steps. Plan stores a body's start and
 * end pose, Sweep casts the body's convex trigger shapes along each stored path, and Order turns
 * the hits into notices. They hand their results on through m_Paths and m_Hits, so they run in
 * that order. Order has to follow a step's sweep even when nothing was hit, because it is what
 * empties the paths.
 */
#include "engine/physics/internal/TriggerSweep.h"

#include "engine/physics/internal/ObjectLookup.h"

#include <algorithm>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
// Moves shorter than this (squared, in units) are not swept: the step's own test sees them.
constexpr btScalar k_ShortestSweptMove = 1e-8f;

// Every collider the cast meets, once, at the first fraction it is met; the same pairs the world
// itself would test for the trigger.
class PathCollector final : public btCollisionWorld::ConvexResultCallback
{
public:
    // m_First marks where this trigger's hits begin in the shared list, so repeats are looked for
    // among its own hits and not those of triggers cast before it.
    PathCollector(const PairFilter& i_Filter, const ColliderProxy& i_Trigger,
                  std::vector<TriggerSweepHit>& o_Hits)
        : m_Filter(i_Filter), m_Trigger(i_Trigger), m_Hits(o_Hits), m_First(o_Hits.size())
    {
    }

    // A trigger without a broadphase handle is not in the world and meets nothing; its own proxy
    // is skipped because the cast starts inside it.
    bool needsCollision(btBroadphaseProxy* i_Proxy) const override
    {
        btBroadphaseProxy* const own = m_Trigger.Object->getBroadphaseHandle();
        return own != nullptr && i_Proxy != own && m_Filter.needBroadphaseCollision(own, i_Proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& i_Result,
                             bool /*i_NormalInWorldSpace*/) override
    {
        const int part =
            i_Result.m_localShapeInfo != nullptr ? i_Result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderProxy* const other = ColliderAt(*i_Result.m_hitCollisionObject, part);
        if (other == nullptr || other->Id == m_Trigger.Id)
            return m_closestHitFraction;
        const auto begin = m_Hits.begin() + static_cast<std::ptrdiff_t>(m_First);
        const auto known = std::find_if(
            begin, m_Hits.end(), [&](const TriggerSweepHit& i_Hit) { return i_Hit.OtherId == other->Id; });
        // A collider reported twice, say at 0.6 and then at 0.4, keeps one entry with 0.4.
        if (known != m_Hits.end())
            known->Fraction = std::min(known->Fraction, i_Result.m_hitFraction);
        else
            m_Hits.push_back({m_Trigger.Id, other->Id, i_Result.m_hitFraction});
        // The closest fraction stays at 1, so everything on the path is reported.
        return m_closestHitFraction;
    }

private:
    const PairFilter& m_Filter;
    const ColliderProxy& m_Trigger;
    std::vector<TriggerSweepHit>& m_Hits;
    std::size_t m_First;
};

bool SamePair(const Notice& i_Notice, std::uint32_t i_IdA, std::uint32_t i_IdB)
{
    return (i_Notice.IdA == i_IdA && i_Notice.IdB == i_IdB) ||
           (i_Notice.IdA == i_IdB && i_Notice.IdB == i_IdA);
}
} // namespace

void TriggerSweep::Plan(const BodyProxy& i_Body, const btTransform& i_From, const btTransform& i_To)
{
    // The limit is on the squared length, so it equals 0.0001 units of travel. A turn on the spot
    // has length 0 and plans nothing.
    if (!i_Body.Triggers.empty() && (i_To.getOrigin() - i_From.getOrigin()).length2() > k_ShortestSweptMove)
        m_Paths.push_back({i_Body.Id, i_Body.Generation, i_From, i_To});
}

void TriggerSweep::Sweep(const btCollisionWorld& i_World, const PairFilter& i_Filter,
                         const ProxyTable<BodyProxy>& i_Bodies, const ContactTracker& i_Contacts)
{
    m_Hits.clear();
    for (const Path& path : m_Paths)
    {
        // Looked up by id and generation, so a body removed since Plan yields null and its path is
        // dropped.
        const BodyProxy* const body = i_Bodies.Find(path.BodyId, path.BodyGeneration);
        if (body == nullptr)
            continue;
        for (const ColliderProxy* trigger : body->Triggers)
        {
            // The cast to btConvexShape below relies on this check.
            if (!trigger->Object || !trigger->Shape || !trigger->Shape->isConvex())
                continue;
            PathCollector collector(i_Filter, *trigger, m_Hits);
            // The path holds the object's poses; LocalPose carries them over to the trigger's
            // shape.
            i_World.convexSweepTest(static_cast<const btConvexShape*>(trigger->Shape.get()),
                                    path.From * trigger->LocalPose, path.To * trigger->LocalPose, collector);
        }
    }
    std::erase_if(m_Hits, [&](const TriggerSweepHit& i_Hit)
                  { return i_Contacts.Holds(i_Hit.TriggerId, i_Hit.OtherId); });
    // Each fraction belongs to its own path, so 0.4 of a long path sorts before 0.5 of a short
    // one. Equal fractions keep the order of the casts.
    std::stable_sort(m_Hits.begin(), m_Hits.end(),
                     [](const TriggerSweepHit& i_A, const TriggerSweepHit& i_B)
                     { return i_A.Fraction < i_B.Fraction; });
}

void TriggerSweep::Order(std::vector<Notice>& io_Notices, const ProxyTable<ColliderProxy>& i_Colliders,
                         ContactTracker& io_Contacts)
{
    // Cleared ahead of the early return, or a step without hits would sweep its paths again in the
    // next one.
    m_Paths.clear();
    if (m_Hits.empty())
        return;
    m_Swept.clear();
    for (std::size_t i = 0; i < m_Hits.size(); ++i)
    {
        const TriggerSweepHit& hit = m_Hits[i];
        // Two swept triggers may meet each other: the pair is announced once.
        const bool repeated =
            std::any_of(m_Hits.begin(), m_Hits.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const TriggerSweepHit& i_Earlier)
                        { return i_Earlier.TriggerId == hit.OtherId && i_Earlier.OtherId == hit.TriggerId; });
        // The hits are sorted, so of A meeting B at 0.2 and B meeting A at 0.7 the one at 0.2
        // stays.
        if (repeated)
            continue;
        const auto stillTouching = std::find_if(io_Notices.begin(), io_Notices.end(),
                                                [&](const Notice& i_Notice) {
                                                    return i_Notice.Kind == NoticeKind::TriggerEnter &&
                                                           SamePair(i_Notice, hit.TriggerId, hit.OtherId);
                                                });
        if (stillTouching != io_Notices.end())
        {
            // Copied before the erase, which invalidates the iterator.
            m_Swept.push_back(*stillTouching);
            io_Notices.erase(stillTouching);
            continue;
        }
        io_Contacts.Admit(hit.TriggerId, hit.OtherId, i_Colliders);
        m_Swept.push_back(PairNotice(NoticeKind::TriggerEnter, hit.TriggerId, hit.OtherId, i_Colliders));
        Notice exit = PairNotice(NoticeKind::TriggerExit, hit.TriggerId, hit.OtherId, i_Colliders);
        exit.PassedThrough = true;
        m_Swept.push_back(exit);
    }
    io_Notices.insert(io_Notices.end(), m_Swept.begin(), m_Swept.end());
    m_Hits.clear();
}

} // namespace Lumo::Engine::PhysicsInternal
