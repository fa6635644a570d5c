/*
 * Draws one fixed scene that mixes lit boxes, fog, glass, effects and an interface on top, and
 * compares the result with a stored PNG. The street is built first, then the glyph bitmap is
 * filled and handed to the interface list, and a single draw takes both. With
 * LUMO_UPDATE_REFERENCES set to 1 the picture just drawn replaces the reference instead of being
 * compared. Any change to the positions, colours or effects built here therefore needs a new
 * reference.
 */
#include "engine/math/Rotation.h"
#include "engine/render/EffectDrawList.h"
#include "engine/render/EffectSource.h"
#include "engine/render/Primitives.h"
#include "engine/render/gl/PngFile.h"
#include "engine/ui/AlphaBitmap.h"
#include "engine/ui/DrawList.h"
#include "tests/engine/render/gl/GlTestFixture.h"

#include <cstdlib>
#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace Lumo::Engine::Tests
{
namespace
{

// A little burst of sparks: additive soft discs, and a few alpha-blended smoke puffs.
class SparkBurst final : public Component, public EffectSource
{
public:
    void AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const override
    {
        const glm::vec3 right = i_Camera.GetTransform().Right();
        const glm::vec3 up = i_Camera.GetTransform().Up();
        const glm::vec3 centre = GetTransform().Position();
        // Spans a square of side 2 * i_Half along the camera's right and up axes, so it faces the
        // camera from wherever it is seen. Corners go round from the lower left, with matching
        // texture coordinates.
        const auto puff = [&](glm::vec3 i_At, float i_Half, Color i_Tint, EffectBlend i_Blend)
        {
            const glm::vec3 r = right * i_Half;
            const glm::vec3 u = up * i_Half;
            io_List.AddQuad({i_At - r - u, {0, 0}, i_Tint}, {i_At + r - u, {1, 0}, i_Tint},
                            {i_At + r + u, {1, 1}, i_Tint}, {i_At - r + u, {0, 1}, i_Tint},
                            EffectTexture::SoftDisc, i_Blend);
        };
        // Three grey puffs climb to the right, from (-0.3, 0.5) to (0.3, 1.2) around the centre.
        // Their z of 0.1 puts them slightly behind the sparks for a camera looking towards +z.
        for (int i = 0; i < 3; ++i)
            puff(centre + glm::vec3(0.3f * static_cast<float>(i) - 0.3f, 0.5f + 0.35f * static_cast<float>(i),
                                    0.1f),
                 0.45f, {0.5f, 0.5f, 0.55f, 0.6f}, EffectBlend::Alpha);
        for (int i = 0; i < 8; ++i)
        {
            // About an eighth of a turn, so the eight sparks close one ring.
            const float angle = static_cast<float>(i) * 0.785f;
            // The final 0.6 scales the whole offset, making an ellipse 0.6 wide and 0.36 high to
            // each side, raised by 0.18. Spark 2, at a quarter turn, sits at (0.6 + 0.3) * 0.6 =
            // 0.54 above the centre.
            puff(centre + glm::vec3(std::cos(angle), std::sin(angle) * 0.6f + 0.3f, 0.0f) * 0.6f, 0.18f,
                 {1.0f, 0.6f, 0.15f, 1.0f}, EffectBlend::Additive);
        }
    }
};

class ReferencePictureTest : public GlTestFixture
{
protected:
    void BuildStreet()
    {
        RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
        settings.Environment().AmbientColor = {0.42f, 0.42f, 0.5f, 1.0f};
        // Fog grows linearly between these depths. The farthest box is about 23 units deep, so (23
        // - 8) / 24 leaves it more than half fogged, while the near pieces stay almost clear.
        settings.Environment().FogStart = 8.0f;
        settings.Environment().FogEnd = 32.0f;

        Camera& camera = AddCamera({0.62f, 0.74f, 0.86f});
        // Replaces the position that AddCamera gave it.
        camera.GetTransform().SetPosition({0.0f, 4.5f, -8.0f});
        camera.GetTransform().LookAt({0.0f, 0.5f, 3.0f});

        GameObject& sun = m_Scene.CreateGameObject("Sun");
        Light& light = sun.AddComponent<Light>();
        light.SetColor({1.0f, 0.95f, 0.85f});
        sun.GetTransform().SetRotation(Math::Euler(50.0f, -35.0f, 0.0f));

        const auto box = std::make_shared<Mesh>(Primitives::Box());
        auto sphere = std::make_shared<Mesh>(Primitives::Sphere(0.8f, 12, 8));
        // One normal per facet gives the ball visible faces, so the picture also covers flat
        // shading.
        sphere->RecalculateNormals(NormalMode::Flat);
        AddMesh("Ground", std::make_shared<Mesh>(Primitives::Plane(glm::vec2(40.0f), 8)),
                Flat({0.55f, 0.6f, 0.5f}), {0, 0, 10});
        struct Piece
        {
            glm::vec3 Position;
            glm::vec3 Scale;
            Color Tint;
        };
        // Each height above the ground is half the vertical scale, which makes the boxes stand on
        // the plane at y = 0. Keep the two in step when changing a piece.
        const Piece pieces[] = {
            {{-3.0f, 1.5f, 4.0f}, {2.0f, 3.0f, 2.0f}, {0.85f, 0.45f, 0.35f}},
            {{3.2f, 2.5f, 7.0f}, {2.5f, 5.0f, 2.5f}, {0.4f, 0.55f, 0.8f}},
            {{0.8f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.95f, 0.8f, 0.3f}},
            {{-4.0f, 2.0f, 16.0f}, {3.0f, 4.0f, 3.0f}, {0.7f, 0.7f, 0.75f}},
        };
        // The four boxes share one mesh and differ in scale and material.
        for (const Piece& piece : pieces)
            AddMesh("Box", box, Flat(piece.Tint), piece.Position).GetTransform().SetLocalScale(piece.Scale);
        AddMesh("Ball", sphere, Flat({0.3f, 0.75f, 0.45f}), {-0.9f, 0.8f, 2.0f});
        // Stands nearer to the camera than the boxes and the ball, so it is blended over what is
        // seen through it.
        GameObject& pane =
            AddMesh("Glass", std::make_shared<Mesh>(Primitives::Quad({2.5f, 2.0f})),
                    Flat({0.5f, 0.8f, 1.0f, 0.35f}, BlendMode::Transparent), {1.6f, 1.0f, -1.0f});
        pane.GetTransform().SetRotation(Math::Euler(0.0f, -20.0f, 0.0f));
        m_Scene.CreateGameObject("Sparks").AddComponent<SparkBurst>().GetTransform().SetPosition(
            {0.8f, 1.2f, 0.6f});
    }

    void BuildInterface(UiDrawList& o_List, const AlphaBitmap& i_Glyphs)
    {
        // Laid out at the framebuffer's size, so one interface unit is one pixel; y counts upwards
        // from the bottom.
        o_List.Reset({Size, Size});
        const auto quad =
            [&](glm::vec2 i_Min, glm::vec2 i_Max, Color i_Tint, std::uint32_t i_Texture, float i_Desaturation)
        {
            UiQuad q;
            // The lower corners take v = 1 and the upper ones v = 0, which puts the first row of a
            // bitmap at the top.
            q.Corners = {UiVertex{{i_Min.x, i_Min.y}, {0, 1}}, UiVertex{{i_Min.x, i_Max.y}, {0, 0}},
                         UiVertex{{i_Max.x, i_Max.y}, {1, 0}}, UiVertex{{i_Max.x, i_Min.y}, {1, 1}}};
            q.Tint = i_Tint;
            q.Texture = i_Texture;
            q.Desaturation = i_Desaturation;
            o_List.AddQuad(q);
        };
        // Dark translucent strip along the top. It has to be added before the glyphs, which are
        // drawn over it.
        quad({8, Size - 30.0f}, {Size - 8.0f, Size - 8.0f}, {0.1f, 0.1f, 0.15f, 0.55f}, 0, 0.0f);
        const std::uint32_t glyphs = o_List.AddTexture(UiTextureKind::Coverage, nullptr, &i_Glyphs);
        quad({14, Size - 26.0f}, {78, Size - 12.0f}, Color::White(), glyphs, 0.0f);
        // Full desaturation: despite its red tint this button comes out grey, next to the green
        // one that keeps its colour.
        quad({Size - 74.0f, 10}, {Size - 10.0f, 34}, {0.95f, 0.35f, 0.3f, 1.0f}, 0, 1.0f);
        quad({10, 10}, {74, 34}, {0.3f, 0.8f, 0.4f, 1.0f}, 0, 0.0f);
    }

    // A stripe pattern standing in for a line of text.
    static void FillGlyphs(AlphaBitmap& io_Bitmap)
    {
        // Columns alternate three on, three off, and two rows at the top and bottom stay empty.
        // For the 8-row bitmap used here that leaves rows 2 to 5 striped.
        for (int y = 0; y < io_Bitmap.Height(); ++y)
            for (int x = 0; x < io_Bitmap.Width(); ++x)
                io_Bitmap.Row(y)[x] = (x / 3) % 2 == 0 && y > 1 && y < io_Bitmap.Height() - 2 ? 255 : 0;
        // Marks the contents as changed, which is what makes the renderer upload them again.
        io_Bitmap.Touch();
    }
};

TEST_F(ReferencePictureTest, AStreetSceneLooksAsItDid)
{
    BuildStreet();
    // The interface list refers to this bitmap rather than copying it, so it must stay alive until
    // the draw is done.
    AlphaBitmap glyphs(32, 8);
    FillGlyphs(glyphs);
    UiDrawList interface;
    BuildInterface(interface, glyphs);
    const auto pixels = Draw(&interface);
    const RgbaImage actual{Size, Size, pixels};

    const std::filesystem::path reference = std::filesystem::path(LUMO_GL_TEST_DATA) / "street_reference.png";
    std::string problem;
    const char* const update = std::getenv("LUMO_UPDATE_REFERENCES");
    // Only the exact value 1 rewrites the reference; any other value still compares.
    if (update != nullptr && std::string(update) == "1")
    {
        ASSERT_TRUE(PngFile::Write(reference, actual, problem)) << problem;
        // Skipped rather than passed, since nothing has been compared.
        GTEST_SKIP() << "Reference rewritten: " << reference.string();
    }
    const auto expected = PngFile::Read(reference, problem);
    ASSERT_TRUE(expected.has_value())
        << reference.string() << ": " << problem << " (LUMO_UPDATE_REFERENCES=1 writes it)";
    // The loop below indexes both pictures with the same offsets, so a different size must stop
    // the test here.
    ASSERT_EQ(expected->Width, Size);
    ASSERT_EQ(expected->Height, Size);

    // Drivers may round a little differently; a real fault moves many pixels by much more.
    constexpr int ChannelTolerance = 12;
    // 256 * 256 / 200 gives 327 pixels, about half a percent of the picture.
    constexpr std::size_t AllowedDiffering = Size * Size / 200;
    std::size_t differing = 0;
    int worst = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
    {
        // A pixel is judged by its worst colour channel; alpha is not compared. Differences of (5,
        // 12, 13) count it as differing, (12, 12, 12) do not.
        int pixelWorst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            pixelWorst = std::max(pixelWorst, std::abs(int{pixels[i + c]} - int{expected->Pixels[i + c]}));
        worst = std::max(worst, pixelWorst);
        if (pixelWorst > ChannelTolerance)
            ++differing;
    }
    // Only the number of differing pixels decides. The worst difference is reported to help tell
    // rounding from a real fault, but it cannot fail the test alone.
    if (differing > AllowedDiffering)
    {
        // Goes to the temporary folder, so a failing run leaves the reference untouched.
        const std::filesystem::path written = std::filesystem::temp_directory_path() / "street_actual.png";
        PngFile::Write(written, actual, problem);
        ADD_FAILURE() << differing << " pixels differ by more than " << ChannelTolerance << " (worst "
                      << worst << "); the picture drawn now is " << written.string();
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
