/*
 * Answers rays and spheres by letting Bullet propose collision objects and then judging the
 * colliders behind them one by one. A ray goes through CastRay, whose RayCollector turns accepted
 * Bullet hits into RaycastHits and either shortens the ray to the nearest or gathers them all,
 * sorted by distance. A sphere takes broadphase candidates by bounding box first and then measures
 * to each collider's closest point. Both read Bullet's bounding boxes, so the caller brings those
 * up to date beforehand.
 */
#include "engine/physics/internal/Queries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Conversions.h"
#include "engine/physics/internal/ObjectLookup.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
// A ray that starts inside a collider passes out of it unseen.
constexpr float k_InsideTolerance = 1e-5f;

bool Accepts(const ColliderProxy& i_Collider, QueryFilter i_Filter)
{
    // Bullet's group of a body is the union of its colliders' layers, so the layer is asked again
    // here for the one collider.
    return Layers::Contains(i_Filter.Mask, i_Collider.Layer) &&
           (i_Filter.HitTriggers || !i_Collider.IsTrigger);
}

// A point inside is its own closest point, at distance 0; an origin lying on the surface counts as
// inside too.
bool Contains(const Collider& i_Collider, glm::vec3 i_Point)
{
    return glm::distance(i_Collider.ClosestPoint(i_Point), i_Point) <= k_InsideTolerance;
}

class RayCollector final : public btCollisionWorld::RayResultCallback
{
public:
    RayCollector(glm::vec3 i_Origin, glm::vec3 i_Direction, float i_Distance, QueryFilter i_Filter,
                 bool i_All)
        : m_Origin(i_Origin), m_Direction(i_Direction), m_Distance(i_Distance), m_Filter(i_Filter),
          m_All(i_All)
    {
    }

    bool needsCollision(btBroadphaseProxy* i_Proxy) const override
    {
        // Replaces Bullet's own test, which would also ask the object's collision mask: layers set
        // not to collide still answer rays.
        return (static_cast<LayerMask>(i_Proxy->m_collisionFilterGroup) & m_Filter.Mask) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& i_Result, bool i_NormalInWorldSpace) override
    {
        // For a compound shape Bullet puts the child's index into m_triangleIndex; -1 stands for a
        // shape without parts.
        const int part =
            i_Result.m_localShapeInfo != nullptr ? i_Result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderProxy* collider = ColliderAt(*i_Result.m_collisionObject, part);
        // Returning the fraction unchanged keeps the ray at its length, so a refused collider does
        // not hide what lies behind it.
        if (collider == nullptr || !Accepts(*collider, m_Filter) || Contains(*collider->Owner, m_Origin))
            return m_closestHitFraction;
        btVector3 normal = i_Result.m_hitNormalLocal;
        if (!i_NormalInWorldSpace)
            normal = i_Result.m_collisionObject->getWorldTransform().getBasis() * normal;
        RaycastHit hit;
        // The fraction runs from 0 to 1 along the ray: 0.25 of a ray of 10 is a distance of 2.5.
        hit.Distance = i_Result.m_hitFraction * m_Distance;
        hit.Point = m_Origin + m_Direction * hit.Distance;
        // A zero normal cannot be normalised, so the hit then faces back along the ray.
        hit.Normal = normal.fuzzyZero() ? -m_Direction : glm::normalize(ToGlm(normal));
        hit.Collider = collider->Owner;
        hit.Rigidbody = collider->AttachedBody.Get();
        if (m_All)
        {
            Hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Objects come in no order of distance, but Bullet reports only hits nearer than
        // m_closestHitFraction, so a later hit is the better one.
        if (Hits.empty())
            Hits.push_back(hit);
        else
            Hits.front() = hit;
        m_collisionObject = i_Result.m_collisionObject;
        m_closestHitFraction = i_Result.m_hitFraction;
        return i_Result.m_hitFraction;
    }

    std::vector<RaycastHit> Hits;

private:
    glm::vec3 m_Origin;
    glm::vec3 m_Direction;
    float m_Distance;
    QueryFilter m_Filter;
    bool m_All;
};

class BroadphaseCollector final : public btBroadphaseAabbCallback
{
public:
    explicit BroadphaseCollector(LayerMask i_Mask) : m_Mask(i_Mask) {}

    bool process(const btBroadphaseProxy* i_Proxy) override
    {
        // A coarse test on the whole object; SphereOverlap repeats it per collider.
        if ((static_cast<LayerMask>(i_Proxy->m_collisionFilterGroup) & m_Mask) != 0)
            Objects.push_back(static_cast<const btCollisionObject*>(i_Proxy->m_clientObject));
        return true;
    }

    std::vector<const btCollisionObject*> Objects;

private:
    LayerMask m_Mask;
};

std::vector<RaycastHit> CastRay(const btCollisionWorld& i_World, glm::vec3 i_Origin, glm::vec3 i_Direction,
                                float i_Distance, QueryFilter i_Filter, bool i_All)
{
    RayCollector collector(i_Origin, i_Direction, i_Distance, i_Filter, i_All);
    const btVector3 from = ToBullet(i_Origin);
    const btVector3 to = ToBullet(i_Origin + i_Direction * i_Distance);
    i_World.rayTest(from, to, collector);
    // Hits at equal distances keep the order in which Bullet reported them.
    std::stable_sort(collector.Hits.begin(), collector.Hits.end(),
                     [](const RaycastHit& i_A, const RaycastHit& i_B)
                     { return i_A.Distance < i_B.Distance; });
    // A member of a local is not moved on return by itself, so without the move the hits would be
    // copied.
    return std::move(collector.Hits);
}
} // namespace

std::optional<RaycastHit> RayClosest(const btCollisionWorld& i_World, glm::vec3 i_Origin,
                                     glm::vec3 i_Direction, float i_Distance, QueryFilter i_Filter)
{
    std::vector<RaycastHit> hits = CastRay(i_World, i_Origin, i_Direction, i_Distance, i_Filter, false);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> RayAll(const btCollisionWorld& i_World, glm::vec3 i_Origin, glm::vec3 i_Direction,
                               float i_Distance, QueryFilter i_Filter)
{
    return CastRay(i_World, i_Origin, i_Direction, i_Distance, i_Filter, true);
}

std::vector<Collider*> SphereOverlap(const btCollisionWorld& i_World, glm::vec3 i_Center, float i_Radius,
                                     QueryFilter i_Filter)
{
    BroadphaseCollector candidates(i_Filter.Mask);
    const glm::vec3 reach(i_Radius);
    // Bullet's aabbTest is not const, hence the cast.
    const_cast<btCollisionWorld&>(i_World).getBroadphase()->aabbTest(ToBullet(i_Center - reach),
                                                                     ToBullet(i_Center + reach), candidates);
    std::vector<Collider*> found;
    const auto test = [&](const ColliderProxy* i_Collider)
    {
        if (i_Collider == nullptr || !Accepts(*i_Collider, i_Filter))
            return;
        // The boxes may overlap where the shapes do not: with radius 1, a point at (0.9, 0.9, 0)
        // is in the box but 1.27 away.
        if (glm::distance(i_Collider->Owner->ClosestPoint(i_Center), i_Center) <= i_Radius)
            found.push_back(i_Collider->Owner);
    };
    for (const btCollisionObject* object : candidates.Objects)
    {
        // A body of several solids is one candidate, so its parts are measured separately; a body
        // of one solid carries the Collider kind and takes the other branch.
        if (object->getUserIndex() == static_cast<int>(ObjectKind::Body))
            for (const ColliderProxy* part : static_cast<const BodyProxy*>(object->getUserPointer())->Solids)
                test(part);
        else
            test(ColliderAt(*object, -1));
    }
    return found;
}

} // namespace Lumo::Engine::PhysicsInternal
