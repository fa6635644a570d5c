/*
 * The tests build a canvas holding one image, change the shared bitmap and read back the quad that
 * BuildDrawList emits. New pixels go in through SwapPixels, and TextureUpdated must follow so that
 * the image takes up the new size. A second test works on ColorBitmap alone and checks that a
 * refused swap leaves its size, version and pixels as they were.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/ColorBitmap.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::SizeIs;

class RawImageTest : public UiFixture
{
protected:
    RawImage& MakeImage(glm::vec2 i_Size)
    {
        RectTransform& canvas = MakeCanvas();
        RectTransform& rect =
            MakeRect(canvas, "Video", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, i_Size);
        return rect.GetGameObject().AddComponent<RawImage>();
    }
    static void Fill(ColorBitmap& io_Bitmap, int i_Width, int i_Height)
    {
        // Four bytes per pixel. The assertion below returns from Fill only, so a refused swap
        // marks the test failed but the caller carries on.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(i_Width * i_Height * 4), 200);
        ASSERT_TRUE(io_Bitmap.SwapPixels(i_Width, i_Height, pixels));
    }
};

// Until the player delivers its first picture the image is a plain panel of its colour; after
// it, one quad samples the bitmap, and a picture of another shape is fitted again.
TEST_F(RawImageTest, DrawsItsColourUntilThePictureArrivesThenTheFittedPicture)
{
    m_Screen = {1080, 1920};
    RawImage& image = MakeImage({540, 540});
    image.SetPreserveAspect(true);
    const auto bitmap = std::make_shared<ColorBitmap>();
    image.SetTexture(bitmap);

    // The bitmap is set but still has no pixels, so the quad must point at the white texture.
    const UiDrawList& before = m_Canvases.BuildDrawList();
    ASSERT_THAT(before.Quads(), SizeIs(1));
    EXPECT_EQ(before.Textures()[before.Quads()[0].Texture].Kind, UiTextureKind::White);

    Fill(*bitmap, 270, 480);
    image.TextureUpdated();
    const UiDrawList& tall = m_Canvases.BuildDrawList();
    ASSERT_THAT(tall.Quads(), SizeIs(1));
    const UiTexture& texture = tall.Textures()[tall.Quads()[0].Texture];
    EXPECT_EQ(texture.Kind, UiTextureKind::Picture);
    EXPECT_EQ(texture.Picture, bitmap.get());
    // Corners 0 and 2 are opposite, so their difference is the quad's size. A 270 x 480 picture in
    // a 540 square is bound by its height: 540 high and 303.75 wide.
    const auto& corners = tall.Quads()[0].Corners;
    EXPECT_NEAR(corners[2].Position.y - corners[0].Position.y, 540.0f, 0.01f);
    EXPECT_NEAR(corners[2].Position.x - corners[0].Position.x, 540.0f * 270.0f / 480.0f, 0.01f);
    EXPECT_EQ(corners[1].Uv, glm::vec2(0.0f, 0.0f)) << "the top-left corner samples the first row";

    // The same bitmap object turns landscape, so now the width fills the 540.
    Fill(*bitmap, 480, 270);
    image.TextureUpdated();
    const auto& wide = m_Canvases.BuildDrawList().Quads()[0].Corners;
    EXPECT_NEAR(wide[2].Position.x - wide[0].Position.x, 540.0f, 0.01f);
}

TEST(ColorBitmapTest, RefusesABufferOfTheWrongLengthAndKeepsThePicture)
{
    ColorBitmap bitmap;
    std::vector<std::uint8_t> pixels(2 * 2 * 4, 1);
    ASSERT_TRUE(bitmap.SwapPixels(2, 2, pixels));
    const std::uint64_t version = bitmap.Version();
    // A 2 x 2 picture needs 16 bytes and a 0 x 0 one none, so 5 bytes match neither.
    std::vector<std::uint8_t> wrong(5, 9);
    EXPECT_FALSE(bitmap.SwapPixels(2, 2, wrong));
    EXPECT_FALSE(bitmap.SwapPixels(0, 0, wrong));
    EXPECT_EQ(bitmap.Version(), version);
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Pixels(), std::vector<std::uint8_t>(16, 1));
    EXPECT_EQ(wrong.size(), 5u);
}

} // namespace
} // namespace Lumo::Engine::Tests
