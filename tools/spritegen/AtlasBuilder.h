#pragma once
// Lays painted sprites out on one atlas page. Each sprite keeps a margin of k_Padding pixels on
// every side into which its edge pixels are repeated, so bilinear sampling at a sprite's edge (and
// of a sliced panel's stretched middle) never reads a neighbour. Fully transparent pixels take the
// colour of their visible neighbours: with straight alpha, filtering mixes the colour of empty
// texels into the edge, and black there would draw dark fringes.

#include "tools/spritegen/RgbaImage.h"
#include "tools/spritegen/SpriteSource.h"

#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumo::Tools
{

struct AtlasEntry
{
    std::string Name;
    glm::ivec4 Rect{0};   // x, y, width, height in atlas pixels from the top-left
    glm::ivec4 Border{0}; // left, bottom, right, top
};

struct Atlas
{
    RgbaImage Page;
    std::vector<AtlasEntry> Entries; // in the order of the sprites given
};

namespace AtlasBuilder
{
constexpr int k_Padding = 2;
constexpr int k_MaxSide = 4096;

// Nothing when the sprites do not fit on the largest page. i_Images[i] is the painting of i_Sprites[i].
std::optional<Atlas> Build(std::span<const SpriteDefinition> i_Sprites, std::span<const RgbaImage> i_Images);
} // namespace AtlasBuilder

} // namespace Lumo::Tools
