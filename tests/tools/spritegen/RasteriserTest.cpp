/*
 * Paints small sprites from JSON snippets and checks chosen pixels against values worked out from
 * the geometry. PaintShapes wraps a shapes array into a whole source text, parses it and
 * rasterises the sprite, so a fault in the parser shows up here too. A pixel (x, y) is judged at
 * its centre (x + 0.5, y + 0.5), with y growing downwards; the expected values follow from how far
 * that centre lies from an edge. Most checks look at alpha, which serves as coverage for the
 * opaque shapes.
 */
#include "tools/spritegen/SpriteRasteriser.h"
#include "tools/spritegen/SpriteSourceParser.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace Lumo::Tools::Tests
{
namespace
{

// One sprite painted from a source snippet: the shapes array of a sprite of the given size.
RgbaImage PaintShapes(const std::string& i_Shapes, int i_Width = 64, int i_Height = 64)
{
    const std::string text = "{ \"sprites\": [ { \"name\": \"s\", \"size\": [" + std::to_string(i_Width) +
                             ", " + std::to_string(i_Height) + "], \"shapes\": " + i_Shapes + " } ] }";
    std::vector<SourceProblem> problems;
    const std::vector<SpriteDefinition> sprites = SpriteSourceParser::Parse(text, "test.json", problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().Text());
    // The failure is already recorded above. An empty image lets the calling test go on without
    // calling front() on an empty list.
    if (sprites.size() != 1)
        return RgbaImage(i_Width, i_Height);
    return SpriteRasteriser::Paint(sprites.front());
}

int Alpha(const RgbaImage& i_Image, int i_X, int i_Y)
{
    return i_Image.At(i_X, i_Y)[3];
}

// One pixel to look up and the alpha it should have.
struct PixelCase
{
    int X;
    int Y;
    int Alpha; // expected, within 2 steps
    const char* What;
};

void ExpectPixels(const RgbaImage& i_Image, std::initializer_list<PixelCase> i_Cases)
{
    // EXPECT rather than ASSERT, so one run shows every wrong pixel, and the pattern of misses
    // hints at the cause.
    for (const PixelCase& pixel : i_Cases)
        EXPECT_NEAR(Alpha(i_Image, pixel.X, pixel.Y), pixel.Alpha, 2)
            << pixel.What << " at (" << pixel.X << ", " << pixel.Y << ")";
}

TEST(SpritegenRasteriser, CircleCoverageFollowsTheRim)
{
    // Centred on a pixel centre, so pixel centres lie at whole distances along the axes.
    const RgbaImage image = PaintShapes(R"([{ "type": "circle", "center": [32.5, 32.5], "radius": 20 }])");
    // Pixel (52, 32) has its centre at (52.5, 32.5), exactly 20 from the circle's centre, which
    // gives half coverage, 128. Its neighbours at 19 and 21 are already full and empty, so the
    // soft edge is no more than about a pixel to either side.
    ExpectPixels(image, {
                            {32, 32, 255, "centre"},
                            {51, 32, 255, "one pixel inside the rim"},
                            {52, 32, 128, "centre exactly on the rim: half covered"},
                            {53, 32, 0, "one pixel outside the rim"},
                            {32, 12, 128, "rim at the top"},
                            {0, 0, 0, "canvas corner"},
                        });
    // The total coverage is the disc's area, so edges are neither too fat nor too thin.
    double covered = 0.0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            covered += Alpha(image, x, y) / 255.0;
    // The area is about 1256.6 pixels, so a tolerance of 2 allows an error of roughly 0.16
    // percent.
    EXPECT_NEAR(covered, std::numbers::pi * 20.0 * 20.0, 2.0);
}

TEST(SpritegenRasteriser, RoundedRectCornersAreCutAndEdgesFull)
{
    const RgbaImage image = PaintShapes(R"([{ "type": "rect", "box": [0, 0, 64, 64], "radius": 16 }])");
    // Coverage falls from 1 to 0 over the one pixel around the edge. At (4, 4) the centre is 0.26
    // beyond the radius of 16, which leaves 0.5 - 0.26 = 0.24 of 255, about 60. A pixel along a
    // straight edge has its centre half a pixel inside and so is full.
    ExpectPixels(image, {
                            {0, 0, 0, "corner pixel outside the rounding"},
                            {63, 63, 0, "opposite corner"},
                            {32, 0, 255, "middle of the top edge"},
                            {0, 32, 255, "middle of the left edge"},
                            // Centre (4.5, 4.5) lies 16.26 from the corner circle's centre (16, 16).
                            {4, 4, 60, "on the rounding's arc"},
                            {16, 0, 255, "where the rounding meets the edge"},
                        });
    // The first of the four radii belongs to the top-left corner; the zeros leave the other three
    // square.
    const RgbaImage single =
        PaintShapes(R"([{ "type": "rect", "box": [0, 0, 64, 64], "radius": [16, 0, 0, 0] }])");
    ExpectPixels(single, {{0, 0, 0, "rounded top-left"},
                          {63, 0, 255, "square top-right"},
                          {63, 63, 255, "square bottom-right"},
                          {0, 63, 255, "square bottom-left"}});
}

TEST(SpritegenRasteriser, StrokeJoinsShapeTheOuterCorner)
{
    // A right angle at (32, 32) stroked 16 wide: the outer corner region lies up and to the right.
    struct JoinCase
    {
        const char* Join;
        int CornerAlpha;
    };
    // The sample's centre (38.5, 25.5) is 6.5 right of and 6.5 above the bend. That is inside the
    // mitre, which reaches 8 both ways, but 9.19 from the bend and so outside a round join of
    // radius 8. A bevel cuts the corner where the two offsets add up to 8, and here they add up to
    // 13.
    for (const JoinCase& join : {JoinCase{"miter", 255}, JoinCase{"bevel", 0}, JoinCase{"round", 0}})
    {
        const RgbaImage image =
            PaintShapes(std::string(R"([{ "type": "path", "points": [[8, 32], [32, 32], [32, 60]],
              "width": 16, "cap": "butt", "join": ")") +
                        join.Join + R"(" }])");
        // (38, 25) is just inside the mitre's square corner, outside a bevel and a round join.
        EXPECT_NEAR(Alpha(image, 38, 25), join.CornerAlpha, 2) << join.Join;
        EXPECT_EQ(Alpha(image, 20, 32), 255) << join.Join << ": along the first segment";
        EXPECT_EQ(Alpha(image, 32, 50), 255) << join.Join << ": along the second segment";
        // A square or round cap would reach 8 further, to x 0, and cover this pixel.
        EXPECT_EQ(Alpha(image, 4, 32), 0) << join.Join << ": a butt cap ends at the first point";
        EXPECT_EQ(Alpha(image, 20, 20), 0) << join.Join << ": inside of the bend stays empty";
    }
}

TEST(SpritegenRasteriser, ArcsCoverOnlyTheirSweep)
{
    // Clockwise from the top: 0..90 is the upper-right quarter.
    const RgbaImage image = PaintShapes(
        R"([{ "type": "arc", "center": [32, 32], "radius": 20, "width": 6, "start": 0, "end": 90, "cap": "butt" }])");
    // The first three samples mirror one another at about 20.55 from the centre, well within the
    // band from 17 to 23. Only the sweep can tell them apart.
    ExpectPixels(image, {{45, 16, 255, "upper-right on the arc"},
                         {18, 16, 0, "upper-left, outside the sweep"},
                         {45, 47, 0, "lower-right, outside the sweep"},
                         {32, 32, 0, "centre"}});
}

TEST(SpritegenRasteriser, UnionsCutHolesAndRepeatsTurnCopies)
{
    const RgbaImage ring = PaintShapes(R"([{ "type": "union", "shapes": [
        { "type": "circle", "center": [32, 32], "radius": 28 },
        { "type": "circle", "center": [32, 32], "radius": 12, "subtract": true } ] }])");
    ExpectPixels(ring, {{32, 32, 0, "hole"}, {32, 10, 255, "body"}});

    // One tick at the top, repeated four times about the centre: ticks at every side, none between.
    const RgbaImage ticks = PaintShapes(
        R"([{ "type": "rect", "box": [28, 0, 8, 16], "repeat": { "count": 4, "around": [32, 32] } }])");
    // Four copies are 90 degrees apart, so the top tick, x 28 to 36 and y 0 to 16, lands on the
    // right at x 48 to 64 and y 28 to 36.
    ExpectPixels(ticks, {{32, 4, 255, "top"},
                         {59, 32, 255, "right"},
                         {32, 59, 255, "bottom"},
                         {4, 32, 255, "left"},
                         {6, 6, 0, "between"}});
}

TEST(SpritegenRasteriser, PaintsOutlinesShadowsErasingAndStraightAlpha)
{
    const RgbaImage image = PaintShapes(R"([
        { "type": "circle", "center": [32, 32], "radius": 20, "fill": "#ff0000",
          "outline": { "width": 4, "color": "#0000ff" }, "shadow": { "offset": [0, 8], "blur": 0, "color": "#00000080" } },
        { "type": "circle", "center": [32, 32], "radius": 4, "mode": "erase" } ])");
    const std::uint8_t* fill = image.At(32, 22);
    EXPECT_EQ(fill[0], 255);
    EXPECT_EQ(fill[2], 0);
    // The centre of this pixel is 18.5 from the circle's centre, inside the band from 16 to 20
    // that a width of 4 takes from the radius.
    const std::uint8_t* outline = image.At(32, 13);
    EXPECT_EQ(outline[2], 255) << "the outline band lies inside the edge";
    EXPECT_EQ(outline[0], 0);
    // The shadow's disc, centred at (32, 40), covers this pixel as well, so erasing must clear the
    // shadow along with the fill.
    EXPECT_EQ(Alpha(image, 32, 32), 0) << "erased";
    // This pixel is 26.5 below the circle's centre and outside it, but 18.5 from the shadow's
    // centre, so it shows the shadow alone: 0x80 is 128.
    EXPECT_NEAR(Alpha(image, 32, 58), 128, 2) << "shadow below the shape, in the shadow's own alpha";
    EXPECT_EQ(Alpha(image, 32, 4), 0) << "no shadow above";

    // Half-covered edge pixels keep their full colour with half alpha (not premultiplied).
    const RgbaImage edge =
        PaintShapes(R"([{ "type": "circle", "center": [32.5, 32.5], "radius": 20, "fill": "#ff8000" }])");
    const std::uint8_t* rim = edge.At(52, 32);
    // Premultiplied storage would halve the colour too, giving about 128 for red and 64 for green.
    EXPECT_NEAR(rim[3], 128, 2);
    EXPECT_EQ(rim[0], 255);
    EXPECT_EQ(rim[1], 128);
}

TEST(SpritegenRasteriser, GradientsRunBetweenTheirStops)
{
    const RgbaImage image = PaintShapes(R"([{ "type": "rect", "box": [0, 0, 64, 64],
        "gradient": { "type": "linear", "from": [0, 0], "to": [64, 0], "colors": ["#000000", "#ffffff"] } }])");
    // The gradient is read at pixel centres, so the ends are not quite pure: 0.5 / 64 of 255 is
    // about 2 at the left, 31.5 / 64 gives 125.5 in the middle, and 63.5 / 64 gives 253 at the
    // right.
    EXPECT_LE(image.At(0, 10)[0], 3);
    EXPECT_NEAR(image.At(31, 10)[0], 126, 2);
    EXPECT_GE(image.At(63, 10)[0], 252);
    const RgbaImage radial = PaintShapes(R"([{ "type": "rect", "box": [0, 0, 64, 64],
        "gradient": { "type": "radial", "center": [32, 32], "radius": 32, "colors": ["#ffffff", "#ffffff00"] } }])");
    // The pixel's centre is 0.71 from the gradient's centre, 2 percent of the radius, so alpha is
    // already down to about 249.
    EXPECT_GT(Alpha(radial, 32, 32), 245);
    EXPECT_EQ(Alpha(radial, 0, 0), 0) << "beyond the radius the last stop holds";
}

} // namespace
} // namespace Lumo::Tools::Tests
