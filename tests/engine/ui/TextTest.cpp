/*
 * These tests put a single label on the fixture's canvas and judge it by the quads of the draw
 * list, its preferred size and its last layout. The font comes from a library owned by the
 * fixture, and the screen size decides at what pixel size its glyphs are drawn. Settings are
 * changed through setters or JSON, and the draw list is built again to see their effect.
 */
#include "engine/ui/Text.h"

#include "engine/assets/JsonFields.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::HasSubstr;
using ::testing::SizeIs;

class TextTest : public UiFixture
{
protected:
    Text& MakeText(std::string i_Text, glm::vec2 i_Size)
    {
        RectTransform& canvas = MakeCanvas();
        RectTransform& rect =
            MakeRect(canvas, "Label", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, i_Size);
        Text& text = rect.GetGameObject().AddComponent<Text>();
        text.SetFont(m_Library.Load("DejaVuSans"));
        text.SetText(std::move(i_Text));
        return text;
    }
    FontLibrary m_Library{{Testing::RepositoryAssets() / FontLibrary::AssetsFontFolder}};
};

TEST_F(TextTest, LabelsDrawOneQuadPerVisibleCharacterFromTheAtlasOfTheirScreenSize)
{
    Text& text = MakeText("Level 12", {600, 100});
    text.SetFontSize(40);
    text.SetColor({1.0f, 0.8f, 0.0f, 1.0f});
    text.SetAlignment(Alignment::MiddleCenter);
    m_Screen = {2160, 3840}; // twice the reference: glyphs rasterised at 80 pixels

    const UiDrawList& list = m_Canvases.BuildDrawList();
    // "Level 12" has 8 characters, and the space draws nothing.
    ASSERT_THAT(list.Quads(), SizeIs(7));
    const UiTexture& texture = list.Textures()[list.Quads()[0].Texture];
    ASSERT_EQ(texture.Kind, UiTextureKind::Coverage);
    ASSERT_NE(texture.Bitmap, nullptr);
    // Font size 40 times the screen scale of 2 selects the atlas for 80 pixels. Comparing
    // addresses shows that it is that very atlas.
    EXPECT_EQ(texture.Bitmap, &text.GetFont()->Atlas(80).Bitmap());
    EXPECT_EQ(list.Quads()[0].Tint, text.GetColor());
    for (const UiQuad& quad : list.Quads())
        for (const UiVertex& corner : quad.Corners)
        {
            EXPECT_GE(corner.Uv.x, 0.0f);
            EXPECT_LE(corner.Uv.x, 1.0f) << "coordinates normalised to the atlas";
        }
    // The outer edges come from the first quad's corner 0 and the last quad's corner 2. Their
    // middle should be half of 2160, with some slack for the side bearings.
    const float left = list.Quads().front().Corners[0].Position.x;
    const float right = list.Quads().back().Corners[2].Position.x;
    EXPECT_NEAR((left + right) / 2.0f, 1080.0f, 12.0f) << "centred on the screen";
    // The ink is a little narrower than the advances: the side bearings of the outer letters.
    EXPECT_NEAR(right - left, text.PreferredSize().x * 2.0f, 30.0f) << "canvas units doubled on this screen";

    text.SetText("Level 13");
    EXPECT_THAT(m_Canvases.BuildDrawList().Quads(), SizeIs(7)) << "rebuilt after a change";
}

TEST_F(TextTest, PreferredSizeAndWrapping)
{
    Text& text = MakeText("one two three", {1000, 500});
    text.SetFontSize(30);
    const glm::vec2 wide = text.PreferredSize();
    // Six tenths of the unwrapped width cannot hold the whole text. The rectangle's width must
    // affect the preferred height only.
    text.Rect()->SetSizeDelta({wide.x * 0.6f, 500});
    const glm::vec2 narrow = text.PreferredSize();
    EXPECT_FLOAT_EQ(narrow.x, wide.x) << "preferred width is the unwrapped width";
    EXPECT_GT(narrow.y, wide.y * 1.5f) << "wrapped to two lines";
    // The draw list is built first, so that LastLayout is read after a pass with the narrowed
    // rectangle.
    m_Canvases.BuildDrawList();
    EXPECT_THAT(text.LastLayout().Lines, SizeIs(2));
}

TEST_F(TextTest, BadTextSettingsAreRefusedAndMissingFontsDrawNothing)
{
    Text& text = MakeText("x", {100, 100});
    const auto problems = JsonFields::ReadComponent(text, R"({"m_Font": "../fonts/evil", "m_FontSize": 0})",
                                                    "screens/hud.json");
    // Both fields are bad and both are reported, so reading does not stop at the first problem.
    ASSERT_THAT(problems, SizeIs(2));
    EXPECT_THAT(problems[0].ToString(), HasSubstr("m_Font"));
    EXPECT_THAT(problems[1].ToString(), HasSubstr("m_FontSize"));
    // No size was set in this test, so 32 is the component's default.
    EXPECT_EQ(text.FontSize(), 32) << "unchanged";

    FontLibrary nowhere(std::vector<std::filesystem::path>{"/nonexistent"});
    {
        // Only the failing load is silenced, and logging resumes at the closing brace.
        QuietLog quiet;
        text.SetFont(nowhere.Load("DejaVuSans"));
    }
    // A null font is an accepted state: the label gives no quads and measures zero.
    EXPECT_EQ(text.GetFont(), nullptr);
    EXPECT_THAT(m_Canvases.BuildDrawList().Quads(), SizeIs(0));
    EXPECT_EQ(text.PreferredSize(), glm::vec2(0.0f));
}

} // namespace
} // namespace Lumo::Engine::Tests
