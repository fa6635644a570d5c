/*
 * Checks that rectangles are packed onto a page without overlap, and that a finished atlas holds
 * its sprites with filled margins around them. The packer tests work on sizes alone: the positions
 * that come back are joined with the sizes that went in to rebuild each rectangle. The atlas test
 * paints two tiny images by hand, builds a page from them and reads single pixels back. Both
 * packing and margins are judged through Overlap, whose rectangles hold x, y, width and height in
 * that order.
 */
#include "tools/spritegen/AtlasBuilder.h"
#include "tools/spritegen/AtlasPacker.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Lumo::Tools::Tests
{
namespace
{

// Both axes must intersect, and the strict comparisons let rectangles share an edge: one at x 0
// with width 32 and one at x 32 give 32 < 32, which is false, so tightly packed neighbours pass.
bool Overlap(glm::ivec4 i_A, glm::ivec4 i_B)
{
    return i_A.x < i_B.x + i_B.z && i_B.x < i_A.x + i_A.z && i_A.y < i_B.y + i_B.w && i_B.y < i_A.y + i_A.w;
}

// Sizes from a fixed linear congruential sequence: varied, and the same on every run.
std::vector<glm::ivec2> MixedSizes(int i_Count, int i_MaxSide)
{
    std::vector<glm::ivec2> sizes;
    std::uint32_t state = 12345u;
    const auto next = [&state, i_MaxSide]
    {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a sequence repeat after short periods, so they are shifted away
        // before the remainder is taken. Adding 1 gives sides from 1 to i_MaxSide, so no empty
        // rectangle arises; i_MaxSide must be above zero.
        return 1 + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i_MaxSide));
    };
    for (int i = 0; i < i_Count; ++i)
    {
        // Drawn in its own statement because the evaluation order of function arguments is
        // unspecified: with two calls inside emplace_back, width and height could swap between
        // compilers.
        const int width = next();
        sizes.emplace_back(width, next());
    }
    return sizes;
}

TEST(SpritegenPacker, PlacementsNeverOverlapAndStayOnThePage)
{
    struct PackCase
    {
        int Count;
        int MaxSide;
    };
    for (const PackCase& pack : {PackCase{1, 64}, PackCase{40, 96}, PackCase{200, 40}, PackCase{120, 150}})
    {
        const std::vector<glm::ivec2> sizes = MixedSizes(pack.Count, pack.MaxSide);
        const auto packed = AtlasPacker::PackSmallest(sizes, 4096);
        ASSERT_TRUE(packed.has_value()) << pack.Count;
        const glm::ivec2 page = packed->first;
        std::vector<glm::ivec4> rects;
        long long area = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i)
        {
            // Position from the packer, size from the input: this is right only while placements
            // come back in input order and unrotated.
            const glm::ivec4 rect{packed->second[i].X, packed->second[i].Y, sizes[i].x, sizes[i].y};
            EXPECT_GE(rect.x, 0);
            EXPECT_GE(rect.y, 0);
            EXPECT_LE(rect.x + rect.z, page.x) << "rectangle " << i;
            EXPECT_LE(rect.y + rect.w, page.y) << "rectangle " << i;
            for (std::size_t j = 0; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rect, rects[j]))
                    << "rectangles " << j << " and " << i << " of " << pack.Count;
            rects.push_back(rect);
            area += static_cast<long long>(rect.z) * rect.w;
        }
        // The page chosen is the first that fits, so it cannot be less than the rectangles' area.
        EXPECT_GE(static_cast<long long>(page.x) * page.y, area);
    }
}

TEST(SpritegenPacker, FillsAnExactFitAndRefusesWhatCannotFit)
{
    const std::vector<glm::ivec2> quarters(4, glm::ivec2(32, 32));
    EXPECT_TRUE(AtlasPacker::Pack(quarters, {64, 64}).has_value());
    const std::vector<glm::ivec2> five(5, glm::ivec2(32, 32));
    EXPECT_FALSE(AtlasPacker::Pack(five, {64, 64}).has_value());
    // Its area of 65 is far below the page's 4096, so it is the width alone that rules it out.
    const std::vector<glm::ivec2> tooWide{{65, 1}};
    EXPECT_FALSE(AtlasPacker::Pack(tooWide, {64, 64}).has_value());
    EXPECT_FALSE(AtlasPacker::PackSmallest(tooWide, 64).has_value());
    // Five squares cover 5120 pixels, more than 64x64 offers. Both 128x64 and 64x128 would hold
    // them, and the test fixes the wide one.
    const auto grown = AtlasPacker::PackSmallest(five, 4096);
    ASSERT_TRUE(grown.has_value());
    EXPECT_EQ(grown->first, glm::ivec2(128, 64));
}

TEST(SpritegenAtlas, PadsExtrudesAndBleedsColourIntoEmptyPixels)
{
    // A 4x4 sprite: an opaque red left column, the rest empty; and a 3x2 opaque green one.
    SpriteDefinition first;
    first.Name = "first";
    first.Border = {1, 0, 1, 0};
    RgbaImage red(4, 4);
    for (int y = 0; y < 4; ++y)
    {
        std::uint8_t* const pixel = red.At(0, y);
        pixel[0] = 255;
        pixel[3] = 255;
    }
    SpriteDefinition second;
    second.Name = "second";
    RgbaImage green(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            green.At(x, y)[1] = 255;
            green.At(x, y)[3] = 255;
        }
    const std::vector<SpriteDefinition> sprites{first, second};
    const std::vector<RgbaImage> images{red, green};
    const std::optional<Atlas> atlas = AtlasBuilder::Build(sprites, images);
    ASSERT_TRUE(atlas.has_value());
    ASSERT_EQ(atlas->Entries.size(), 2u);
    const int pad = AtlasBuilder::k_Padding;
    const glm::ivec4 a = atlas->Entries[0].Rect;
    const glm::ivec4 b = atlas->Entries[1].Rect;
    EXPECT_EQ(glm::ivec2(a.z, a.w), glm::ivec2(4, 4));
    EXPECT_EQ(atlas->Entries[0].Border, glm::ivec4(1, 0, 1, 0));
    // Cells with their margins do not overlap and stay on the page.
    EXPECT_FALSE(
        Overlap(a + glm::ivec4(-pad, -pad, 2 * pad, 2 * pad), b + glm::ivec4(-pad, -pad, 2 * pad, 2 * pad)));
    for (const glm::ivec4 rect : {a, b})
    {
        EXPECT_GE(rect.x - pad, 0);
        EXPECT_GE(rect.y - pad, 0);
        EXPECT_LE(rect.x + rect.z + pad, atlas->Page.Width);
        EXPECT_LE(rect.y + rect.w + pad, atlas->Page.Height);
    }
    const RgbaImage& page = atlas->Page;
    // The sprite is copied as it is.
    EXPECT_EQ(page.At(a.x, a.y + 2)[0], 255);
    EXPECT_EQ(page.At(a.x, a.y + 2)[3], 255);
    // Its edge column is repeated across the left margin, corners included.
    for (int offset = 1; offset <= pad; ++offset)
    {
        EXPECT_EQ(page.At(a.x - offset, a.y + 1)[3], 255) << offset;
        EXPECT_EQ(page.At(a.x - offset, a.y - offset)[3], 255) << offset;
        EXPECT_EQ(page.At(b.x + b.z - 1 + offset, b.y)[1], 255) << offset;
    }
    // Empty pixels next to the red column carry red at zero alpha, not black.
    const std::uint8_t* const empty = page.At(a.x + 1, a.y + 1);
    // Texture filtering mixes the colours of neighbouring pixels, so black here would show as a
    // dark fringe along the red edge.
    EXPECT_EQ(empty[3], 0);
    EXPECT_EQ(empty[0], 255);
    EXPECT_EQ(empty[1], 0);
}

} // namespace
} // namespace Lumo::Tools::Tests
