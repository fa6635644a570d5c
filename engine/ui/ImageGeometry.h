#pragma once
// The shapes an image is drawn as, in the image's local space: a plain rectangle, a nine-slice
// (sliced) panel whose borders keep their size, and rectangles filled part-way horizontally,
// vertically or radially (the countdown ring). Each shape appends quads whose texture
// coordinates follow the sprite's UV rectangle.

#include "engine/assets/EnumNames.h"
#include "engine/ui/GraphicGeometry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Lumo::Engine
{

enum class FillMethod
{
    Horizontal, // origin 0 left, 1 right
    Vertical,   // origin 0 bottom, 1 top
    Radial360   // origin 0 bottom, 1 right, 2 top, 3 left
};
LUMO_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

namespace ImageGeometry
{
void AppendSimple(const UiRect& i_Rect, const UvRect& i_Uv, std::vector<LocalQuad>& io_Quads);
// i_Border: left, bottom, right, top in local units; shrunk in proportion where the rectangle is
// smaller than two borders. i_SpriteSize gives the borders' share of the texture rectangle.
void AppendSliced(const UiRect& i_Rect, const UvRect& i_Uv, glm::vec2 i_SpriteSize, glm::vec4 i_Border,
                  std::vector<LocalQuad>& io_Quads);
// i_Amount in [0, 1]; nothing for 0, the whole rectangle for 1. Radial fills sweep clockwise or
// counter-clockwise (as seen on screen) from the origin side's midpoint; the sweep angle is that
// of a square, so a quarter fill covers exactly one quadrant whatever the rectangle's shape.
void AppendFilled(const UiRect& i_Rect, const UvRect& i_Uv, FillMethod i_Method, int i_Origin, float i_Amount,
                  bool i_Clockwise, std::vector<LocalQuad>& io_Quads);
// The largest rectangle of the sprite's aspect inside i_Rect, placed by the pivot fractions.
UiRect FitAspect(const UiRect& i_Rect, glm::vec2 i_SpriteSize, glm::vec2 i_Pivot);
} // namespace ImageGeometry

} // namespace Lumo::Engine
