#pragma once
// An axis-aligned rectangle given by its bottom-left corner and its size: the local rectangle of
// an interface element, a clipping area in screen pixels, a glyph's place in an atlas.

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Lumo::Engine
{

struct UiRect
{
    glm::vec2 Position{0.0f};
    glm::vec2 Size{0.0f};

    static UiRect FromMinMax(glm::vec2 i_Min, glm::vec2 i_Max) { return {i_Min, i_Max - i_Min}; }

    glm::vec2 Min() const { return Position; }
    glm::vec2 Max() const { return Position + Size; }
    glm::vec2 Center() const { return Position + Size * 0.5f; }
    float Width() const { return Size.x; }
    float Height() const { return Size.y; }

    // Edges count as inside, so neighbouring elements both take a point on their shared edge;
    // the top-most one wins anyway.
    bool Contains(glm::vec2 i_Point) const
    {
        return i_Point.x >= Position.x && i_Point.y >= Position.y && i_Point.x <= Position.x + Size.x &&
               i_Point.y <= Position.y + Size.y;
    }
    bool Overlaps(const UiRect& i_Other) const
    {
        return Position.x < i_Other.Max().x && i_Other.Position.x < Max().x && Position.y < i_Other.Max().y &&
               i_Other.Position.y < Max().y;
    }
    // The common part; empty (zero size) when they do not overlap.
    UiRect Intersect(const UiRect& i_Other) const
    {
        const glm::vec2 low = glm::max(Min(), i_Other.Min());
        const glm::vec2 high = glm::max(low, glm::min(Max(), i_Other.Max()));
        return FromMinMax(low, high);
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

} // namespace Lumo::Engine
