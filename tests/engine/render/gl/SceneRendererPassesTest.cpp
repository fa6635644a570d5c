/*
 * Draws small scenes offscreen and checks pixels and frame counters for what is laid over the
 * meshes: effect quads, which the renderer collects from components through AppendEffects, and
 * interface quads, which a test puts into a UiDrawList. A list is Reset to its screen size first,
 * then AddTexture and AddClip return the indices that its quads carry. Interface y rises from the
 * bottom while pixel rows count from the top, so a square at y 0 to 40 is read at row Size - 20.
 * The renderer and its caches last for one test, across all its Draw calls.
 */
#include "engine/render/EffectDrawList.h"
#include "engine/render/EffectSource.h"
#include "engine/render/Primitives.h"
#include "engine/render/gl/PngFile.h"
#include "engine/ui/AlphaBitmap.h"
#include "engine/ui/ColorBitmap.h"
#include "engine/ui/DrawList.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/render/gl/GlTestFixture.h"

#include <fmt/format.h>
#include <functional>

namespace Lumo::Engine::Tests
{
namespace
{

// An effect that draws one camera-facing square of the given look at the origin.
class SquareEffect final : public Component, public EffectSource
{
public:
    void AppendEffects(const Camera& /*i_Camera*/, EffectDrawList& io_List) const override
    {
        ++m_Calls;
        const float h = m_HalfSize;
        // Only the position is taken from the transform: the square stays in the x-y plane, which
        // faces the fixture's camera looking along +z.
        const glm::vec3 c = GetTransform().Position();
        io_List.AddQuad({c + glm::vec3(-h, -h, 0), {0, 0}, m_Tint}, {c + glm::vec3(h, -h, 0), {1, 0}, m_Tint},
                        {c + glm::vec3(h, h, 0), {1, 1}, m_Tint}, {c + glm::vec3(-h, h, 0), {0, 1}, m_Tint},
                        m_Texture, m_Blend, m_Bitmap);
    }

    float m_HalfSize = 3.0f;
    Color m_Tint = Color::White();
    EffectTexture m_Texture = EffectTexture::White;
    EffectBlend m_Blend = EffectBlend::Alpha;
    const AlphaBitmap* m_Bitmap = nullptr;
    // Counts how often the renderer asks, which tells an effect that was skipped from one that was
    // asked but not seen; mutable because AppendEffects is const.
    mutable int m_Calls = 0;
};

class SceneRendererPassesTest : public GlTestFixture
{
protected:
    SquareEffect& AddEffect() { return m_Scene.CreateGameObject("Effect").AddComponent<SquareEffect>(); }

    static UiQuad ScreenQuad(glm::vec2 i_Min, glm::vec2 i_Max, Color i_Tint, std::uint32_t i_Texture = 0,
                             std::uint32_t i_Clip = 0)
    {
        UiQuad quad;
        // v is 0 along the upper edge and 1 along the lower one, so an image's first row lands at
        // the top of the quad.
        quad.Corners = {UiVertex{{i_Min.x, i_Min.y}, {0, 1}}, UiVertex{{i_Min.x, i_Max.y}, {0, 0}},
                        UiVertex{{i_Max.x, i_Max.y}, {1, 0}}, UiVertex{{i_Max.x, i_Min.y}, {1, 1}}};
        quad.Tint = i_Tint;
        quad.Texture = i_Texture;
        quad.Clip = i_Clip;
        return quad;
    }
};

TEST_F(SceneRendererPassesTest, EffectsBlendByTheirTextureAndMode)
{
    struct Case
    {
        EffectTexture Texture;
        EffectBlend Blend;
        Color Tint;
        std::array<int, 3> Centre;
        std::array<int, 3> Corner; // just inside the square's corner
    };
    // Over the background (0, 128, 0), red at half alpha gives 128 red and halves the green to 64;
    // additive gives the same red but leaves the green at 128. Where the disc is clear, the
    // background stays as it was in both modes.
    const Case cases[] = {
        {EffectTexture::White, EffectBlend::Alpha, {1, 0, 0, 0.5f}, {128, 64, 0}, {128, 64, 0}},
        {EffectTexture::White, EffectBlend::Additive, {1, 0, 0, 0.5f}, {128, 128, 0}, {128, 128, 0}},
        // A soft disc: full in the middle, nothing at the square's corners.
        {EffectTexture::SoftDisc, EffectBlend::Additive, {0, 0, 1, 1}, {0, 128, 255}, {0, 128, 0}},
        {EffectTexture::SoftDisc, EffectBlend::Alpha, {0, 0, 1, 1}, {0, 0, 255}, {0, 128, 0}},
    };
    AddCamera({0, 0.5f, 0});
    SquareEffect& effect = AddEffect();
    const int inset = 128 - 4; // the square spans about +-60 px around the centre at this distance
    for (const Case& c : cases)
    {
        SCOPED_TRACE(
            fmt::format("texture {} blend {}", static_cast<int>(c.Texture), static_cast<int>(c.Blend)));
        effect.m_Texture = c.Texture;
        effect.m_Blend = c.Blend;
        effect.m_Tint = c.Tint;
        const auto pixels = Draw();
        ExpectColor(pixels, Size / 2, Size / 2, c.Centre, 4);
        // 128 - 62 = 66, so the sample lies 62 px left of and above the centre.
        const int corner = Size / 2 - (inset / 2);
        ExpectColor(pixels, corner, corner, c.Corner, 8);
    }
}

TEST_F(SceneRendererPassesTest, EffectsAreAskedOnlyByCamerasThatSeeTheirLayerAndAreHiddenByWalls)
{
    UnlitEnvironment();
    Camera& camera = AddCamera(Color::Black());
    SquareEffect& effect = AddEffect();
    effect.GetGameObject().SetLayer(4);

    camera.SetCullingMask(~(1u << 4));
    ExpectColor(Draw(), Size / 2, Size / 2, {0, 0, 0});
    // Zero calls, not just a black pixel: the mask is applied before the effect is asked for its
    // quads.
    EXPECT_EQ(effect.m_Calls, 0);

    camera.SetCullingMask(1u << 4);
    ExpectColor(Draw(), Size / 2, Size / 2, {255, 255, 255});
    EXPECT_EQ(effect.m_Calls, 1);

    effect.SetEnabled(false);
    ExpectColor(Draw(), Size / 2, Size / 2, {0, 0, 0});
    EXPECT_EQ(effect.m_Calls, 1);

    // Depth-tested against opaque geometry in front of it.
    effect.SetEnabled(true);
    // The wall is not put on layer 4, so the mask has to widen before the camera draws it.
    camera.SetCullingMask(0xFFFFFFFFu);
    AddMesh("Wall", std::make_shared<Mesh>(Primitives::Box({2, 2, 0.2f})), Flat({0, 1, 0}), {0, 0, -2});
    const auto pixels = Draw();
    ExpectColor(pixels, Size / 2, Size / 2, {0, 255, 0});
    // The square's 3 units at distance 10 take about 60 px, the wall's 1 unit at about 8 only some
    // 25, so 50 px out is past the wall but still on the square.
    ExpectColor(pixels, Size / 2 + 50, Size / 2, {255, 255, 255});
}

TEST_F(SceneRendererPassesTest, CoverageBitmapsAreUploadedAgainWhenTheirVersionMoves)
{
    AddCamera(Color::Black());
    AlphaBitmap bitmap(4, 4);
    for (int y = 0; y < 4; ++y)
        std::fill_n(bitmap.Row(y), 4, std::uint8_t{255});
    // Texels are written straight through the pointer from Row, so Touch has to announce the
    // change afterwards.
    bitmap.Touch();
    SquareEffect& effect = AddEffect();
    effect.m_Texture = EffectTexture::Coverage;
    effect.m_Bitmap = &bitmap;
    effect.m_Tint = {1, 1, 0, 1};
    ExpectColor(Draw(), Size / 2, Size / 2, {255, 255, 0});

    // The interface reads the same bitmap through the same cache.
    UiDrawList list;
    list.Reset({Size, Size});
    const std::uint32_t texture = list.AddTexture(UiTextureKind::Coverage, nullptr, &bitmap);
    list.AddQuad(ScreenQuad({0, 0}, {40, 40}, {0, 1, 1, 1}, texture));
    ExpectColor(Draw(&list), 20, Size - 20, {0, 255, 255});

    for (int y = 0; y < 4; ++y)
        std::fill_n(bitmap.Row(y), 4, std::uint8_t{0});
    bitmap.Touch();
    // The list is not rebuilt: it refers to the bitmap, so one Touch must clear both the effect
    // and the interface square.
    const auto cleared = Draw(&list);
    ExpectColor(cleared, Size / 2, Size / 2, {0, 0, 0});
    ExpectColor(cleared, 20, Size - 20, {0, 0, 0});
}

// Video pictures: a new picture of the same size replaces the texels, one of another size the
// whole texture; a bitmap with no picture yet draws as the white texel.
TEST_F(SceneRendererPassesTest, ColourBitmapsShowTheirLatestPicture)
{
    AddCamera(Color::Black());
    ColorBitmap picture;
    UiDrawList list;
    list.Reset({Size, Size});
    // Added once, while the picture is still empty; the same list is then drawn four times, so
    // every change of colour below has to come from the bitmap itself.
    const std::uint32_t texture = list.AddTexture(picture);
    list.AddQuad(ScreenQuad({0, 0}, {40, 40}, {1, 1, 1, 1}, texture));
    ExpectColor(Draw(&list), 20, Size - 20, {255, 255, 255});

    const auto fill = [&](int i_Side, std::array<std::uint8_t, 4> i_Rgba)
    {
        // Built anew on each call, since a swap may leave the vector with other contents. One
        // colour throughout keeps texture filtering out of the result.
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < i_Side * i_Side; ++i)
            pixels.insert(pixels.end(), i_Rgba.begin(), i_Rgba.end());
        ASSERT_TRUE(picture.SwapPixels(i_Side, i_Side, pixels));
    };
    fill(2, {255, 0, 0, 255});
    ExpectColor(Draw(&list), 20, Size - 20, {255, 0, 0});
    fill(2, {0, 0, 255, 255});
    ExpectColor(Draw(&list), 20, Size - 20, {0, 0, 255});
    fill(8, {0, 255, 0, 255});
    ExpectColor(Draw(&list), 20, Size - 20, {0, 255, 0});
}

TEST_F(SceneRendererPassesTest, TheInterfaceDrawsOnTopWithClipsTintsAndDesaturation)
{
    UnlitEnvironment();
    AddCamera({0, 0, 1});
    // The front face reaches 10 units to each side only 5 units from the camera, so green fills
    // the view and the blue background should not show.
    AddMesh("Box", std::make_shared<Mesh>(Primitives::Box(glm::vec3(20.0f))), Flat({0, 1, 0}), {0, 0, 5});
    UiDrawList list;
    list.Reset({Size, Size});
    // A red panel over everything, clipped to the left half.
    const std::uint32_t left = list.AddClip(UiRect{{0, 0}, {Size / 2.0f, Size}});
    list.AddQuad(ScreenQuad({0, 0}, {Size, Size}, {1, 0, 0, 1}, 0, left));
    // A half-transparent white square at the top right, and a greyed-out red one at the bottom right.
    list.AddQuad(ScreenQuad({Size - 40.0f, Size - 40.0f}, {Size, Size}, {1, 1, 1, 0.5f}));
    UiQuad grey = ScreenQuad({Size - 40.0f, 0}, {Size, 40}, {1, 0, 0, 1});
    grey.Desaturation = 1.0f;
    list.AddQuad(grey);
    const auto pixels = Draw(&list);
    ExpectColor(pixels, 10, Size / 2, {255, 0, 0});
    ExpectColor(pixels, Size - 60, Size / 2, {0, 255, 0});
    // White at half alpha over the green box: red and blue rise to 128, green stays at 255.
    ExpectColor(pixels, Size - 20, 20, {128, 255, 128});
    // Full desaturation turns red into its luma, 0.299 x 255 = 76, in all three channels.
    ExpectColor(pixels, Size - 20, Size - 20, {76, 76, 76});
    // One call for the box and at least one for each of the two clips in use.
    EXPECT_GE(m_Renderer->LastFrameStats().DrawCalls, 3u);
}

TEST_F(SceneRendererPassesTest, FullyTransparentInterfaceQuadsAreLeftOut)
{
    AddCamera(Color::Black());
    UiDrawList list;
    list.Reset({Size, Size});
    const std::uint32_t left = list.AddClip(UiRect{{0, 0}, {Size / 2.0f, Size}});
    // Three batches by clip: an invisible cover before a red square, an invisible cover alone, and a
    // green square; the squares must keep their places in the vertex buffer after what is dropped.
    list.AddQuad(ScreenQuad({0, 0}, {Size, Size}, {1, 1, 1, 0}));
    list.AddQuad(ScreenQuad({0, 0}, {40, 40}, {1, 0, 0, 1}));
    list.AddQuad(ScreenQuad({0, 0}, {Size, Size}, {0, 1, 0, 0}, 0, left));
    list.AddQuad(ScreenQuad({Size - 40.0f, Size - 40.0f}, {Size, Size}, {0, 1, 0, 1}));
    ASSERT_EQ(list.Batches().size(), 3u);
    const auto pixels = Draw(&list);
    ExpectColor(pixels, 20, Size - 20, {255, 0, 0});
    ExpectColor(pixels, Size - 20, 20, {0, 255, 0});
    ExpectColor(pixels, Size / 2, Size / 2, {0, 0, 0});
    ExpectColor(pixels, Size / 4, Size / 2, {0, 0, 0});
    // A cover blended at zero alpha would leave the same pixels, so the counters have to prove it
    // was dropped: with no meshes in the scene, two squares of two triangles each are all that
    // remains.
    EXPECT_EQ(m_Renderer->LastFrameStats().DrawCalls, 2u);
    EXPECT_EQ(m_Renderer->LastFrameStats().Triangles, 4u);
}

TEST_F(SceneRendererPassesTest, InterfaceCoordinatesScaleToTheFramebuffer)
{
    AddCamera(Color::Black());
    UiDrawList list;
    // Laid out for a screen of half the size: its lower-left quarter is the framebuffer's left half.
    list.Reset({Size / 2.0f, Size / 2.0f});
    const std::uint32_t clip = list.AddClip(UiRect{{0, 0}, {Size / 4.0f, Size / 2.0f}});
    list.AddQuad(ScreenQuad({0, 0}, {Size / 2.0f, Size / 2.0f}, Color::White(), 0, clip));
    const auto pixels = Draw(&list);
    // The scale is 256 / 128 = 2, so the clip's edge at 64 falls on pixel 128, between the samples
    // at 124 and 132. An unscaled clip would already end at 64 and leave the first one black.
    ExpectColor(pixels, Size / 2 - 4, Size / 2, {255, 255, 255});
    ExpectColor(pixels, Size / 2 + 4, Size / 2, {0, 0, 0});
}

class SceneRendererImageTest : public SceneRendererPassesTest
{
protected:
    SceneRendererImageTest()
    {
        // Two rows: red on top, blue below.
        RgbaImage image{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
        std::string problem;
        // EXPECT rather than ASSERT, which returns from the function and so cannot be used in a
        // constructor. The file is in place before SetUp builds the renderer on this folder.
        EXPECT_TRUE(PngFile::Write(m_Assets / "stripes.png", image, problem)) << problem;
    }
    std::filesystem::path AssetsRoot() const override { return m_Assets; }

    const Lumo::Testing::TemporaryFolder m_Scratch{"lumo-gl-ui-test"};
    // Bound to m_Scratch's path, so the order of these two members matters; both are ready before
    // the constructor's body writes the picture.
    const std::filesystem::path& m_Assets = m_Scratch.Path();
};

TEST_F(SceneRendererImageTest, InterfaceImagesReadFromTheirTopRow)
{
    AddCamera(Color::Black());
    UiDrawList list;
    list.Reset({Size, Size});
    const std::string path = "stripes.png";
    const std::uint32_t texture = list.AddTexture(UiTextureKind::Image, &path, nullptr);
    list.AddQuad(ScreenQuad({0, 0}, {Size, Size}, Color::White(), texture));
    const auto pixels = Draw(&list);
    // Each of the two texels covers 128 rows; sampling 10 rows from either end stays far from the
    // middle, where filtering could mix them.
    ExpectColor(pixels, Size / 2, 10, {255, 0, 0}, 8);
    ExpectColor(pixels, Size / 2, Size - 10, {0, 0, 255}, 8);
}

} // namespace
} // namespace Lumo::Engine::Tests
