/*
 * These tests place text in a 3D scene and inspect the triangles it appends to an effect draw list
 * for a given camera. Each test makes its texts with MakeText and collects the vertices with Draw,
 * or reduces them to a box with Bounds, then compares positions, texture coordinates and tints.
 * Draw and Bounds share one list, so each call replaces what the previous one collected. The rest
 * covers colour tweens, rebuilding after changes and loading the fields from JSON.
 */
#include "engine/ui/WorldText.h"

#include "engine/assets/JsonFields.h"
#include "engine/core/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawList.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiRegistration.h"
#include "tests/RepositoryAssets.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;

class WorldTextTest : public ::testing::Test
{
protected:
    WorldTextTest()
    {
        RegisterUiComponents();
        GameObject& eye = m_Scene.CreateGameObject("Main Camera");
        // The camera stands 10 units back on the z axis from the origin, where new texts appear.
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        m_Camera = &eye.AddComponent<Camera>();
    }

    // Every call adds another object and leaves the earlier ones in the scene. They do not disturb
    // a test, because Draw asks one text only for its triangles.
    WorldText& MakeText(std::string i_Text)
    {
        WorldText& text = m_Scene.CreateGameObject("Earn Message").AddComponent<WorldText>();
        text.SetFont(m_Library.Load("DejaVuSans"));
        text.SetText(std::move(i_Text));
        return text;
    }

    // The result refers to m_List, which the next Draw or Bounds clears and fills again. Read what
    // is needed from it before calling either.
    const EffectDrawList& Draw(const WorldText& i_Text)
    {
        m_List.Clear();
        i_Text.AppendEffects(*m_Camera, m_List);
        return m_List;
    }

    // The box around every vertex drawn, in world space.
    struct Box
    {
        // The limits start inverted so that the first vertex sets both. With no vertices the box
        // stays inverted and its size means nothing. The upper limit starts at lowest(), since
        // min() is the smallest positive float and would be wrong for negative coordinates.
        glm::vec3 Min{std::numeric_limits<float>::max()};
        glm::vec3 Max{std::numeric_limits<float>::lowest()};
        glm::vec3 Centre() const { return (Min + Max) * 0.5f; }
        glm::vec3 Size() const { return Max - Min; }
    };
    Box Bounds(const WorldText& i_Text)
    {
        Box box;
        for (const EffectVertex& v : Draw(i_Text).Vertices())
        {
            box.Min = glm::min(box.Min, v.Position);
            box.Max = glm::max(box.Max, v.Position);
        }
        return box;
    }

    // The engine owns the scene, so it must be declared before the reference that is bound to it:
    // members are initialised in this order.
    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
    Camera* m_Camera = nullptr;
    FontLibrary m_Library{{Testing::RepositoryAssets() / FontLibrary::AssetsFontFolder}};
    EffectDrawList m_List;
};

TEST_F(WorldTextTest, OneGlyphQuadPerVisibleCharacterFromTheAtlasOfItsPixelSize)
{
    struct Case
    {
        const char* Text;
        std::size_t Glyphs;
    };
    // Spaces and line breaks give no glyph: "+ 2 5" and "+2\n5" both count 3, and two spaces count
    // 0.
    const std::vector<Case> cases = {{"+25", 3},   {"+ 2 5", 3}, {"", 0},
                                     {"+2\n5", 3}, {"  ", 0},    {"+1.5k", 5}};
    for (const Case& c : cases)
    {
        const WorldText& text = MakeText(c.Text);
        EXPECT_EQ(text.GlyphCount(), c.Glyphs) << c.Text;
        const EffectDrawList& list = Draw(text);
        // Each glyph is two separate triangles, so 3 glyphs make 18 vertices.
        EXPECT_EQ(list.Vertices().size(), c.Glyphs * 6) << c.Text;
        // Text without glyphs has no batch or vertex to look at.
        if (c.Glyphs == 0)
            continue;
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches()[0].Texture, EffectTexture::Coverage);
        EXPECT_EQ(list.Batches()[0].Blend, EffectBlend::Alpha);
        // No size was set, so this is the atlas for the default 64 pixels. All glyphs come from
        // it, which is why one batch is enough.
        EXPECT_EQ(list.Batches()[0].Bitmap, &text.GetFont()->Atlas(64).Bitmap());
        for (const EffectVertex& v : list.Vertices())
        {
            EXPECT_GE(v.Uv.x, 0.0f);
            EXPECT_LE(v.Uv.x, 1.0f);
            EXPECT_GE(v.Uv.y, 0.0f);
            EXPECT_LE(v.Uv.y, 1.0f) << "coordinates normalised to the atlas";
        }
    }
}

TEST_F(WorldTextTest, TheAlignmentPlacesTheBlockAroundTheObjectsOrigin)
{
    // 64 px at 0.01 units a pixel: "+25" is about 1.1 units wide and 0.5 high. The ink starts a
    // side bearing away from the pen, hence the tolerances.
    struct Case
    {
        Alignment Align;
        int Horizontal; // -1: ink right of the origin, 0: centred, 1: left of it
        int Vertical;   // -1: ink above, 0: centred, 1: below
    };
    const std::vector<Case> cases = {{Alignment::MiddleCenter, 0, 0}, {Alignment::MiddleLeft, -1, 0},
                                     {Alignment::MiddleRight, 1, 0},  {Alignment::UpperCenter, 0, 1},
                                     {Alignment::LowerCenter, 0, -1}, {Alignment::LowerLeft, -1, -1}};
    for (const Case& c : cases)
    {
        WorldText& text = MakeText("+25");
        // The object stands away from the world origin, so an alignment that ignored its position
        // would fail. Subtracting the position below leaves the ink's edges relative to the
        // object.
        text.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
        text.SetAlignment(c.Align);
        const Box box = Bounds(text);
        const glm::vec3 low = box.Min - glm::vec3(2.0f, 1.0f, 0.0f);
        const glm::vec3 high = box.Max - glm::vec3(2.0f, 1.0f, 0.0f);
        EXPECT_GT(box.Size().x, 0.8f);
        EXPECT_LT(box.Size().x, 1.5f);
        switch (c.Horizontal)
        {
        case -1:
            EXPECT_NEAR(low.x, 0.0f, 0.08f);
            break;
        case 0:
            // The sum of the two edges is zero when they lie equally far on both sides, for
            // example -0.55 and 0.55.
            EXPECT_NEAR(low.x + high.x, 0.0f, 0.08f);
            break;
        default:
            EXPECT_NEAR(high.x, 0.0f, 0.08f);
            break;
        }
        switch (c.Vertical)
        {
        case -1:
            EXPECT_GT(low.y, 0.0f);
            break; // the ink sits above the descent
        case 0:
            // The tolerance is wider than across, because the block that is centred includes
            // ascent and descent, while the ink fills only part of it.
            EXPECT_NEAR(low.y + high.y, 0.0f, 0.2f);
            break;
        default:
            EXPECT_LT(high.y, 0.0f);
            break;
        }
        EXPECT_NEAR(box.Size().z, 0.0f, 1e-5f);
    }
}

TEST_F(WorldTextTest, ABillboardFacesTheCameraAndAFixedTextFollowsItsObject)
{
    // The camera is turned about two axes, so its view plane matches no plane of the world axes. A
    // text that stayed in its own x/y plane would fail the checks below.
    m_Camera->GetTransform().SetPositionAndRotation({5.0f, 3.0f, 0.0f}, Math::Euler(20.0f, -90.0f, 0.0f));
    const glm::vec3 forward = m_Camera->GetTransform().Forward();
    const glm::vec3 right = m_Camera->GetTransform().Right();

    WorldText& text = MakeText("+25");
    text.GetTransform().SetLocalScale(glm::vec3(2.0f));
    const EffectDrawList& list = Draw(text);
    ASSERT_EQ(list.Vertices().size(), 18u);
    float width = 0.0f;
    // Three vertices at a time form one triangle. Edges at right angles to the camera's forward
    // axis lie parallel to the view plane.
    for (std::size_t t = 0; t < list.Vertices().size(); t += 3)
    {
        const glm::vec3 a = list.Vertices()[t].Position;
        const glm::vec3 b = list.Vertices()[t + 1].Position;
        const glm::vec3 c = list.Vertices()[t + 2].Position;
        EXPECT_NEAR(glm::dot(b - a, forward), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(c - a, forward), 0.0f, 1e-4f);
        // Winding counter-clockwise on screen: readable, not mirrored.
        const glm::vec3 sa = m_Camera->WorldToScreenPoint(a);
        const glm::vec3 sb = m_Camera->WorldToScreenPoint(b);
        const glm::vec3 sc = m_Camera->WorldToScreenPoint(c);
        // This is the cross product of two edges on screen, positive for a counter-clockwise turn
        // with y upwards. The points (0,0), (1,0) and (0,1) give 1 * 1 - 0 * 0 = 1, and a mirrored
        // glyph would give a negative value.
        EXPECT_GT((sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x), 0.0f);
        // Measures along the camera's right axis, since the glyphs are not lined up with a world
        // axis. The widest triangle is kept.
        width = std::max(width, std::abs(glm::dot(c - a, right)));
    }
    EXPECT_GT(width, 0.2f) << "glyphs doubled by the object's scale";

    // Not a billboard: in the object's own x/y plane, turned with it.
    text.SetBillboard(false);
    // A quarter turn about y carries the object's x axis onto the world's z axis. The object is at
    // the origin, so every vertex must have x = 0.
    text.GetTransform().SetRotation(Math::Euler(0.0f, 90.0f, 0.0f));
    for (const EffectVertex& v : Draw(text).Vertices())
        EXPECT_NEAR(v.Position.x, 0.0f, 1e-4f) << "the object's x/y plane is now the world's z/y plane";

    // A scale of 0 (an earn message before its appear animation) collapses every glyph.
    text.SetBillboard(true);
    // The object is still at the origin, so the point on which the glyphs collapse is exactly
    // zero.
    text.GetTransform().SetLocalScale(glm::vec3(0.0f));
    for (const EffectVertex& v : Draw(text).Vertices())
        EXPECT_EQ(v.Position, glm::vec3(0.0f));
}

TEST_F(WorldTextTest, TheColourIsATweenTargetAndReachesEveryVertex)
{
    WorldText& text = MakeText("+7");
    text.SetColor({1.0f, 0.9f, 0.2f, 1.0f});
    TweenManager tweens;
    // Alpha runs evenly from 1 to 0 in one second, so after a quarter of a second it is 0.75. Red
    // must still be 1 afterwards: the tween leaves the other channels alone, and the vertex colour
    // is not multiplied by alpha.
    TweenAlpha(text, 0.0f, 1.0f, tweens).SetEase(Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    const EffectDrawList& list = Draw(text);
    ASSERT_FALSE(list.Empty());
    for (const EffectVertex& v : list.Vertices())
    {
        EXPECT_EQ(v.Tint.r, 1.0f);
        EXPECT_NEAR(v.Tint.a, 0.75f, 1e-5f);
    }
    EXPECT_EQ(text.ColorOwner(), text.Handle());

    // Disabling must take effect in AppendEffects itself, because the test calls it directly and
    // no scene pass filters the text first.
    text.SetEnabled(false);
    EXPECT_TRUE(Draw(text).Empty()) << "the enabled flag hides it";
}

TEST_F(WorldTextTest, ChangesRebuildTheGlyphsAndFieldsLoadWithTheirChecks)
{
    WorldText& text = MakeText("+5");
    EXPECT_EQ(text.GlyphCount(), 2u);
    // Nothing is drawn between the change and the count, so GlyphCount has to reflect the new text
    // by itself.
    text.SetText("+125");
    EXPECT_EQ(text.GlyphCount(), 4u);
    const float small = Bounds(text).Size().x;
    // Twice the pixels at the same units per pixel give twice the width. The comparison allows a
    // tenth, since glyph boxes are whole pixels and do not scale exactly.
    text.SetFontSize(128);
    EXPECT_NEAR(Bounds(text).Size().x, 2.0f * small, 0.1f * small) << "pixels of a larger font cover more";
    // Half the units per pixel cancels the doubled font: 128 * 0.005 and 64 * 0.01 are both 0.64
    // units.
    text.SetUnitsPerPixel(0.005f);
    EXPECT_NEAR(Bounds(text).Size().x, small, 0.1f * small);

    WorldText& loaded = m_Scene.CreateGameObject("Loaded").AddComponent<WorldText>();
    // An empty problem list means that each of the fields was accepted. The checks below then read
    // back values that differ from those the other tests start with.
    EXPECT_THAT(
        JsonFields::ReadComponent(loaded, R"({"m_Text": "+25", "m_Font": "DejaVuSans", "m_FontSize": 48,
        "m_UnitsPerPixel": 0.02, "m_Alignment": "LowerLeft", "m_Billboard": false, "m_Color": "#ffd000"})"),
        ::testing::IsEmpty());
    EXPECT_EQ(loaded.GetText(), "+25");
    EXPECT_EQ(loaded.FontSize(), 48);
    EXPECT_EQ(loaded.GetAlignment(), Alignment::LowerLeft);
    EXPECT_FALSE(loaded.IsBillboard());
    EXPECT_FLOAT_EQ(loaded.UnitsPerPixel(), 0.02f);

    struct Case
    {
        const char* Fields;
        const char* Problem;
    };
    // Each case holds one bad field and must give exactly one problem. The whole message is
    // compared, file name included, so rewording it means changing these lines. A font name may
    // not contain folders, size 0 lies just below its range, and units per pixel may be 0 but not
    // negative.
    const std::vector<Case> cases = {
        {R"({"m_Font": "../secret"})",
         "msg.json: $: expected m_Font to be a font's file name without folders or extension"},
        {R"({"m_FontSize": 0})", "msg.json: $: expected m_FontSize within [1, 256]"},
        {R"({"m_UnitsPerPixel": -1})", "msg.json: $: expected m_UnitsPerPixel of 0 or more"}};
    // The cases reuse the component loaded above, and a refused field adds no problem to the next
    // case because each read returns its own list.
    for (const Case& c : cases)
    {
        std::vector<std::string> problems;
        for (const AssetProblem& problem : JsonFields::ReadComponent(loaded, c.Fields, "msg.json"))
            problems.push_back(problem.ToString());
        EXPECT_THAT(problems, ElementsAre(c.Problem));
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
