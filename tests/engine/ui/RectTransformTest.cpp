/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into
 * rectangles on screen, and the way back from screen points to local ones. The tests build
 * rectangles under a canvas scaled by screen width, change a value or the screen size, and compare
 * positions worked out by hand. A new screen size is followed by a canvas refresh, while changes
 * to a rectangle are expected to show on the next read without one. The later tests cover who wins
 * when the Transform is moved directly or values are loaded from JSON.
 */
#include "engine/assets/JsonFields.h"
#include "engine/math/Rotation.h"
#include "tests/engine/ui/UiFixture.h"

#include <array>
#include <gmock/gmock.h>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::IsEmpty;

// Positions go through scaling, rotation and division in float, so they are compared within a
// thousandth of a unit instead of exactly.
constexpr float Tolerance = 1e-3f;

// Compares each axis on its own, so a failure shows which of the two is off; the text names the
// case.
void ExpectNear(glm::vec2 i_Actual, glm::vec2 i_Expected, const std::string& i_What)
{
    EXPECT_NEAR(i_Actual.x, i_Expected.x, Tolerance) << i_What;
    EXPECT_NEAR(i_Actual.y, i_Expected.y, Tolerance) << i_What;
}

struct AnchorCase
{
    const char* Name;
    glm::vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
    // Expected corners in canvas units: a fraction of the canvas size plus an offset.
    glm::vec2 MinFraction, MinOffset, MaxFraction, MaxOffset;
};

// clang-format off
const AnchorCase AnchorCases[] = {
    {"centred",          {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},   {0, 0},    {200, 100},
                         {0.5f, 0.5f}, {-100, -50},  {0.5f, 0.5f}, {100, 50}},
    {"top-left corner",  {0, 1},       {0, 1},       {0, 1},         {20, -30}, {200, 100},
                         {0, 1},       {20, -130},   {0, 1},       {220, -30}},
    {"stretched inset",  {0, 0},       {1, 1},       {0.5f, 0.5f},   {0, 0},    {-40, -40},
                         {0, 0},       {20, 20},     {1, 1},       {-20, -20}},
    {"bottom bar",       {0, 0},       {1, 0},       {0.5f, 0},      {0, 50},   {0, 120},
                         {0, 0},       {0, 50},      {1, 0},       {0, 170}},
    {"right edge",       {1, 0.5f},    {1, 0.5f},    {1, 0.5f},      {-10, 0},  {80, 80},
                         {1, 0.5f},    {-90, -40},   {1, 0.5f},    {-10, 40}},
    {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {100, 0},  {200, 100},
                         {0.5f, 0.5f}, {50, -75},    {0.5f, 0.5f}, {250, 25}},
};
// clang-format on

struct ScreenCase
{
    glm::vec2 Size;
    float Scale; // width over the 1080 reference width
};
// The canvas stays 1080 units wide and only its height varies: 1920, 2340 and 1440 units for these
// three screens.
const ScreenCase Screens[] = {{{540, 960}, 0.5f}, {{1080, 2340}, 1.0f}, {{1536, 2048}, 1536.0f / 1080.0f}};

class RectTransformTest : public UiFixture
{
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceElementsOnEveryScreen)
{
    RectTransform& canvas = MakeCanvas();
    std::vector<RectTransform*> rects;
    for (const AnchorCase& c : AnchorCases)
        rects.push_back(
            &MakeRect(canvas, c.Name, c.AnchorMin, c.AnchorMax, c.Pivot, c.Position, c.SizeDelta));

    for (const ScreenCase& screen : Screens)
    {
        // The rectangles are made once and kept, so each pass also checks that they adapt to a new
        // screen after a refresh.
        m_Screen = screen.Size;
        m_Canvases.Refresh();
        const glm::vec2 canvasSize = screen.Size / screen.Scale;
        ExpectNear(canvas.Size(), canvasSize, "canvas size");
        for (std::size_t i = 0; i < rects.size(); ++i)
        {
            const AnchorCase& c = AnchorCases[i];
            const std::string what = std::string(c.Name) + " on " + std::to_string(int(screen.Size.x)) + "x" +
                                     std::to_string(int(screen.Size.y));
            const std::array<glm::vec3, 4> corners = rects[i]->WorldCorners();
            // World corners are in screen pixels, so the expected canvas units are multiplied by
            // the scale. Corner 0 is the bottom-left one and corner 2 the top-right one.
            ExpectNear(glm::vec2(corners[0]), (c.MinFraction * canvasSize + c.MinOffset) * screen.Scale,
                       what + " min");
            ExpectNear(glm::vec2(corners[2]), (c.MaxFraction * canvasSize + c.MaxOffset) * screen.Scale,
                       what + " max");
            ExpectNear(rects[i]->AnchoredPosition(), c.Position, what + " keeps its anchored position");
        }
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle)
{
    RectTransform& canvas = MakeCanvas();
    RectTransform& panel =
        MakeRect(canvas, "Panel", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 200});
    RectTransform& fill = MakeRect(panel, "Fill", {0, 0}, {1, 1}, glm::vec2(0.5f), {0, 0}, {-20, -20});
    RectTransform& badge = MakeRect(panel, "Badge", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30});
    m_Canvases.Refresh();
    ExpectNear(fill.Size(), {380, 180}, "stretched child");

    // No refresh follows, so the children have to work out their size and place from the new
    // parent size when they are read.
    panel.SetSizeDelta({600, 300});
    ExpectNear(fill.Size(), {580, 280}, "stretched child after the parent grew");
    ExpectNear(badge.AnchoredPosition(), {-5, -5}, "corner badge keeps its offset");
    // The local position is measured from the panel's pivot at its centre. The top-right corner is
    // then at (300, 150), and the offset of -5 on both axes gives (295, 145).
    ExpectNear(glm::vec2(badge.GetTransform().LocalPosition()), {295, 145}, "and moves with the corner");

    fill.SetSize({100, 50});
    // The anchors span the whole 600 x 300 panel, so the delta is 100 - 600 = -500 and 50 - 300 =
    // -250.
    ExpectNear(fill.SizeDelta(), {-500, -250}, "a size on stretch anchors is a negative size delta");
    badge.SetSizeWithCurrentAnchors(RectAxis::Vertical, 60);
    ExpectNear(badge.Size(), {30, 60}, "one axis resized");

    panel.SetPivot({0, 0});
    ExpectNear(panel.AnchoredPosition(), {0, 0}, "a pivot change keeps the anchored position");
    // The panel's bottom-left corner now sits on its anchor at the screen centre, where its middle
    // was before.
    ExpectNear(panel.ScreenBounds().Min(), glm::vec2(540, 960), "so the rectangle moves");
}

TEST_F(RectTransformTest, MovesOfTheTransformAreTakenOver)
{
    RectTransform& canvas = MakeCanvas();
    RectTransform& left = MakeRect(canvas, "Left", {0, 0.5f}, {0, 0.5f}, glm::vec2(0.5f), {100, 0}, {50, 50});
    RectTransform& right =
        MakeRect(canvas, "Right", {1, 0.5f}, {1, 0.5f}, glm::vec2(0.5f), {-100, 0}, {50, 50});
    RectTransform& icon =
        MakeRect(left, "Icon", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {10, 20}, {20, 20});
    m_Canvases.Refresh();
    // Left's centre is at (100, 960) on the 1080 x 1920 screen, so the icon's pivot is at (110,
    // 980).
    const glm::vec2 before = icon.LocalToScreenPoint({0, 0});

    // A transform tween or any other code moving the Transform directly.
    icon.GetTransform().SetLocalPosition({30, 40, 0});
    ExpectNear(icon.AnchoredPosition(), {30, 40}, "taken over on the next access");

    // Re-attaching keeps the screen position; the anchored position becomes relative to the new parent.
    icon.GetTransform().SetLocalPosition({10, 20, 0});
    icon.GetTransform().SetParent(&right.GetTransform(), true);
    ExpectNear(icon.LocalToScreenPoint({0, 0}), before, "same place on screen");
    // Right's centre is at (980, 960), so the expected offset is (110 - 980, 980 - 960) = (-870,
    // 20).
    ExpectNear(icon.AnchoredPosition(), glm::vec2(before) - right.LocalToScreenPoint({0, 0}),
               "relative to the new parent");

    icon.SetAnchoredPosition({0, 0});
    ExpectNear(icon.LocalToScreenPoint({0, 0}), right.LocalToScreenPoint({0, 0}),
               "slides to the new parent's centre");
}

TEST_F(RectTransformTest, ScreenPointsConvertThroughRotationAndScale)
{
    RectTransform& canvas = MakeCanvas();
    RectTransform& dial =
        MakeRect(canvas, "Dial", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {100, 40});
    dial.GetTransform().SetLocalRotation(Math::Euler(0, 0, 90));
    dial.GetTransform().SetLocalScale({2, 2, 1});
    m_Screen = {1080, 1920};
    m_Canvases.Refresh();

    const glm::vec2 centre(540, 960);
    // Rotated a quarter turn counter-clockwise and doubled: local +x points up the screen.
    ExpectNear(dial.LocalToScreenPoint({50, 0}), centre + glm::vec2(0, 100), "local to screen");
    // Going back, (-30, 80) is halved to (-15, 40) and turned a quarter clockwise, which gives
    // (40, 15).
    const std::optional<glm::vec2> local = dial.ScreenToLocalPoint(centre + glm::vec2(-30, 80));
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, {40, 15}, "screen to local");
    // 90 pixels up is local x = 45, inside the half-width of 50. 90 pixels to the right is local y
    // = -45, outside the half-height of 20, though the unrotated rectangle would contain it.
    EXPECT_TRUE(dial.ContainsScreenPoint(centre + glm::vec2(0, 90)));
    EXPECT_FALSE(dial.ContainsScreenPoint(centre + glm::vec2(90, 0))) << "outside the rotated rectangle";
    const UiRect bounds = dial.ScreenBounds();
    // The quarter turn swaps the sides and the scale doubles them: 40 becomes 80 across and 100
    // becomes 200 up.
    ExpectNear(bounds.Size, {80, 200}, "screen bounds of the turned rectangle");

    // Turned about the vertical axis, the rectangle's plane runs along the line of sight, so a
    // screen point has no single local point. The result is then empty, and callers must check for
    // that.
    dial.GetTransform().SetLocalRotation(Math::Euler(0, 90, 0));
    EXPECT_FALSE(dial.ScreenToLocalPoint(centre).has_value()) << "seen edge-on";

    m_Screen = {1536, 2048};
    m_Canvases.Refresh();
    // The canvas is 1080 units wide and its points are measured from the centre, so the right edge
    // of the screen is at 540.
    EXPECT_NEAR(canvas.GetGameObject().GetComponent<Canvas>()->ScreenToCanvasPoint({1536, 2048}).x, 540.0f,
                Tolerance);
}

TEST_F(RectTransformTest, LoadedValuesWinOverTheTransform)
{
    RectTransform& canvas = MakeCanvas();
    RectTransform& rect =
        MakeRect(canvas, "Loaded", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {5, 5}, {10, 10});
    // Leaves a direct move of the Transform waiting to be taken over, which the values loaded next
    // must override in x and y.
    rect.GetTransform().SetLocalPosition({-300, -300, 7});
    ASSERT_THAT(JsonFields::ReadComponent(rect, R"({"m_AnchorMin": [0, 0], "m_AnchorMax": [0, 0],
        "m_Pivot": [0, 0], "m_AnchoredPosition": [12, 34], "m_SizeDelta": [56, 78]})"),
                IsEmpty());
    m_Canvases.Refresh();
    ExpectNear(rect.AnchoredPosition(), {12, 34}, "anchored position from the file");
    ExpectNear(rect.Size(), {56, 78}, "size from the file");
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalPosition().z, 7.0f) << "depth is left alone";
    ExpectNear(rect.ScreenBounds().Min(), {12, 34}, "placed from the canvas's bottom-left corner");

    const std::string written = JsonFields::WriteComponent(rect);
    EXPECT_NE(written.find("\"m_AnchoredPosition\""), std::string::npos) << written;
}

} // namespace
} // namespace Lumo::Engine::Tests
