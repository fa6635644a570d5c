#pragma once
// Reads a sprite source file (JSON) into sprite definitions. The format:
//
//   { "palette": { "gold": "#ffc83d", ... },          // optional names for colours
//     "sprites": [
//       { "name": "coin", "size": [96, 96], "border": [0, 0, 0, 0],   // border: left, bottom, right, top
//         "shapes": [
//           { "type": "circle", "center": [48, 48], "radius": 40,
//             "fill": "gold",                                          // "#rrggbb", "#rrggbbaa" or a palette
//             name "gradient": { "type": "linear", "from": [48, 8], "to": [48, 88], "colors": ["#fff0a0",
//             "gold"] }, "outline": { "width": 4, "color": "#c07800" }, "shadow": { "offset": [0, 3], "blur":
//             3, "color": "#00000040" }, "mode": "normal" } ] } ] }                               // or
//             "erase" to cut what is below
//
// Geometry by "type" (coordinates in canvas pixels from the top-left, y down; angles in degrees
// clockwise, 0 at the top):
//   rect     box [x, y, w, h], radius (one number or [top-left, top-right, bottom-right, bottom-left]),
//   rotation circle   center, radius              ellipse  center, radii [rx, ry], rotation ring     center,
//   radius, width       arc      center, radius, width, start, end, cap polygon  center, radius, sides,
//   rotation, rounding      (regular) star     center, radius, inner, points, rotation, rounding path points
//   [[x, y], ...], closed, width (stroke; a closed path without width is filled),
//            join (round | miter | bevel), cap (round | butt | square)
//   union    shapes [geometry, ...] painted as one (a child with "subtract": true cuts a hole)
// Any geometry may carry "repeat": { "count": n, "around": [x, y] } for copies turned evenly about
// a point. Unknown fields are errors, so a misspelt field never passes silently.

#include "tools/spritegen/SourceProblem.h"
#include "tools/spritegen/SpriteSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Tools
{

namespace SpriteSourceParser
{
// The sprites of one file. A sprite with a problem is left out and the problem added; the other
// sprites of the file are still read, so one run reports every broken sprite.
std::vector<SpriteDefinition> Parse(std::string_view i_Text, const std::string& i_File,
                                    std::vector<SourceProblem>& io_Problems);
} // namespace SpriteSourceParser

} // namespace Lumo::Tools
