/*
 * Gives each sprite a cell, its image plus a margin on every side, and fills the page cell by
 * cell: Blit writes the pixels, then BleedColour reads them back from the page to colour the
 * transparent ones. Sprites, images, cell sizes and packed positions are parallel arrays tied
 * together by index alone. The page starts as transparent black, and neither helper writes outside
 * the cell it is given.
 */
#include "tools/spritegen/AtlasBuilder.h"

#include "tools/spritegen/AtlasPacker.h"

#include <algorithm>
#include <array>

namespace Lumo::Tools
{

namespace
{
// Copies the sprite into its cell and repeats its outermost pixels across the margin.
void Blit(const RgbaImage& i_Sprite, glm::ivec2 i_Cell, RgbaImage& io_Page)
{
    const int pad = AtlasBuilder::k_Padding;
    for (int y = -pad; y < i_Sprite.Height + pad; ++y)
        for (int x = -pad; x < i_Sprite.Width + pad; ++x)
        {
            // Clamping maps margin coordinates to the nearest edge pixel: for a sprite 10 wide, x
            // runs from -2 to 11 and sx starts 0, 0, 0, 1 and ends 8, 9, 9, 9. The sprite must be
            // at least 1 x 1, as clamp needs its bounds in order.
            const int sx = std::clamp(x, 0, i_Sprite.Width - 1);
            const int sy = std::clamp(y, 0, i_Sprite.Height - 1);
            std::copy_n(i_Sprite.At(sx, sy), 4, io_Page.At(i_Cell.x + pad + x, i_Cell.y + pad + y));
        }
}

// Gives empty pixels of a cell the mean colour of their coloured neighbours, a few rings deep
// (bilinear filtering reaches one texel; mipmaps a few more).
void BleedColour(glm::ivec4 i_Cell, RgbaImage& io_Page)
{
    constexpr int k_Rings = 4;
    const int width = i_Cell.z;
    const int height = i_Cell.w;
    // Which pixels carry colour: visible ones, and those filled by an earlier ring.
    std::vector<std::uint8_t> coloured(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            coloured[static_cast<std::size_t>(y) * width + x] = io_Page.At(i_Cell.x + x, i_Cell.y + y)[3] > 0;
    for (int ring = 0; ring < k_Rings; ++ring)
    {
        // This ring's fills are marked in a copy, so they serve as sources from the next ring on;
        // marking them at once would smear colour along the scan direction.
        std::vector<std::uint8_t> next = coloured;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                if (coloured[static_cast<std::size_t>(y) * width + x])
                    continue;
                std::array<int, 3> sum{};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        // Staying inside the cell keeps a neighbouring sprite's colour out of this
                        // one.
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height ||
                            !coloured[static_cast<std::size_t>(ny) * width + nx])
                            continue;
                        const std::uint8_t* const neighbour = io_Page.At(i_Cell.x + nx, i_Cell.y + ny);
                        for (int c = 0; c < 3; ++c)
                            sum[static_cast<std::size_t>(c)] += neighbour[c];
                        ++count;
                    }
                if (count == 0)
                    continue;
                std::uint8_t* const pixel = io_Page.At(i_Cell.x + x, i_Cell.y + y);
                // Half the count is added to round to nearest: sum 5 over 2 neighbours gives (5 +
                // 1) / 2 = 3. Alpha is left at 0, so the pixel stays invisible.
                for (int c = 0; c < 3; ++c)
                    pixel[c] =
                        static_cast<std::uint8_t>((sum[static_cast<std::size_t>(c)] + count / 2) / count);
                next[static_cast<std::size_t>(y) * width + x] = 1;
            }
        coloured = std::move(next);
    }
}
} // namespace

std::optional<Atlas> AtlasBuilder::Build(std::span<const SpriteDefinition> i_Sprites,
                                         std::span<const RgbaImage> i_Images)
{
    std::vector<glm::ivec2> cells;
    for (const RgbaImage& image : i_Images)
        cells.emplace_back(image.Width + 2 * k_Padding, image.Height + 2 * k_Padding);
    const auto packed = AtlasPacker::PackSmallest(cells, k_MaxSide);
    if (!packed)
        return std::nullopt;
    Atlas atlas;
    atlas.Page = RgbaImage(packed->first.x, packed->first.y);
    for (std::size_t i = 0; i < i_Sprites.size(); ++i)
    {
        const PackedRect cell = packed->second[i];
        Blit(i_Images[i], {cell.X, cell.Y}, atlas.Page);
        BleedColour({cell.X, cell.Y, cells[i].x, cells[i].y}, atlas.Page);
        // The recorded rectangle leaves the margin out: a 10 x 6 image in a cell at (0, 0)
        // occupies 14 x 10 and is entered as {2, 2, 10, 6}.
        atlas.Entries.push_back(
            {i_Sprites[i].Name,
             {cell.X + k_Padding, cell.Y + k_Padding, i_Images[i].Width, i_Images[i].Height},
             i_Sprites[i].Border});
    }
    return atlas;
}

} // namespace Lumo::Tools
