/*
 * Turns an image's rectangle and the sprite's texture rectangle into quads, added to the caller's
 * vector without clearing it. Shapes are worked out in fractions of the rectangle, and one helper
 * maps each fraction to both a position and a texture coordinate, so a part-filled image is
 * cropped rather than squeezed. The sliced panel then replaces those texture coordinates with its
 * own. Rectangles without a positive width and height add no quads.
 */
#include "engine/ui/ImageGeometry.h"

#include "engine/math/MathUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Lumo::Engine::ImageGeometry
{

namespace
{

bool Drawable(const UiRect& i_Rect)
{
    return i_Rect.Size.x > 0.0f && i_Rect.Size.y > 0.0f;
}

// A quad through points given as fractions of the rectangle; texture coordinates follow them.
LocalQuad Through(const UiRect& i_Rect, const UvRect& i_Uv, const std::array<glm::vec2, 4>& i_Fractions)
{
    LocalQuad quad;
    for (std::size_t i = 0; i < 4; ++i)
    {
        quad.Position[i] = i_Rect.Position + i_Rect.Size * i_Fractions[i];
        quad.Uv[i] = i_Uv.At(i_Fractions[i]);
    }
    return quad;
}

// Corners run low-low, low-high, high-high, high-low; AppendSliced writes its texture coordinates
// in this same order.
LocalQuad Box(const UiRect& i_Rect, const UvRect& i_Uv, glm::vec2 i_Low, glm::vec2 i_High)
{
    return Through(i_Rect, i_Uv,
                   {glm::vec2(i_Low.x, i_Low.y), glm::vec2(i_Low.x, i_High.y), glm::vec2(i_High.x, i_High.y),
                    glm::vec2(i_High.x, i_Low.y)});
}

// Where a ray from the centre of the unit square at this angle (degrees, counter-clockwise from
// +x) leaves it.
glm::vec2 SquareEdgeAt(float i_Degrees)
{
    const float radians = i_Degrees * Math::Deg2Rad;
    const glm::vec2 direction(std::cos(radians), std::sin(radians));
    // Scales the direction until its larger component is 0.5, half the square's side. At 45
    // degrees both components are about 0.707, which gives the corner (1, 1). The larger component
    // of a unit vector is never zero.
    return glm::vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

void AppendRadial(const UiRect& i_Rect, const UvRect& i_Uv, int i_Origin, float i_Amount, bool i_Clockwise,
                  std::vector<LocalQuad>& io_Quads)
{
    static constexpr std::array<float, 4> StartAngles{-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = StartAngles[static_cast<std::size_t>(std::clamp(i_Origin, 0, 3))];
    const float turn = i_Clockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * i_Amount;

    // The square's boundary from the start midpoint along the sweep: midpoints and corners lie
    // 45 degrees apart, so grouping them as (midpoint, corner, midpoint) gives convex quadrants
    // around the centre, the last one cut where the sweep ends.
    std::array<glm::vec2, 10> path{};
    std::size_t count = 0;
    path[count++] = SquareEdgeAt(start);
    // A step landing exactly on the sweep's end is left to the closing point, so no point is
    // doubled. Amount 0.25 sweeps 90 degrees and gives three points: start, corner, end. Near a
    // full turn there are nine, within the array's ten.
    for (int step = 1; step < 8 && 45.0f * static_cast<float>(step) < sweep; ++step)
        path[count++] = SquareEdgeAt(start + turn * 45.0f * static_cast<float>(step));
    path[count++] = SquareEdgeAt(start + turn * sweep);

    const glm::vec2 centre(0.5f);
    // Neighbouring quads share a midpoint, hence the stride of two. A sweep of 120 degrees gives
    // four points: one whole quadrant, then a pair with no third point, where b is repeated and
    // the quad collapses to a triangle.
    for (std::size_t i = 0; i + 1 < count; i += 2)
    {
        const glm::vec2 a = path[i];
        const glm::vec2 b = path[i + 1];
        const glm::vec2 c = i + 2 < count ? path[i + 2] : b;
        io_Quads.push_back(i_Clockwise ? Through(i_Rect, i_Uv, {centre, c, b, a})
                                       : Through(i_Rect, i_Uv, {centre, a, b, c}));
    }
}

} // namespace

void AppendSimple(const UiRect& i_Rect, const UvRect& i_Uv, std::vector<LocalQuad>& io_Quads)
{
    if (Drawable(i_Rect))
        io_Quads.push_back(Box(i_Rect, i_Uv, glm::vec2(0.0f), glm::vec2(1.0f)));
}

void AppendSliced(const UiRect& i_Rect, const UvRect& i_Uv, glm::vec2 i_SpriteSize, glm::vec4 i_Border,
                  std::vector<LocalQuad>& io_Quads)
{
    if (!Drawable(i_Rect))
        return;
    const glm::vec2 size = i_Rect.Size;
    const glm::vec2 sprite = glm::max(i_SpriteSize, glm::vec2(1e-6f));
    glm::vec2 low(i_Border.x, i_Border.y);
    glm::vec2 high(i_Border.z, i_Border.w);
    // Each axis shrinks on its own: borders of 20 and 40 on a width of 30 become 10 and 20,
    // leaving no middle between them.
    for (int axis = 0; axis < 2; ++axis)
    {
        const float borders = low[axis] + high[axis];
        if (borders > size[axis] && borders > 0.0f)
        {
            low[axis] *= size[axis] / borders;
            high[axis] *= size[axis] / borders;
        }
    }
    // Cut positions as fractions of the rectangle, and of the sprite for the texture.
    const std::array<glm::vec2, 4> cuts{glm::vec2(0.0f), low / size, glm::vec2(1.0f) - high / size,
                                        glm::vec2(1.0f)};
    // Taken from the unshrunk border, so a squeezed corner still shows its whole part of the
    // sprite.
    const glm::vec2 uvLow = glm::vec2(i_Border.x, i_Border.y) / sprite;
    const glm::vec2 uvHigh = glm::vec2(1.0f) - glm::vec2(i_Border.z, i_Border.w) / sprite;
    const std::array<glm::vec2, 4> uvCuts{glm::vec2(0.0f), uvLow, uvHigh, glm::vec2(1.0f)};

    for (std::size_t row = 0; row < 3; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            const glm::vec2 from(cuts[column].x, cuts[row].y);
            const glm::vec2 to(cuts[column + 1].x, cuts[row + 1].y);
            // Drops cells without area; a zero left border, for example, makes the first two cuts
            // coincide.
            if (to.x <= from.x || to.y <= from.y)
                continue;
            LocalQuad quad = Box(i_Rect, i_Uv, from, to);
            const glm::vec2 uvFrom(uvCuts[column].x, uvCuts[row].y);
            const glm::vec2 uvTo(uvCuts[column + 1].x, uvCuts[row + 1].y);
            quad.Uv = {i_Uv.At(uvFrom), i_Uv.At({uvFrom.x, uvTo.y}), i_Uv.At(uvTo),
                       i_Uv.At({uvTo.x, uvFrom.y})};
            io_Quads.push_back(quad);
        }
    }
}

void AppendFilled(const UiRect& i_Rect, const UvRect& i_Uv, FillMethod i_Method, int i_Origin, float i_Amount,
                  bool i_Clockwise, std::vector<LocalQuad>& io_Quads)
{
    const float amount = Math::Clamp01(i_Amount);
    if (!Drawable(i_Rect) || amount <= 0.0f)
        return;
    // A full fill is one plain quad whatever the method, so AppendRadial only gets amounts
    // strictly between 0 and 1.
    if (amount >= 1.0f)
    {
        AppendSimple(i_Rect, i_Uv, io_Quads);
        return;
    }
    switch (i_Method)
    {
    case FillMethod::Horizontal:
        io_Quads.push_back(i_Origin == 1 ? Box(i_Rect, i_Uv, {1.0f - amount, 0.0f}, glm::vec2(1.0f))
                                         : Box(i_Rect, i_Uv, glm::vec2(0.0f), {amount, 1.0f}));
        break;
    case FillMethod::Vertical:
        io_Quads.push_back(i_Origin == 1 ? Box(i_Rect, i_Uv, {0.0f, 1.0f - amount}, glm::vec2(1.0f))
                                         : Box(i_Rect, i_Uv, glm::vec2(0.0f), {1.0f, amount}));
        break;
    case FillMethod::Radial360:
        AppendRadial(i_Rect, i_Uv, i_Origin, amount, i_Clockwise, io_Quads);
        break;
    }
}

UiRect FitAspect(const UiRect& i_Rect, glm::vec2 i_SpriteSize, glm::vec2 i_Pivot)
{
    if (i_SpriteSize.x <= 0.0f || i_SpriteSize.y <= 0.0f || !Drawable(i_Rect))
        return i_Rect;
    const float spriteAspect = i_SpriteSize.x / i_SpriteSize.y;
    UiRect fitted = i_Rect;
    // A rectangle wider than the sprite's aspect keeps its height and loses width. A square sprite
    // in 200 by 100 becomes 100 by 100, and a pivot of 0.5 moves it 50 along x.
    if (i_Rect.Size.x / i_Rect.Size.y > spriteAspect)
    {
        fitted.Size.x = i_Rect.Size.y * spriteAspect;
        fitted.Position.x += (i_Rect.Size.x - fitted.Size.x) * i_Pivot.x;
    }
    else
    {
        fitted.Size.y = i_Rect.Size.x / spriteAspect;
        fitted.Position.y += (i_Rect.Size.y - fitted.Size.y) * i_Pivot.y;
    }
    return fitted;
}

} // namespace Lumo::Engine::ImageGeometry
