/*
 * Turns a list of points into a strip of quads facing the camera. The setters and Reflect only
 * change stored values; the geometry is built anew in AppendEffects, so it follows the camera it
 * is given. That method brings the points to world space, measures the distance along the line,
 * then walks the points once, making a left and a right vertex at each and joining them to the
 * previous pair.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Lumo::Engine
{
namespace
{

// Segments shorter than this give no direction of their own; their neighbours' is used.
constexpr float ShortestSegment = 1e-6f;
// A sharp turn would stretch the mitre without bound; beyond this factor the corner is cut.
constexpr float LongestMitre = 2.0f;

// The unit vector across the ribbon at a point: square to the line and to the view.
glm::vec3 Across(glm::vec3 i_Tangent, glm::vec3 i_ToEye)
{
    // The cross product vanishes when the view runs along the tangent or the point lies at the
    // eye, and dividing by its length would then give NaN. The fallback crosses with y, or with x
    // once the tangent is nearly along y, because an axis parallel to the tangent would give zero
    // again.
    glm::vec3 across = glm::cross(i_Tangent, i_ToEye);
    float length = glm::length(across);
    if (length < 1e-6f)
    {
        // Seen end-on: any side square to the line will do.
        across =
            glm::cross(i_Tangent, std::abs(i_Tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
        length = glm::length(across);
    }
    return across / length;
}

} // namespace

void LineRenderer::SetPositions(std::span<const glm::vec3> i_Positions)
{
    // Replaces the points and their count with a copy. The span must not view this line's own
    // points, as assign needs a source outside the vector.
    m_Positions.assign(i_Positions.begin(), i_Positions.end());
}

void LineRenderer::SetPosition(std::size_t i_Index, glm::vec3 i_Position)
{
    if (i_Index >= m_Positions.size())
    {
        Log::Error("LineRenderer on '{}': point {} set, but the line has {} points", GetGameObject().Name(),
                   i_Index, m_Positions.size());
        return;
    }
    m_Positions[i_Index] = i_Position;
}

glm::vec3 LineRenderer::GetPosition(std::size_t i_Index) const
{
    if (i_Index >= m_Positions.size())
    {
        Log::Error("LineRenderer on '{}': point {} read, but the line has {} points", GetGameObject().Name(),
                   i_Index, m_Positions.size());
        return glm::vec3(0.0f);
    }
    return m_Positions[i_Index];
}

void LineRenderer::SetWidths(float i_Start, float i_End)
{
    m_StartWidth = std::max(i_Start, 0.0f);
    m_EndWidth = std::max(i_End, 0.0f);
}

void LineRenderer::SetColors(Color i_Start, Color i_End)
{
    m_StartColor = i_Start;
    m_EndColor = i_End;
}

void LineRenderer::AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const
{
    const std::size_t count = m_Positions.size();
    // Two points are the least that make a segment, and this also keeps count - 1 above zero for
    // the division further down.
    if (count < 2 || !IsActiveAndEnabled())
        return;

    // The points in world space and the distance along the line to each.
    thread_local std::vector<glm::vec3> t_Points;
    thread_local std::vector<float> t_Distances;
    // The buffers keep their memory between calls and are shared by the lines drawn on one thread,
    // so both are refilled here before they are read.
    t_Points.resize(count);
    t_Distances.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        t_Points[i] = m_UseWorldSpace ? m_Positions[i] : GetTransform().TransformPoint(m_Positions[i]);
    t_Distances[0] = 0.0f;
    for (std::size_t i = 1; i < count; ++i)
        t_Distances[i] = t_Distances[i - 1] + glm::distance(t_Points[i - 1], t_Points[i]);
    const float total = t_Distances[count - 1];

    const Transform& eye = i_Camera.GetTransform();
    const glm::vec3 eyePosition = eye.Position();
    const glm::vec3 eyeForward = eye.Forward();
    // An orthographic camera sees all points along the same direction; a perspective one needs the
    // direction from each point. The length does not matter, as Across normalises its result.
    const auto toEye = [&](glm::vec3 i_Point)
    { return i_Camera.IsOrthographic() ? -eyeForward : eyePosition - i_Point; };
    // The direction of the segment from point i to the next that has a length, else none.
    const auto segment = [&](std::size_t i_From, std::size_t i_To) -> glm::vec3
    {
        const glm::vec3 d = t_Points[i_To] - t_Points[i_From];
        // The zero vector marks a segment without a direction; the loop tests for it by length
        // before using it.
        const float length = glm::length(d);
        return length > ShortestSegment ? d / length : glm::vec3(0.0f);
    };

    EffectVertex previousLeft;
    EffectVertex previousRight;
    // Used only while no segment with a length has been met, for instance when the line begins
    // with coinciding points.
    glm::vec3 lastDirection(0.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < count; ++i)
    {
        const glm::vec3 in = i > 0 ? segment(i - 1, i) : glm::vec3(0.0f);
        const glm::vec3 out = i + 1 < count ? segment(i, i + 1) : glm::vec3(0.0f);
        // The sum of two unit directions points along the bisector of the corner. It vanishes when
        // both segments lack a direction or when the line doubles straight back, so the next step
        // picks a single direction before normalising.
        glm::vec3 tangent = in + out;
        if (glm::length(tangent) < ShortestSegment)
            tangent = glm::length(out) > 0.0f ? out : (glm::length(in) > 0.0f ? in : lastDirection);
        tangent = glm::normalize(tangent);
        // The direction of one real segment, against which the mitre is measured; the tangent
        // itself is already turned halfway into the corner.
        const glm::vec3 own = glm::length(out) > 0.0f ? out : (glm::length(in) > 0.0f ? in : tangent);
        lastDirection = own;

        const glm::vec3 view = toEye(t_Points[i]);
        const glm::vec3 across = Across(tangent, view);
        // Keep the ribbon's width square to the segment: lengthen the mitre by the turn.
        const float squareness = std::abs(glm::dot(across, Across(own, view)));
        // For a 90 degree turn facing the viewer, squareness is cos 45 = 0.707 and the mitre
        // 1.414. Turns sharper than 120 degrees fall below 0.5 and stop at the factor 2.
        const float mitre = std::min(1.0f / std::max(squareness, 1.0f / LongestMitre), LongestMitre);
        // When all points coincide there is no distance to divide by, so the index serves instead:
        // three points get 0, 0.5 and 1.
        const float along =
            total > 0.0f ? t_Distances[i] / total : static_cast<float>(i) / static_cast<float>(count - 1);
        const float halfWidth = 0.5f * (m_StartWidth + (m_EndWidth - m_StartWidth) * along) * mitre;
        const Color tint = Color::LerpUnclamped(m_StartColor, m_EndColor, along);
        const EffectVertex left{t_Points[i] + across * halfWidth, {0.0f, along}, tint};
        const EffectVertex right{t_Points[i] - across * halfWidth, {1.0f, along}, tint};
        // The first point has no pair to join to, so n points give n - 1 quads. The corners go
        // round the outline; swapping the last two would cross the quad over itself.
        if (i > 0)
            io_List.AddQuad(previousLeft, previousRight, right, left, EffectTexture::White,
                            EffectBlend::Alpha);
        previousLeft = left;
        previousRight = right;
    }
}

void LineRenderer::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Positions", m_Positions);
    io_Reflector.Field("m_UseWorldSpace", m_UseWorldSpace);
    io_Reflector.Field("m_StartWidth", m_StartWidth);
    io_Reflector.Field("m_EndWidth", m_EndWidth);
    io_Reflector.Field("m_StartColor", m_StartColor);
    io_Reflector.Field("m_EndColor", m_EndColor);
    // Written as a negated comparison so that NaN fails too. Unlike SetWidths, loading refuses a
    // negative width instead of raising it to 0.
    if (io_Reflector.Writes() && !(m_StartWidth >= 0.0f && m_EndWidth >= 0.0f))
        io_Reflector.Fail("expected m_StartWidth and m_EndWidth of 0 or more");
}

} // namespace Lumo::Engine
