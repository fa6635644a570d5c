/*
 * Scales a collider's geometry into measures and uses them both to build Bullet shapes and to find
 * nearest points. Measure takes care of boxes, spheres and capsules; hulls work from their scaled
 * points instead. BuildShape returns a hull shifted so that its centroid is the origin, together
 * with that offset, whereas ClosestPointInShape works on the unshifted points. Scales are made
 * absolute on every path, so a mirrored object gets the same shape as an unmirrored one.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include "engine/physics/internal/Conversions.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>
#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
// The smallest half extent or radius, and also the token volume of a flat or empty hull, which
// keeps sums of volumes above zero.
constexpr float k_MinimumMeasure = 1e-4f;
constexpr float k_BoxMargin = 0.04f;
constexpr float k_HullMargin = 0.01f;
// Hulls with more points are simplified: the cost of a contact grows with the point count.
constexpr std::size_t k_MaximumHullPoints = 64;

std::vector<btVector3> ScaledPoints(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale)
{
    std::vector<btVector3> points;
    points.reserve(i_Geometry.Points.size());
    for (const glm::vec3 point : i_Geometry.Points)
        points.push_back(ToBullet(point * i_Scale));
    return points;
}

struct HullMass
{
    glm::vec3 Center{0.0f};
    float Volume = 0.0f;
};

// The centroid and volume of the hull of the points, summed over tetrahedra from an inner point
// to the hull's faces; a flat or thinner hull counts its points' mean and a token volume.
HullMass MassOfHull(const std::vector<btVector3>& i_Points)
{
    btVector3 mean(0.0f, 0.0f, 0.0f);
    for (const btVector3& point : i_Points)
        mean += point;
    // Needs at least one point; BuildHull turns an empty set away before it calls here.
    mean /= static_cast<btScalar>(i_Points.size());
    HullMass mass{ToGlm(mean), k_MinimumMeasure};

    btConvexHullComputer hull;
    // The stride steps over the fourth float that btVector3 carries for padding; the zeros ask for
    // no shrinking.
    hull.compute(i_Points.front().m_floats, static_cast<int>(sizeof(btVector3)),
                 static_cast<int>(i_Points.size()), 0.0f, 0.0f);
    btVector3 weighted(0.0f, 0.0f, 0.0f);
    btScalar volume = 0.0f;
    for (int face = 0; face < hull.faces.size(); ++face)
    {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btVector3& a = hull.vertices[first->getSourceVertex()];
        // Fans the face into triangles around its first corner: a square a, p, q, r gives a-p-q
        // and a-q-r, ending at the edge that returns to a.
        for (const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
             edge->getTargetVertex() != first->getSourceVertex(); edge = edge->getNextEdgeOfFace())
        {
            const btVector3& b = hull.vertices[edge->getSourceVertex()];
            const btVector3& c = hull.vertices[edge->getTargetVertex()];
            // A tetrahedron's volume is a sixth of the triple product, taken absolute so that the
            // winding of the face does not matter. The corners of a unit cube give 12 pieces of
            // 1/12 each, together 1.
            const btScalar piece = btFabs((a - mean).dot((b - mean).cross(c - mean))) / 6.0f;
            // The centroid of a tetrahedron is the average of its four corners, here weighted by
            // its volume.
            weighted += piece * (mean + a + b + c) / 4.0f;
            volume += piece;
        }
    }
    if (volume > k_MinimumMeasure)
        mass = {ToGlm(weighted / volume), volume};
    return mass;
}

BuiltShape BuildHull(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale)
{
    if (i_Geometry.Points.empty())
        return {std::make_unique<btEmptyShape>(), glm::vec3(0.0f), k_MinimumMeasure};
    std::vector<btVector3> points = ScaledPoints(i_Geometry, i_Scale);
    const HullMass mass = MassOfHull(points);
    // Bullet turns a shape about its origin, so the centroid is moved there and handed back as the
    // offset.
    for (btVector3& point : points)
        point -= ToBullet(mass.Center);
    auto hull = std::make_unique<btConvexHullShape>(points.front().m_floats, static_cast<int>(points.size()),
                                                    static_cast<int>(sizeof(btVector3)));
    hull->setMargin(k_HullMargin);
    if (points.size() <= k_MaximumHullPoints)
        return {std::move(hull), mass.Center, mass.Volume};
    // Samples the hull's farthest points in a fixed set of directions. The centre and volume stay
    // those measured on the full set of points.
    btShapeHull simplifier(hull.get());
    simplifier.buildHull(k_HullMargin);
    auto simplified =
        std::make_unique<btConvexHullShape>(simplifier.getVertexPointer()->m_floats, simplifier.numVertices(),
                                            static_cast<int>(sizeof(btVector3)));
    simplified->setMargin(k_HullMargin);
    return {std::move(simplified), mass.Center, mass.Volume};
}
} // namespace

ScaledMeasures Measure(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale)
{
    const glm::vec3 scale = glm::abs(i_Scale);
    ScaledMeasures measures;
    switch (i_Geometry.Shape)
    {
    case ColliderShape::Box:
        measures.HalfExtents =
            glm::max(glm::abs(i_Geometry.Size) * scale * 0.5f, glm::vec3(k_MinimumMeasure));
        break;
    case ColliderShape::Sphere:
        // A sphere cannot stretch unevenly, so the largest axis scale counts: radius 0.5 under (1,
        // 2, 3) becomes 1.5.
        measures.Radius =
            std::max(std::abs(i_Geometry.Radius) * std::max({scale.x, scale.y, scale.z}), k_MinimumMeasure);
        break;
    case ColliderShape::Capsule:
    {
        const int axis = std::clamp(i_Geometry.Axis, 0, 2);
        // The two axes across the capsule: for axis 1 these are 2 and 0.
        const float crossScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        measures.Radius = std::max(std::abs(i_Geometry.Radius) * crossScale, k_MinimumMeasure);
        // The height includes both caps: height 2 with radius 0.5 leaves a half segment of 0.5. A
        // height below the diameter leaves 0, a plain ball.
        measures.HalfSegment =
            std::max(0.0f, std::abs(i_Geometry.Height) * scale[axis] * 0.5f - measures.Radius);
        break;
    }
    case ColliderShape::ConvexHull:
        // A hull's size lies in its points, so the measures keep their defaults.
        break;
    }
    return measures;
}

BuiltShape BuildShape(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale)
{
    constexpr float pi = std::numbers::pi_v<float>;
    const ScaledMeasures measures = Measure(i_Geometry, i_Scale);
    const float ball = 4.0f / 3.0f * pi * measures.Radius * measures.Radius * measures.Radius;
    switch (i_Geometry.Shape)
    {
    case ColliderShape::Box:
    {
        auto box = std::make_unique<btBoxShape>(ToBullet(measures.HalfExtents));
        // The margin lies inside a box; thin boxes need a thinner one.
        const float smallest =
            std::min({measures.HalfExtents.x, measures.HalfExtents.y, measures.HalfExtents.z});
        // A smallest half extent of 0.02 gives a margin of 0.005; from 0.16 upwards the full 0.04
        // applies.
        box->setMargin(std::min(k_BoxMargin, smallest * 0.25f));
        const float volume = 8.0f * measures.HalfExtents.x * measures.HalfExtents.y * measures.HalfExtents.z;
        return {std::move(box), glm::vec3(0.0f), volume};
    }
    case ColliderShape::Sphere:
        return {std::make_unique<btSphereShape>(measures.Radius), glm::vec3(0.0f), ball};
    case ColliderShape::Capsule:
    {
        // Bullet's capsule height is the distance between the caps' centres, not the whole length.
        // The two caps together make up one ball of volume.
        const float height = measures.HalfSegment * 2.0f;
        const float volume = ball + pi * measures.Radius * measures.Radius * height;
        switch (std::clamp(i_Geometry.Axis, 0, 2))
        {
        case 0:
            return {std::make_unique<btCapsuleShapeX>(measures.Radius, height), glm::vec3(0.0f), volume};
        case 2:
            return {std::make_unique<btCapsuleShapeZ>(measures.Radius, height), glm::vec3(0.0f), volume};
        default:
            return {std::make_unique<btCapsuleShape>(measures.Radius, height), glm::vec3(0.0f), volume};
        }
    }
    case ColliderShape::ConvexHull:
        return BuildHull(i_Geometry, glm::abs(i_Scale));
    }
    return {std::make_unique<btEmptyShape>(), glm::vec3(0.0f), k_MinimumMeasure};
}

glm::vec3 ClosestPointInShape(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale, glm::vec3 i_Point)
{
    const ScaledMeasures measures = Measure(i_Geometry, i_Scale);
    switch (i_Geometry.Shape)
    {
    case ColliderShape::Box:
        return glm::clamp(i_Point, -measures.HalfExtents, measures.HalfExtents);
    case ColliderShape::Sphere:
    {
        const float distance = glm::length(i_Point);
        // The inside case comes first, so a point at the centre does not lead to a division by
        // zero.
        return distance <= measures.Radius ? i_Point : i_Point * (measures.Radius / distance);
    }
    case ColliderShape::Capsule:
    {
        const int axis = std::clamp(i_Geometry.Axis, 0, 2);
        glm::vec3 onSegment(0.0f);
        // The capsule is a ball around the nearest point of its segment. With radius 0.5, half
        // segment 0.5 and axis 1, the point (3, 4.5, 0) is 5 away from (0, 0.5, 0) and maps to
        // (0.3, 0.9, 0).
        onSegment[axis] = std::clamp(i_Point[axis], -measures.HalfSegment, measures.HalfSegment);
        const glm::vec3 away = i_Point - onSegment;
        const float distance = glm::length(away);
        return distance <= measures.Radius ? i_Point : onSegment + away * (measures.Radius / distance);
    }
    case ColliderShape::ConvexHull:
    {
        if (i_Geometry.Points.empty())
            return glm::vec3(0.0f);
        const std::vector<btVector3> points = ScaledPoints(i_Geometry, glm::abs(i_Scale));
        btConvexHullShape hull(points.front().m_floats, static_cast<int>(points.size()),
                               static_cast<int>(sizeof(btVector3)));
        // Without this the hull would be swollen by Bullet's default margin and the nearest point
        // would lie off its surface.
        hull.setMargin(0.0f);
        btGjkEpaSolver2::sResults result;
        const btScalar distance = btGjkEpaSolver2::SignedDistance(ToBullet(i_Point), 0.0f, &hull,
                                                                  btTransform::getIdentity(), result);
        // Zero or less means touching or inside; otherwise the first witness is the point on the
        // hull.
        return distance <= 0.0f ? i_Point : ToGlm(result.witnesses[0]);
    }
    }
    return i_Point;
}

} // namespace Lumo::Engine::PhysicsInternal
