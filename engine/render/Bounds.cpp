/*
 * Builds, grows and transforms boxes held as centre and half-size. Around and both Encapsulate
 * overloads work on corners, then hand them to FromMinMax to convert back. A default box is the
 * single point at the origin, so encapsulating into one keeps the origin inside; Around starts
 * from its first point instead.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace Lumo::Engine
{

Bounds Bounds::FromMinMax(glm::vec3 i_Min, glm::vec3 i_Max)
{
    // Sorting each axis keeps the half-size from going negative: x corners 4 and 0 give centre 2,
    // half-size 2.
    const glm::vec3 low = glm::min(i_Min, i_Max);
    const glm::vec3 high = glm::max(i_Min, i_Max);
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Bounds Bounds::Around(std::span<const glm::vec3> i_Points)
{
    if (i_Points.empty())
        return {};
    glm::vec3 low = i_Points.front();
    glm::vec3 high = low;
    for (const glm::vec3& point : i_Points.subspan(1))
    {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return FromMinMax(low, high);
}

void Bounds::Encapsulate(glm::vec3 i_Point)
{
    *this = FromMinMax(glm::min(Min(), i_Point), glm::max(Max(), i_Point));
}

void Bounds::Encapsulate(const Bounds& i_Other)
{
    *this = FromMinMax(glm::min(Min(), i_Other.Min()), glm::max(Max(), i_Other.Max()));
}

bool Bounds::Contains(glm::vec3 i_Point) const
{
    const glm::vec3 low = Min();
    const glm::vec3 high = Max();
    return i_Point.x >= low.x && i_Point.y >= low.y && i_Point.z >= low.z && i_Point.x <= high.x &&
           i_Point.y <= high.y && i_Point.z <= high.z;
}

Bounds Bounds::Transformed(const glm::mat4& i_Matrix) const
{
    // The new half-size is the sum of the absolute matrix columns weighted by the old half-size,
    // which is what carrying all eight corners through the matrix gives.
    const glm::vec3 center = glm::vec3(i_Matrix * glm::vec4(Center, 1.0f));
    glm::vec3 extents{0.0f};
    // The fourth column, the translation, moves only the centre and must not widen the box.
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(glm::vec3(i_Matrix[axis])) * Extents[axis];
    return {center, extents};
}

} // namespace Lumo::Engine
