/*
 * Checks how a canvas scaler turns the screen size into a scale factor and a root rectangle
 * measured in canvas units. The tests change m_Screen or the scaler's settings, then call Refresh
 * on m_Canvases before they read layout results. They cover the blend between width and height, a
 * constant factor, settings that are refused or clamped, and a screen turned from portrait to
 * landscape.
 */
#include "engine/assets/JsonFields.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <gmock/gmock.h>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::HasSubstr;
using ::testing::SizeIs;

// One row: screen size in pixels, match weight from 0 (width) to 1 (height), and the scale factor
// expected from them.
struct MatchCase
{
    glm::vec2 Screen;
    float Match;
    float Scale;
};

// Reference 1080 x 1920: by width the factor is width / 1080, by height height / 1920, and in
// between the geometric mean weighted by the match.
const MatchCase MatchCases[] = {
    {{540, 960}, 0.0f, 0.5f},
    {{540, 960}, 1.0f, 0.5f},
    {{1080, 2340}, 0.0f, 1.0f},
    {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
    {{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
    {{1536, 2048}, 0.0f, 1536.0f / 1080.0f},
    {{1536, 2048}, 1.0f, 2048.0f / 1920.0f},
    {{1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f)},
    {{1536, 2048}, 0.25f, std::pow(1536.0f / 1080.0f, 0.75f) * std::pow(2048.0f / 1920.0f, 0.25f)},
};

class CanvasScalerTest : public UiFixture
{
};

TEST_F(CanvasScalerTest, MatchBlendsBetweenWidthAndHeight)
{
    RectTransform& root = MakeCanvas();
    auto& scaler = *root.GetGameObject().GetComponent<CanvasScaler>();
    const auto& canvas = *root.GetGameObject().GetComponent<Canvas>();
    for (const MatchCase& c : MatchCases)
    {
        scaler.SetMatchWidthOrHeight(c.Match);
        m_Screen = c.Screen;
        m_Canvases.Refresh();
        SCOPED_TRACE(testing::Message() << c.Screen.x << "x" << c.Screen.y << " match " << c.Match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.Scale, 1e-4f);
        // The root is the screen divided by the factor. At 1080 x 2340 with match 1 the factor is
        // 1.21875, which gives about 886 x 1920 units, so the reference height is kept.
        EXPECT_NEAR(root.Size().x, c.Screen.x / c.Scale, 1e-2f);
        EXPECT_NEAR(root.Size().y, c.Screen.y / c.Scale, 1e-2f);
        const UiRect onScreen = root.ScreenBounds();
        EXPECT_NEAR(onScreen.Position.x, 0.0f, 1e-2f) << "the canvas covers the screen exactly";
        EXPECT_NEAR(onScreen.Size.y, c.Screen.y, 1e-2f);
    }
}

TEST_F(CanvasScalerTest, ConstantFactorAndRefusedSettings)
{
    RectTransform& root = MakeCanvas();
    auto& scaler = *root.GetGameObject().GetComponent<CanvasScaler>();
    scaler.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2.0f);
    m_Screen = {1000, 500};
    m_Canvases.Refresh();
    EXPECT_FLOAT_EQ(root.GetGameObject().GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    EXPECT_EQ(root.Size(), glm::vec2(500, 250));

    {
        QuietLog quiet;
        // Both values are refused outright, so the factor of 2 and the 1080 x 1920 reference must
        // survive.
        scaler.SetScaleFactor(0.0f);
        scaler.SetReferenceResolution({0.0f, 1920.0f});
    }
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 2.0f);
    EXPECT_EQ(scaler.ReferenceResolution(), glm::vec2(1080, 1920));
    // An out-of-range match is clamped to the nearest end instead of being refused.
    scaler.SetMatchWidthOrHeight(3.0f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);

    // Loading follows the same rule as the setter: a negative height is one problem that names
    // both file and field.
    const auto problems =
        JsonFields::ReadComponent(scaler, R"({"m_ReferenceResolution": [1080, -5]})", "hud.json");
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems[0].ToString(), HasSubstr("hud.json"));
    EXPECT_THAT(problems[0].ToString(), HasSubstr("m_ReferenceResolution"));
    EXPECT_EQ(scaler.ReferenceResolution(), glm::vec2(1080, 1920)) << "a failed read changes nothing";
}

TEST_F(CanvasScalerTest, RotatedScreenIsFittedOnTheNextPass)
{
    RectTransform& root = MakeCanvas();
    // The bar is anchored along the whole top edge with its pivot on that edge, so its top and
    // width must follow the new screen size.
    RectTransform& hud = MakeRect(root, "Hud", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    m_Screen = {1080, 1920};
    m_Canvases.Refresh();
    EXPECT_NEAR(hud.ScreenBounds().Max().y, 1920.0f, 1e-2f);
    m_Screen = {1920, 1080};
    m_Canvases.Refresh();
    EXPECT_NEAR(hud.ScreenBounds().Max().y, 1080.0f, 1e-2f) << "the top bar stays at the top";
    EXPECT_NEAR(hud.ScreenBounds().Size.x, 1920.0f, 1e-2f);
}

} // namespace
} // namespace Lumo::Engine::Tests
