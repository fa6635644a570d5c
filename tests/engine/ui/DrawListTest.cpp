/*
 * Builds small canvases with the fixture's helpers, has m_Canvases turn them into a UiDrawList,
 * and checks the quads, textures, batches and clips that come out. Quads are expected in hierarchy
 * order, parent before child, and they refer to textures and clips by index into the list's own
 * tables. Expected positions are offsets from m_Centre with y pointing up. The masking test also
 * sends pointer positions through HitAt, so drawing and hit testing are held to the same clipping.
 */
#include "engine/math/Rotation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiMaterial.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>
#include <memory>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::SizeIs;

class DrawListTest : public UiFixture
{
protected:
    // The rect covers the whole 64 by 64 texture, so a quad's UVs should reach the image's edges.
    // Each call makes a new Sprite under the same asset name; what tells results apart is
    // i_Texture.
    static AssetRef<Sprite> MakeSprite(std::string i_Texture)
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->Texture = std::move(i_Texture);
        sprite->TextureSize = {64, 64};
        sprite->Rect = {0, 0, 64, 64};
        return AssetRef<Sprite>("sprites/test.json", sprite);
    }
    // Half of 1080 by 1920, the size the full-screen cover uses below.
    const glm::vec2 m_Centre{540, 960};
};

TEST_F(DrawListTest, QuadsFollowTheHierarchyWithGroupAlphaAndTint)
{
    RectTransform& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas, "Panel", {0, 0}, {400, 400});
    Image& icon = MakeImage(*panel.Rect(), "Icon", {100, 0}, {50, 50});
    Image& hidden = MakeImage(canvas, "Hidden", {0, 0}, {10, 10});
    Image& cover = MakeImage(canvas, "Cover", {0, 0}, {1080, 1920});
    panel.SetColor({1.0f, 0.5f, 0.0f, 0.8f});
    icon.SetSprite(MakeSprite("sprites/a.png"));
    icon.SetTint({0.5f, 0.5f, 0.5f, 1.0f});
    icon.SetDesaturation(1.0f);
    panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    hidden.GetGameObject().SetActive(false);
    cover.SetColor(Color::Black().WithAlpha(0.0f)); // an open screen cover: nothing to draw

    const UiDrawList& list = m_Canvases.BuildDrawList();
    // Four images exist, but the inactive one and the one with zero alpha add no quad, leaving the
    // panel and its icon.
    ASSERT_THAT(list.Quads(), SizeIs(2));
    const UiQuad& first = list.Quads()[0];
    const UiQuad& second = list.Quads()[1];
    EXPECT_EQ(first.Corners[0].Position, m_Centre - glm::vec2(200, 200)) << "parent first";
    // 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(first.Tint.a, 0.4f) << "colour alpha times group alpha";
    EXPECT_EQ(list.Textures()[first.Texture].Kind, UiTextureKind::White);
    // Corner 0 is bottom-left, 1 top-left and 2 top-right. The icon's centre is 100 to the right
    // and its half size is 25, which gives (125, 25).
    EXPECT_EQ(second.Corners[2].Position, m_Centre + glm::vec2(125, 25)) << "child on top";
    EXPECT_FLOAT_EQ(second.Tint.r, 0.5f) << "colour times button tint";
    EXPECT_FLOAT_EQ(second.Tint.a, 0.5f) << "the group reaches the child";
    EXPECT_FLOAT_EQ(second.Desaturation, 1.0f);
    ASSERT_EQ(list.Textures()[second.Texture].Kind, UiTextureKind::Image);
    EXPECT_EQ(list.Textures()[second.Texture].Path, "sprites/a.png");
    EXPECT_EQ(second.Corners[1].Uv, glm::vec2(0, 0)) << "top-left corner samples the image's top-left";
    // The panel uses the white texture and the icon an image, so the two quads cannot share a
    // batch.
    EXPECT_THAT(list.Batches(), SizeIs(2));
}

TEST_F(DrawListTest, GraphicsSharingAMaterialFollowItsDesaturation)
{
    RectTransform& canvas = MakeCanvas();
    Image& first = MakeImage(canvas, "First", {0, 0}, {50, 50});
    Image& second = MakeImage(canvas, "Second", {100, 0}, {50, 50});
    Image& own = MakeImage(canvas, "Own", {200, 0}, {50, 50});
    auto material = std::make_shared<UiMaterial>();
    first.SetMaterial(material);
    second.SetMaterial(material);
    own.SetMaterial(material);
    own.SetDesaturation(0.75f);

    // Set after the graphics took the material, so the value must be read from the shared object
    // when the list is built.
    material->SetFloat(UiMaterial::k_Desaturate, 0.5f);
    const UiDrawList& half = m_Canvases.BuildDrawList();
    ASSERT_THAT(half.Quads(), SizeIs(3));
    EXPECT_FLOAT_EQ(half.Quads()[0].Desaturation, 0.5f);
    EXPECT_FLOAT_EQ(half.Quads()[1].Desaturation, 0.5f);
    EXPECT_FLOAT_EQ(half.Quads()[2].Desaturation, 0.75f) << "the larger of its own and the material's";

    // An out-of-range value: the third image takes max(0.75, 3.0) = 3.0, which is then limited to
    // 1.0.
    material->SetFloat(UiMaterial::k_Desaturate, 3.0f);
    const UiDrawList& full = m_Canvases.BuildDrawList();
    EXPECT_FLOAT_EQ(full.Quads()[0].Desaturation, 1.0f) << "kept within [0, 1]";
    EXPECT_FLOAT_EQ(full.Quads()[2].Desaturation, 1.0f);
}

TEST_F(DrawListTest, SharedTexturesBatchAndRotatedElementsTurn)
{
    RectTransform& canvas = MakeCanvas();
    for (int i = 0; i < 3; ++i)
        MakeImage(canvas, "Coin", {i * 60.0f, 0}, {50, 50}).SetSprite(MakeSprite("sprites/ui.png"));
    // A plain image between sprites breaks the run. Drawing order has to hold, so the six quads
    // batch as 3, 1 and 2 rather than gathering all the sprites.
    MakeImage(canvas, "Plain", {0, 100}, {50, 50});
    MakeImage(canvas, "Coin", {0, 200}, {50, 50}).SetSprite(MakeSprite("sprites/ui.png"));
    Image& arrow = MakeImage(canvas, "Arrow", {0, -300}, {100, 20});
    arrow.SetSprite(MakeSprite("sprites/ui.png"));
    arrow.GetTransform().SetLocalRotation(Math::Euler(0, 0, 90));

    const UiDrawList& list = m_Canvases.BuildDrawList();
    EXPECT_THAT(list.Textures(), SizeIs(2)) << "white and one atlas, listed once";
    ASSERT_THAT(list.Batches(), SizeIs(3));
    EXPECT_EQ(list.Batches()[0].QuadCount, 3u);
    EXPECT_EQ(list.Batches()[2].QuadCount, 2u);
    const UiQuad& turned = list.Quads().back();
    // The bottom-left corner starts at (-50, -10) from the arrow's centre; turning it 90 degrees
    // counter-clockwise gives (10, -50). The comparison allows for rounding in the rotation.
    EXPECT_NEAR(turned.Corners[0].Position.x, m_Centre.x + 10.0f, 1e-3f)
        << "a quarter turn: bottom-left goes right";
    EXPECT_NEAR(turned.Corners[0].Position.y, m_Centre.y - 300.0f - 50.0f, 1e-3f);
}

TEST_F(DrawListTest, MasksClipDrawingAndTheirPointer)
{
    RectTransform& canvas = MakeCanvas();
    Image& window = MakeImage(canvas, "Window", {0, 0}, {200, 200});
    window.GetGameObject().AddComponent<RectMask>();
    Image& inside = MakeImage(*window.Rect(), "Reel", {0, 50}, {100, 300});
    Image& outside = MakeImage(*window.Rect(), "Below", {0, -400}, {100, 100});
    // Centred at (100, 100) and 100 wide, it spans 50 to 150 on both axes, while the window ends
    // at 100. The common part is 50 to 100, hence the 50 by 50 clip expected below.
    RectTransform& inner = MakeRect(*window.Rect(), "Inner", glm::vec2(0.5f), glm::vec2(0.5f),
                                    glm::vec2(0.5f), {100, 100}, {100, 100});
    inner.GetGameObject().AddComponent<RectMask>();
    Image& corner = MakeImage(inner, "Corner", {0, 0}, {100, 100});

    const UiDrawList& list = m_Canvases.BuildDrawList();
    // Window, Reel and Corner; Inner carries a mask but no image, so it adds a clip and no quad.
    ASSERT_THAT(list.Quads(), SizeIs(3)) << "the element wholly outside its mask is culled";
    ASSERT_THAT(list.Clips(), SizeIs(3));
    EXPECT_EQ(list.Quads()[0].Clip, 0u) << "a mask's own graphic is not clipped by itself";
    EXPECT_EQ(list.Clips()[list.Quads()[1].Clip], (UiRect{m_Centre - glm::vec2(100), glm::vec2(200)}));
    EXPECT_EQ(list.Clips()[list.Quads()[2].Clip], (UiRect{m_Centre + glm::vec2(50), glm::vec2(50)}))
        << "nested masks clip to the common part";

    EXPECT_EQ(HitAt(m_Centre + glm::vec2(0, 90)), &inside.GetGameObject());
    // The reel spans -100 to 200 vertically, so 150 is on the reel but above the window's edge at
    // 100.
    EXPECT_EQ(HitAt(m_Centre + glm::vec2(0, 150)), nullptr)
        << "the reel's part outside the window takes nothing";
    EXPECT_EQ(HitAt(m_Centre + glm::vec2(0, -400)), nullptr);
    EXPECT_EQ(HitAt(m_Centre + glm::vec2(75, 75)), &corner.GetGameObject());
    EXPECT_EQ(HitAt(m_Centre + glm::vec2(75, 120)), nullptr) << "outside the inner mask, inside the outer";
    static_cast<void>(outside);
}

} // namespace
} // namespace Lumo::Engine::Tests
