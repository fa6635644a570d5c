/*
 * Checks the helpers that turn a rectangle, texture coordinates and border or fill settings into
 * quads appended to a vector. The fill tests measure total area and average corner position, so
 * they need not know how a shape is split into quads. Further tests cover fitting a sprite's
 * proportions into a rectangle, turning its pixel rectangle into texture coordinates, and refusing
 * bad sprite data read from JSON.
 */
#include "engine/ui/ImageGeometry.h"

#include "engine/assets/JsonFields.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <gmock/gmock.h>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Area of a quad (shoelace over its four corners; repeated corners count as a triangle).
float Area(const LocalQuad& i_Quad)
{
    // The cross products add up to twice the signed area. A 100 x 25 quad gives 5000 in size,
    // halved to 2500. The absolute value makes the winding direction irrelevant.
    float twice = 0.0f;
    for (std::size_t i = 0; i < 4; ++i)
    {
        const glm::vec2 a = i_Quad.Position[i];
        // The remainder joins the last corner back to the first and closes the outline.
        const glm::vec2 b = i_Quad.Position[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Adds unsigned areas, so the sum equals the covered area only while the quads do not overlap. An
// overlap would show up as too large a total.
float TotalArea(const std::vector<LocalQuad>& i_Quads)
{
    float area = 0.0f;
    for (const LocalQuad& quad : i_Quads)
        area += Area(quad);
    return area;
}

// Averages corners without weighting by area, so a repeated corner counts twice. The list must not
// be empty, because the divisor is four times the number of quads.
glm::vec2 Centroid(const std::vector<LocalQuad>& i_Quads)
{
    glm::vec2 sum(0.0f);
    for (const LocalQuad& quad : i_Quads)
        for (const glm::vec2& corner : quad.Position)
            sum += corner;
    return sum / static_cast<float>(4 * i_Quads.size());
}

const UiRect Square{{-50, -50}, {100, 100}};

TEST(ImageGeometryTest, SimpleQuadCarriesTheSpritesCoordinates)
{
    Sprite sprite;
    sprite.Texture = "sprites/ui.png";
    sprite.TextureSize = {256, 128};
    sprite.Rect = {64, 32, 32, 64}; // from the top-left corner of the image
    const UvRect uv = sprite.Uv();
    // Horizontally 64 / 256 is 0.25 and 96 / 256 is 0.375. Vertical coordinates count down from
    // the top of the image: the bottom edge is (32 + 64) / 128 = 0.75 and the top edge 32 / 128 =
    // 0.25.
    EXPECT_EQ(uv.BottomLeft, glm::vec2(0.25f, 0.75f));
    EXPECT_EQ(uv.TopRight, glm::vec2(0.375f, 0.25f));

    std::vector<LocalQuad> quads;
    ImageGeometry::AppendSimple({{10, 20}, {30, 40}}, uv, quads);
    ASSERT_THAT(quads, SizeIs(1));
    EXPECT_EQ(quads[0].Position[0], glm::vec2(10, 20));
    EXPECT_EQ(quads[0].Position[2], glm::vec2(40, 60));
    EXPECT_EQ(quads[0].Uv[0], uv.BottomLeft);
    EXPECT_EQ(quads[0].Uv[2], uv.TopRight);

    // Zero width adds nothing, and the quad from the first call stays because the helper appends
    // and does not clear.
    ImageGeometry::AppendSimple({{0, 0}, {0, 40}}, uv, quads);
    EXPECT_THAT(quads, SizeIs(1)) << "an empty rectangle draws nothing";
}

TEST(ImageGeometryTest, SlicedPanelKeepsItsBorders)
{
    std::vector<LocalQuad> quads;
    const UvRect uv;
    // Borders are given as left, bottom, right, top. In a 300 x 100 panel the inner lines
    // therefore lie at x 20 and 280 and at y 10 and 70. The pieces are numbered from the
    // bottom-left (0) through the centre (4) to the top-right (8).
    ImageGeometry::AppendSliced({{0, 0}, {300, 100}}, uv, {60, 60}, {20, 10, 20, 30}, quads);
    ASSERT_THAT(quads, SizeIs(9));
    EXPECT_NEAR(quads[0].Position[2].x, 20.0f, 1e-4f) << "bottom-left corner piece at border size";
    EXPECT_NEAR(quads[0].Position[2].y, 10.0f, 1e-4f);
    EXPECT_NEAR(quads[8].Position[0].x, 280.0f, 1e-4f) << "top-right corner piece";
    EXPECT_NEAR(quads[8].Position[0].y, 70.0f, 1e-4f);
    EXPECT_NEAR(quads[4].Uv[0].x, 20.0f / 60.0f, 1e-6f)
        << "centre starts past the left border in the texture";
    EXPECT_NEAR(TotalArea(quads), 300.0f * 100.0f, 1e-2f);

    quads.clear();
    // The side borders need 40 but only 30 is there, so both shrink by 30 / 40, from 20 to 15. Two
    // columns by three rows leave six pieces.
    ImageGeometry::AppendSliced({{0, 0}, {30, 100}}, uv, {60, 60}, {20, 10, 20, 30}, quads);
    EXPECT_THAT(quads, SizeIs(6)) << "narrower than both borders: no middle column";
    EXPECT_NEAR(quads[0].Position[2].x, 15.0f, 1e-4f) << "borders shrink in proportion";
}

struct FillCase
{
    FillMethod Method;
    // The meaning depends on the method. Horizontal takes 0 for left and 1 for right, and Vertical
    // takes 1 for top. Radial360 takes 0 to 3 for bottom, right, top and left.
    int Origin;
    bool Clockwise;
    float Amount;
    glm::vec2 Centroid; // of the corners, a rough check of where the filled part lies
};

// The square is 100 wide around the origin.
const FillCase FillCases[] = {
    {FillMethod::Horizontal, 0, true, 0.25f, {-37.5f, 0}},
    {FillMethod::Horizontal, 1, true, 0.25f, {37.5f, 0}},
    {FillMethod::Vertical, 1, true, 0.5f, {0, 25}},
    {FillMethod::Radial360, 0, true, 0.25f, {-25, -25}}, // from the bottom, clockwise: bottom-left
    {FillMethod::Radial360, 0, false, 0.25f, {25, -25}}, // counter-clockwise: bottom-right
    {FillMethod::Radial360, 2, true, 0.25f, {25, 25}},   // from the top, clockwise: top-right
    {FillMethod::Radial360, 1, true, 0.5f, {0, -25}},    // from the right, clockwise: lower half
    {FillMethod::Radial360, 3, false, 0.5f, {0, -25}},   // from the left, counter-clockwise: lower half
};

TEST(ImageGeometryTest, FillsCoverTheirShareOnTheirOriginSide)
{
    for (const FillCase& c : FillCases)
    {
        SCOPED_TRACE(testing::Message()
                     << "method " << int(c.Method) << " origin " << c.Origin << " amount " << c.Amount);
        std::vector<LocalQuad> quads;
        ImageGeometry::AppendFilled(Square, UvRect{}, c.Method, c.Origin, c.Amount, c.Clockwise, quads);
        // The square covers 10000, so an amount of 0.25 must give 2500 whichever method is used.
        EXPECT_NEAR(TotalArea(quads), c.Amount * 10000.0f, 1e-1f);
        const glm::vec2 centroid = Centroid(quads);
        if (c.Method != FillMethod::Radial360)
        {
            // A quarter filled from the left spans -50 to -25, which puts its centre at -37.5.
            EXPECT_NEAR(centroid.x, c.Centroid.x, 1e-3f);
            EXPECT_NEAR(centroid.y, c.Centroid.y, 1e-3f);
        }
        else // corner-averaged centroid of a fan is biased towards the centre; the side is what matters
        {
            // The product is positive when both values lie on the same side. The small tolerance
            // lets rows pass whose expected component is 0.
            EXPECT_GT(centroid.x * c.Centroid.x, -1e-3f);
            EXPECT_GT(centroid.y * c.Centroid.y, -1e-3f);
        }
    }
}

TEST(ImageGeometryTest, RadialFillAreaGrowsWithTheAmount)
{
    // Starts below zero so that the empty fill, with area 0, still passes the strict growth check.
    float previous = -1.0f;
    for (const float amount : {0.0f, 0.1f, 0.125f, 0.3f, 0.5f, 0.62f, 0.875f, 0.99f, 1.0f})
    {
        std::vector<LocalQuad> quads;
        ImageGeometry::AppendFilled({{0, 0}, {200, 100}}, UvRect{}, FillMethod::Radial360, 2, amount, true,
                                    quads);
        // The sweep is measured on the square the rectangle is stretched from, so the area is exact
        // only at the eighths; between them it follows the tangent. Check the eighths exactly.
        const float area = TotalArea(quads);
        // An amount of 0.125 is one whole eighth and must cover exactly 2500 of the 20000, while
        // 0.3 gives 2.4 eighths and is held only to the growth and upper limit checks.
        const float eighths = amount * 8.0f;
        if (std::abs(eighths - std::round(eighths)) < 1e-6f)
        {
            EXPECT_NEAR(area, amount * 20000.0f, 1e-1f) << amount;
        }
        EXPECT_GT(area, previous) << amount;
        EXPECT_LE(area, 20000.0f + 1e-1f);
        previous = area;
        for (const LocalQuad& quad : quads)
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(quad.Uv[i].x, quad.Position[i].x / 200.0f, 1e-5f) << "texture follows the shape";
    }
}

TEST(ImageGeometryTest, FitAspectKeepsTheSpriteProportions)
{
    // The height limits the scale to 100 / 50 = 2, so the sprite becomes 100 x 100. The 300 left
    // over is split by the pivot, which puts half of it, 150, on the left.
    const UiRect wide = ImageGeometry::FitAspect({{0, 0}, {400, 100}}, {50, 50}, {0.5f, 0.5f});
    EXPECT_EQ(wide, (UiRect{{150, 0}, {100, 100}}));
    // The width limits the scale to 1 here. With a vertical pivot of 0, all of the 350 left over
    // goes above the sprite.
    const UiRect tall = ImageGeometry::FitAspect({{0, 0}, {100, 400}}, {100, 50}, {0.5f, 0.0f});
    EXPECT_EQ(tall, (UiRect{{0, 0}, {100, 50}})) << "placed by the pivot";
}

TEST(SpriteTest, BadSpriteFilesAreRefusedWithTheReason)
{
    struct Case
    {
        const char* Json;
        const char* Expected;
    };
    // Each row breaks one rule, so exactly one problem is expected. In the third the rectangle
    // ends at 60 + 8 = 68 in a 64 wide texture; in the fourth the side borders need 10 of a width
    // of 8.
    const Case cases[] = {
        {R"({"m_Texture": "../secret.png", "m_TextureSize": [64, 64], "m_Rect": [0, 0, 8, 8]})",
         "inside the assets"},
        {R"({"m_Texture": "/etc/passwd", "m_TextureSize": [64, 64], "m_Rect": [0, 0, 8, 8]})",
         "inside the assets"},
        {R"({"m_Texture": "ui.png", "m_TextureSize": [64, 64], "m_Rect": [60, 0, 8, 8]})", "m_Rect"},
        {R"({"m_Texture": "ui.png", "m_TextureSize": [64, 64], "m_Rect": [0, 0, 8, 8], "m_Border": [5, 0, 5, 0]})",
         "m_Border"},
    };
    for (const Case& c : cases)
    {
        Sprite sprite;
        const auto problems = JsonFields::ReadRecord(sprite, c.Json, "sprites/bad.json");
        ASSERT_THAT(problems, SizeIs(1)) << c.Json;
        EXPECT_THAT(problems[0].ToString(), HasSubstr(c.Expected));
        EXPECT_THAT(problems[0].ToString(), HasSubstr("sprites/bad.json"));
    }
    // The accepted counterpart: opposite borders of 8 + 8 fit into the 32 x 32 rectangle.
    Sprite good;
    EXPECT_THAT(JsonFields::ReadRecord(good, R"({"m_Texture": "sprites/ui.png", "m_TextureSize": [64, 64],
        "m_Rect": [0, 0, 32, 32], "m_Border": [8, 8, 8, 8]})"),
                IsEmpty());
    EXPECT_TRUE(good.HasBorder());
}

} // namespace
} // namespace Lumo::Engine::Tests
