/*
 * Measures how far a point lies from a shape by moving the point into the shape's own frame and
 * applying a formula for its kind. To handles the repeated copies and calls ToSingle, which picks
 * the formula; a union goes back through To for its children, so shapes nest to any depth. Bounds
 * and SingleBounds mirror that structure for boxes. Parts are joined with min and cut with max of
 * the negated distance, and no function keeps state between calls.
 */
#include "tools/spritegen/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace Lumo::Tools
{

namespace
{
// The starting value of the running minimums, and the answer for a part that has no extent, so
// that it loses against every real part.
constexpr float k_Far = std::numeric_limits<float>::max();
// Sharper turns than this ratio of miter length to half width are bevelled, as in SVG.
constexpr float k_MiterLimit = 4.0f;

// Positive when i_B points clockwise from i_A on a y-down canvas: right (1, 0) and down (0, 1)
// give 1.
float Cross(glm::vec2 i_A, glm::vec2 i_B)
{
    return i_A.x * i_B.y - i_A.y * i_B.x;
}

// Rotates a point by the given angle about the origin; positive is clockwise on a y-down canvas.
glm::vec2 Rotate(glm::vec2 i_Point, float i_Degrees)
{
    const float radians = glm::radians(i_Degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // A quarter turn takes (1, 0), right, to (0, 1), down.
    return {i_Point.x * c - i_Point.y * s, i_Point.x * s + i_Point.y * c};
}

// The unit direction of an angle measured clockwise from the top of the canvas.
glm::vec2 Direction(float i_Degrees)
{
    const float radians = glm::radians(i_Degrees);
    // 0 degrees gives (0, -1), up, and 90 gives (1, 0), right.
    return {std::sin(radians), -std::cos(radians)};
}

// A rectangle along a segment, reaching i_Before and i_After beyond its ends.
float ToSegmentBox(glm::vec2 i_Point, glm::vec2 i_From, glm::vec2 i_To, float i_HalfWidth, float i_Before,
                   float i_After)
{
    const glm::vec2 along = i_To - i_From;
    const float length = glm::length(along);
    // Two equal points have no direction to divide out, so the segment drops out of the caller's
    // minimum.
    if (length <= 0.0f)
        return k_Far;
    const glm::vec2 direction = along / length;
    const glm::vec2 local = i_Point - i_From;
    // u runs along the segment from i_From, v across it.
    const float u = glm::dot(local, direction);
    const float v = Cross(direction, local);
    // Unequal reaches shift the middle of the box: length 10 with 0 before and 2 after gives
    // centre 6 and half 6, which covers u from 0 to 12.
    const float centre = (length + i_After - i_Before) * 0.5f;
    const float half = (length + i_After + i_Before) * 0.5f;
    const glm::vec2 q{std::abs(u - centre) - half, std::abs(v) - i_HalfWidth};
    // Outside, the first term is the distance to the nearest side or corner, q = (3, 4) giving 5;
    // inside, the second is the depth below the nearest side, q = (-3, -1) giving -1. The other
    // term is 0 in each case.
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
}

// One side of a stroke with sharp corners: the path's points pushed out by the half width along
// i_Side times the left normal, with mitres at the bends (bevels where a mitre would be too long
// on the outside of a bend).
std::vector<glm::vec2> OffsetSide(const Geometry& i_Path, float i_Side, float i_Reach)
{
    const std::vector<glm::vec2>& points = i_Path.Vertices;
    const std::size_t count = points.size();
    const float halfWidth = i_Path.Width * 0.5f;
    const auto normal = [](glm::vec2 i_Direction) { return glm::vec2(-i_Direction.y, i_Direction.x); };
    std::vector<glm::vec2> side;
    for (std::size_t i = 0; i < count; ++i)
    {
        // The ends of an open path have one neighbour and take a cap; a closed path has no ends,
        // and the modulo below wraps its indices around.
        const bool first = !i_Path.Closed && i == 0;
        const bool last = !i_Path.Closed && i + 1 == count;
        const glm::vec2 in = first ? glm::vec2(0.0f) : points[i] - points[(i + count - 1) % count];
        const glm::vec2 out = last ? glm::vec2(0.0f) : points[(i + 1) % count] - points[i];
        // A point repeated in the path gives a zero vector on one side, which cannot be
        // normalised, so the direction on the other side stands in.
        const glm::vec2 d1 = glm::length(in) > 0.0f ? glm::normalize(in) : glm::normalize(out);
        const glm::vec2 d2 = glm::length(out) > 0.0f ? glm::normalize(out) : d1;
        const glm::vec2 n1 = normal(d1) * i_Side;
        const glm::vec2 n2 = normal(d2) * i_Side;
        if (first)
        {
            // The end is moved back against the path by the cap's reach, and the last point
            // forward by the same amount.
            side.push_back(points[i] + n2 * halfWidth - d2 * i_Reach);
            continue;
        }
        if (last)
        {
            side.push_back(points[i] + n1 * halfWidth + d1 * i_Reach);
            continue;
        }
        // Positive when the path bends towards this side. Going right, then down, turn is 1 for
        // i_Side 1, the inner side, and -1 for i_Side -1, the outer one.
        const float turn = Cross(d1, d2) * i_Side;
        // Where the path doubles straight back the two normals cancel and their sum has no
        // direction, so n1 is used.
        const glm::vec2 mitre = glm::length(n1 + n2) > 1e-6f ? glm::normalize(n1 + n2) : n1;
        // The cosine of half the bend angle; the mitre is the half width divided by it. A
        // right-angled bend has 0.707 and a mitre of 1.41 half widths. At 0.25 the mitre would be
        // 4 half widths, where outer corners switch to a bevel and the divisor for inner ones
        // stops shrinking.
        const float cosine = glm::dot(mitre, n1);
        const bool outside = turn < 0.0f;
        if (outside && (i_Path.Join == LineJoin::Bevel || cosine <= 1.0f / k_MiterLimit))
        {
            side.push_back(points[i] + n1 * halfWidth);
            side.push_back(points[i] + n2 * halfWidth);
        }
        else
            side.push_back(points[i] + mitre * (halfWidth / std::max(cosine, 1.0f / k_MiterLimit)));
    }
    return side;
}

// Sharp-cornered strokes as the polygon between their two offset sides, so no seam runs across
// the stroke where two segments meet.
float ToSharpPath(const Geometry& i_Path, glm::vec2 i_Point)
{
    // A round cap gets no reach here, because its discs are added to the finished outline further
    // down.
    const float reach = i_Path.Cap == LineCap::Square ? i_Path.Width * 0.5f : 0.0f;
    std::vector<glm::vec2> left = OffsetSide(i_Path, 1.0f, reach);
    std::vector<glm::vec2> right = OffsetSide(i_Path, -1.0f, reach);
    if (i_Path.Closed)
    {
        // A ring between two outlines: inside exactly one of them.
        const float a = ShapeDistance::ToPolygon(left, i_Point);
        const float b = ShapeDistance::ToPolygon(right, i_Point);
        // Which outline is the outer one depends on the winding, so the formula treats both alike.
        // With a = -3 and b = 2 the result is max(-3, -2) = -2, within the stroke; with a = -9 and
        // b = -5 it is max(-9, 5) = 5, in the hole.
        return std::max(std::min(a, b), -std::max(a, b));
    }
    // Appending the right side backwards makes the outline go up one side and return along the
    // other; in the same order its edges would cross.
    left.insert(left.end(), right.rbegin(), right.rend());
    float distance = ShapeDistance::ToPolygon(left, i_Point);
    if (i_Path.Cap == LineCap::Round)
        for (const glm::vec2 end : {i_Path.Vertices.front(), i_Path.Vertices.back()})
            distance = std::min(distance, glm::length(i_Point - end) - i_Path.Width * 0.5f);
    return distance;
}

float ToPath(const Geometry& i_Path, glm::vec2 i_Point)
{
    if (i_Path.Join != LineJoin::Round)
        return ToSharpPath(i_Path, i_Point);
    // Round joins: capsules around every segment (flat or square boxes at open ends).
    const std::vector<glm::vec2>& points = i_Path.Vertices;
    const std::size_t count = points.size();
    const float halfWidth = i_Path.Width * 0.5f;
    // A closed path has one segment more, from the last point back to the first.
    const std::size_t segments = i_Path.Closed ? count : count - 1;
    const float capReach = i_Path.Cap == LineCap::Square ? halfWidth : 0.0f;
    float distance = k_Far;
    for (std::size_t i = 0; i < segments; ++i)
    {
        // In a path of one segment both flags are set, so that box is extended at each end.
        const bool first = !i_Path.Closed && i == 0;
        const bool last = !i_Path.Closed && i + 1 == segments;
        distance = std::min(distance, ToSegmentBox(i_Point, points[i], points[(i + 1) % count], halfWidth,
                                                   first ? capReach : 0.0f, last ? capReach : 0.0f));
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        // The discs round the joints and fill the wedge on the outside of each bend. At an open
        // end a disc would push a flat cap out by half a width, so it is added just for round
        // caps.
        const bool end = !i_Path.Closed && (i == 0 || i + 1 == count);
        if (!end || i_Path.Cap == LineCap::Round)
            distance = std::min(distance, glm::length(i_Point - points[i]) - halfWidth);
    }
    return distance;
}

// Angles are degrees clockwise from the top, with EndAngle at or after StartAngle. The result
// comes from the full ring within the sweep and from the nearer end outside it.
float ToArc(const Geometry& i_Arc, glm::vec2 i_Point)
{
    const glm::vec2 local = i_Point - i_Arc.Center;
    const float halfWidth = i_Arc.Width * 0.5f;
    const float band = std::abs(glm::length(local) - i_Arc.Radius) - halfWidth;
    const float sweep = i_Arc.EndAngle - i_Arc.StartAngle;
    if (sweep >= 360.0f)
        return band;
    // The inverse of Direction, in the range -180 to 180.
    const float angle = glm::degrees(std::atan2(local.x, -local.y));
    // fmod keeps the sign of its first argument, hence the added 360 and second fmod. For an arc
    // from 350 to 370, a point at 5 degrees gives -345, then 15, which lies within the sweep of
    // 20.
    const float fromStart = std::fmod(std::fmod(angle - i_Arc.StartAngle, 360.0f) + 360.0f, 360.0f);
    const glm::vec2 startPoint = i_Arc.Center + Direction(i_Arc.StartAngle) * i_Arc.Radius;
    const glm::vec2 endPoint = i_Arc.Center + Direction(i_Arc.EndAngle) * i_Arc.Radius;
    if (i_Arc.Cap == LineCap::Round)
    {
        if (fromStart <= sweep)
            return band;
        return std::min(glm::length(i_Point - startPoint), glm::length(i_Point - endPoint)) - halfWidth;
    }
    // Flat ends: the arc's band cut by the two radial lines (square caps reach half a width further).
    const float reach = i_Arc.Cap == LineCap::Square ? halfWidth : 0.0f;
    const glm::vec2 startTangent = Direction(i_Arc.StartAngle + 90.0f);
    const glm::vec2 endTangent = Direction(i_Arc.EndAngle + 90.0f);
    // Both values are signed distances past an end's cutting line: negative on the arc's side,
    // positive beyond it.
    const float beyondStart = -glm::dot(i_Point - startPoint, startTangent) - reach;
    const float beyondEnd = glm::dot(i_Point - endPoint, endTangent) - reach;
    if (fromStart <= sweep)
    {
        // Each cutting line is endless, so just the one belonging to the nearer half may be
        // applied. On an arc from 0 to 270 degrees, a point at 200 lies beyond the start line
        // although it is on the arc; being past 135, it is tested against the end.
        const float cut = fromStart <= sweep * 0.5f ? beyondStart : beyondEnd;
        return std::max(band, cut);
    }
    // The gap is shared out by halves: with a sweep of 270 the gap is 90, so a point at 300
    // belongs to the end and one at 340 to the start.
    const bool nearEnd = fromStart - sweep < (360.0f - sweep) * 0.5f;
    const glm::vec2 endpoint = nearEnd ? endPoint : startPoint;
    // The tangent must point away from the arc, which at the start means against the sweep.
    const glm::vec2 tangent = nearEnd ? endTangent : -startTangent;
    if (reach > 0.0f)
        return ToSegmentBox(i_Point, endpoint, endpoint + tangent * reach, halfWidth, 0.0f, 0.0f);
    // A flat end is a straight edge across the band, so the distance is to that segment and is not
    // negative.
    const glm::vec2 radial = glm::normalize(endpoint - i_Arc.Center);
    return ShapeDistance::ToSegment(i_Point, endpoint - radial * halfWidth, endpoint + radial * halfWidth);
}

float ToUnion(const Geometry& i_Union, glm::vec2 i_Point)
{
    float distance = k_Far;
    for (const Geometry& child : i_Union.Children)
    {
        const float part = ShapeDistance::To(child, i_Point);
        // Order matters: a subtracting child cuts from what came before it, and a later child can
        // fill the hole again. At distance -4, a cutter with part -3 gives max(-4, 3) = 3,
        // outside. A cutter in first place has no effect, as the distance is still k_Far.
        distance = child.Subtract ? std::max(distance, -part) : std::min(distance, part);
    }
    return distance;
}

glm::vec4 Around(glm::vec2 i_Center, float i_Reach)
{
    return {i_Center - glm::vec2(i_Reach), i_Center + glm::vec2(i_Reach)};
}

glm::vec4 Merge(glm::vec4 i_A, glm::vec4 i_B)
{
    return {std::min(i_A.x, i_B.x), std::min(i_A.y, i_B.y), std::max(i_A.z, i_B.z), std::max(i_A.w, i_B.w)};
}

glm::vec4 SingleBounds(const Geometry& i_Geometry)
{
    switch (i_Geometry.Kind)
    {
    case GeometryKind::Rect:
        // Half the diagonal holds the rectangle at any rotation: a 6 x 8 one gets a reach of 5.
        return Around(i_Geometry.Center, glm::length(i_Geometry.Size) * 0.5f);
    case GeometryKind::Ellipse:
        return Around(i_Geometry.Center, std::max(i_Geometry.Radii.x, i_Geometry.Radii.y));
    case GeometryKind::Ring:
    case GeometryKind::Arc:
        // An arc takes the box of its full ring, whatever its sweep.
        return Around(i_Geometry.Center, i_Geometry.Radius + i_Geometry.Width * 0.5f);
    case GeometryKind::Polygon:
    case GeometryKind::Path:
    {
        // Mitres reach furthest: the limit times the half width.
        const float reach = i_Geometry.Kind == GeometryKind::Polygon ? i_Geometry.Rounding
                                                                     : i_Geometry.Width * 0.5f * k_MiterLimit;
        // Vertices, like a union's Children below, must not be empty, as the first one starts the
        // box.
        glm::vec4 box = Around(i_Geometry.Vertices.front(), reach);
        for (const glm::vec2 vertex : i_Geometry.Vertices)
            box = Merge(box, Around(vertex, reach));
        return box;
    }
    case GeometryKind::Union:
    {
        // The first child starts the box even when it subtracts, which can make it larger than
        // needed but not too small. Later cutters are skipped, since they add no area.
        glm::vec4 box = ShapeDistance::Bounds(i_Geometry.Children.front());
        for (const Geometry& child : i_Geometry.Children)
            if (!child.Subtract)
                box = Merge(box, ShapeDistance::Bounds(child));
        return box;
    }
    }
    // A value outside the listed kinds gets a box without limits, so it excludes nothing.
    return {-k_Far, -k_Far, k_Far, k_Far};
}

float ToSingle(const Geometry& i_Geometry, glm::vec2 i_Point)
{
    switch (i_Geometry.Kind)
    {
    case GeometryKind::Rect:
        // Turning the point backwards is the same as turning the rectangle forwards and lets the
        // formula assume sides parallel to the axes.
        return ShapeDistance::ToRoundedRect(Rotate(i_Point - i_Geometry.Center, -i_Geometry.Rotation),
                                            i_Geometry.Size * 0.5f, i_Geometry.Radii);
    case GeometryKind::Ellipse:
        return ShapeDistance::ToEllipse(Rotate(i_Point - i_Geometry.Center, -i_Geometry.Rotation),
                                        glm::vec2(i_Geometry.Radii));
    case GeometryKind::Ring:
        return std::abs(glm::length(i_Point - i_Geometry.Center) - i_Geometry.Radius) -
               i_Geometry.Width * 0.5f;
    case GeometryKind::Polygon:
        // Subtracting a constant moves the edge outwards by that amount and rounds the corners, so
        // the shape grows beyond its vertices.
        return ShapeDistance::ToPolygon(i_Geometry.Vertices, i_Point) - i_Geometry.Rounding;
    case GeometryKind::Path:
        return ToPath(i_Geometry, i_Point);
    case GeometryKind::Arc:
        return ToArc(i_Geometry, i_Point);
    case GeometryKind::Union:
        return ToUnion(i_Geometry, i_Point);
    }
    return k_Far;
}
} // namespace

float ShapeDistance::To(const Geometry& i_Geometry, glm::vec2 i_Point)
{
    float distance = ToSingle(i_Geometry, i_Point);
    for (int copy = 1; copy < i_Geometry.RepeatCount; ++copy)
    {
        // The point is turned back instead of the shape being turned forward. With RepeatCount 4
        // the angles are -90, -180 and -270, after the unturned shape; a count of 0 or 1 leaves
        // the shape single.
        const float degrees = -360.0f * static_cast<float>(copy) / static_cast<float>(i_Geometry.RepeatCount);
        const glm::vec2 turned = i_Geometry.RepeatAround + Rotate(i_Point - i_Geometry.RepeatAround, degrees);
        distance = std::min(distance, ToSingle(i_Geometry, turned));
    }
    return distance;
}

glm::vec4 ShapeDistance::Bounds(const Geometry& i_Geometry)
{
    const glm::vec4 box = SingleBounds(i_Geometry);
    if (i_Geometry.RepeatCount <= 1)
        return box;
    // Turned copies stay within the circle about the pivot through the box's furthest corner.
    float reach = 0.0f;
    for (const glm::vec2 corner :
         {glm::vec2(box.x, box.y), glm::vec2(box.z, box.y), glm::vec2(box.x, box.w), glm::vec2(box.z, box.w)})
        reach = std::max(reach, glm::length(corner - i_Geometry.RepeatAround));
    return Around(i_Geometry.RepeatAround, reach);
}

float ShapeDistance::ToRoundedRect(glm::vec2 i_Point, glm::vec2 i_HalfSize, glm::vec4 i_Radii)
{
    // Corners in canvas order: top-left, top-right, bottom-right, bottom-left (y down).
    const float radius = i_Point.y < 0.0f ? (i_Point.x < 0.0f ? i_Radii.x : i_Radii.y)
                                          : (i_Point.x < 0.0f ? i_Radii.w : i_Radii.z);
    // q is measured from the centre of the corner's circle. With half size (10, 10) and radius 4,
    // the point (10, 0) gives q = (4, -6) and distance 4 - 4 = 0; the corner (10, 10) gives q =
    // (4, 4) and 5.66 - 4 = 1.66, outside.
    const glm::vec2 q = glm::abs(i_Point) - i_HalfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float ShapeDistance::ToEllipse(glm::vec2 i_Point, glm::vec2 i_Radii)
{
    if (i_Radii.x == i_Radii.y)
        return glm::length(i_Point) - i_Radii.x;
    // First-order estimate: the implicit function over its gradient, exact on the edge itself.
    const float k0 = glm::length(i_Point / i_Radii);
    const float k1 = glm::length(i_Point / (i_Radii * i_Radii));
    // k1 is 0 at the centre, where the division would fail; the nearest edge there is the shorter
    // radius away.
    if (k1 <= 0.0f)
        return -std::min(i_Radii.x, i_Radii.y);
    // With radii (10, 5) and the point (20, 0), k0 is 2 and k1 is 0.2, giving 2 * 1 / 0.2 = 10.
    return k0 * (k0 - 1.0f) / k1;
}

float ShapeDistance::ToSegment(glm::vec2 i_Point, glm::vec2 i_From, glm::vec2 i_To)
{
    const glm::vec2 along = i_To - i_From;
    const float lengthSquared = glm::dot(along, along);
    // Clamping t keeps the nearest point between the two ends; a segment of no length counts as
    // its start point.
    const float t = lengthSquared > 0.0f
                        ? std::clamp(glm::dot(i_Point - i_From, along) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    return glm::length(i_Point - (i_From + along * t));
}

float ShapeDistance::ToPolygon(std::span<const glm::vec2> i_Vertices, glm::vec2 i_Point)
{
    // Distance to the nearest edge, signed by the even-odd crossing rule (either winding works).
    float nearest = k_Far;
    bool inside = false;
    // j starts at the last vertex, so the closing edge is included without repeating the first
    // vertex. An empty polygon skips the loop and returns k_Far.
    for (std::size_t i = 0, j = i_Vertices.size() - 1; i < i_Vertices.size(); j = i++)
    {
        const glm::vec2 a = i_Vertices[j];
        const glm::vec2 b = i_Vertices[i];
        nearest = std::min(nearest, ShapeDistance::ToSegment(i_Point, a, b));
        // Counts edges crossed by a ray going right from the point. Treating just one end as above
        // the ray counts a shared vertex once, and it rules out level edges before the division by
        // a.y - b.y. In a 4 x 4 square at the origin, (1, 2) crosses the right edge alone, so it
        // is inside at -1.
        if ((b.y > i_Point.y) != (a.y > i_Point.y) &&
            i_Point.x < (a.x - b.x) * (i_Point.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

} // namespace Lumo::Tools
