#pragma once
// Places rectangles on an atlas page with the skyline bottom-left rule: each rectangle goes where
// its top edge ends lowest (nearest the page's top row, since rows run downwards), then leftmost.
// The order of placement is fixed by size and then by index, so the same input always gives the
// same page.

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Lumo::Tools
{

struct PackedRect
{
    int X = 0;
    int Y = 0;
};

namespace AtlasPacker
{
// Positions (top-left corners) for rectangles of the given sizes on a page of i_Page; nothing when
// they do not all fit.
std::optional<std::vector<PackedRect>> Pack(std::span<const glm::ivec2> i_Sizes, glm::ivec2 i_Page);

// The smallest page, from 64 x 64 doubling the narrower side up to i_MaxSide, that holds them all,
// with the positions; nothing when even the largest does not.
std::optional<std::pair<glm::ivec2, std::vector<PackedRect>>>
PackSmallest(std::span<const glm::ivec2> i_Sizes, int i_MaxSide);
} // namespace AtlasPacker

} // namespace Lumo::Tools
