#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Primitives.h"
#include "engine/render/gl/PngFile.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/render/gl/GlTestFixture.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace Lumo::Engine::Tests
{
namespace
{

std::shared_ptr<Mesh> MakeShared(Mesh i_Mesh)
{
    return std::make_shared<Mesh>(std::move(i_Mesh));
}

class SceneRendererTest : public GlTestFixture
{
protected:
    // Screen-space centre of a world point, as (x, y) from the top-left for At().
    static glm::ivec2 PixelOf(const Camera& i_Camera, glm::vec3 i_World)
    {
        const glm::vec3 screen = i_Camera.WorldToScreenPoint(i_World);
        return {static_cast<int>(screen.x), Size - 1 - static_cast<int>(screen.y)};
    }
    static int Brightness(const std::vector<std::uint8_t>& i_Pixels, glm::ivec2 i_At)
    {
        const auto pixel = At(i_Pixels, i_At.x, i_At.y);
        return pixel[0] + pixel[1] + pixel[2];
    }
};

TEST_F(SceneRendererTest, CullingMaskDecidesWhichLayersACameraDraws)
{
    struct Case
    {
        int Layer;
        std::uint32_t Mask;
        bool Visible;
    };
    const Case cases[] = {
        {0, 0xFFFFFFFFu, true}, {3, ~(1u << 3), false}, {3, 1u << 3, true},
        {31, 1u << 31, true},   {5, 0u, false},
    };
    UnlitEnvironment();
    Camera& camera = AddCamera(Color::Black());
    GameObject& box =
        AddMesh("Box", MakeShared(Primitives::Box(glm::vec3(4.0f))), Flat({1, 0, 0}), {0, 0, 0});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("layer {} mask {:#x}", c.Layer, c.Mask));
        box.SetLayer(c.Layer);
        camera.SetCullingMask(c.Mask);
        const auto pixels = Draw();
        ExpectColor(pixels, Size / 2, Size / 2, c.Visible ? std::array{255, 0, 0} : std::array{0, 0, 0});
        EXPECT_EQ(m_Renderer->LastFrameStats().MeshRenderers, c.Visible ? 1u : 0u);
    }
}

TEST_F(SceneRendererTest, CamerasDrawInIncreasingDepthOverTheirRectangles)
{
    // Made in the wrong order on purpose: depth, not creation, decides.
    Camera& late = AddCamera({1, 0, 0}, "Late");
    late.SetDepth(2.0f);
    Camera& early = AddCamera({0, 1, 0}, "Early");
    early.SetDepth(-1.0f);
    ExpectColor(Draw(), Size / 2, Size / 2, {255, 0, 0});

    // Side by side, each clears only its own half.
    late.SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    early.SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    const auto halves = Draw();
    ExpectColor(halves, 5, Size / 2, {0, 255, 0});
    ExpectColor(halves, Size - 5, Size / 2, {255, 0, 0});

    // Rows come back from the top: a camera over the bottom half shows in the last rows.
    late.SetRect({0.0f, 0.0f, 1.0f, 0.5f});
    early.SetRect({0.0f, 0.5f, 1.0f, 0.5f});
    const auto rows = Draw();
    ExpectColor(rows, Size / 2, 2, {0, 255, 0});
    ExpectColor(rows, Size / 2, Size - 3, {255, 0, 0});
}

TEST_F(SceneRendererTest, ADepthOnlyCameraDrawsOverWhatEarlierCamerasLeft)
{
    UnlitEnvironment();
    Camera& main = AddCamera({0.5f, 0.5f, 0.5f}, "Main");
    main.SetCullingMask(~(1u << 8));
    Camera& overlay = AddCamera({1, 0, 1}, "Overlay");
    overlay.SetDepth(1.0f);
    overlay.SetClearFlags(CameraClear::DepthOnly);
    overlay.SetCullingMask(1u << 8);
    // The main camera's wall would hide the overlay's box if the overlay kept the depth.
    AddMesh("Wall", MakeShared(Primitives::Box({20, 20, 1})), Flat({0, 0, 1}), {0, 0, -5});
    AddMesh("Box", MakeShared(Primitives::Box(glm::vec3(2.0f))), Flat({0, 1, 0}), {0, 0, 0}).SetLayer(8);
    const auto pixels = Draw();
    ExpectColor(pixels, Size / 2, Size / 2, {0, 255, 0});
    ExpectColor(pixels, 3, 3, {0, 0, 255});
}

TEST_F(SceneRendererTest, MeshesAreUploadedOncePerRevisionAndDroppedWhenGone)
{
    UnlitEnvironment();
    AddCamera(Color::Black());
    auto mesh = MakeShared(Primitives::Box(glm::vec3(3.0f)));
    mesh->SetColors(std::vector<Color>(mesh->VertexCount(), Color{1, 0, 0}));
    GameObject& first = AddMesh("First", mesh, Flat(Color::White()), {-1, 0, 0});
    GameObject& second = AddMesh("Second", mesh, Flat(Color::White()), {1, 0, 0});
    ExpectColor(Draw(), Size / 2, Size / 2, {255, 0, 0});
    EXPECT_EQ(m_Renderer->CachedMeshCount(), 1u);

    // A new revision shows at once.
    mesh->SetColors(std::vector<Color>(mesh->VertexCount(), Color{0, 1, 0}));
    ExpectColor(Draw(), Size / 2, Size / 2, {0, 255, 0});
    EXPECT_EQ(m_Renderer->CachedMeshCount(), 1u);

    // While one user is left the buffers stay; once the mesh itself is gone they are released.
    m_Scene.DestroyImmediate(first);
    Draw();
    EXPECT_EQ(m_Renderer->CachedMeshCount(), 1u);
    m_Scene.DestroyImmediate(second);
    mesh.reset();
    const auto empty = Draw();
    EXPECT_EQ(m_Renderer->CachedMeshCount(), 0u);
    ExpectColor(empty, Size / 2, Size / 2, {0, 0, 0});

    // A new mesh, perhaps at the old address, is uploaded afresh rather than drawn from stale buffers.
    auto replacement = MakeShared(Primitives::Box(glm::vec3(3.0f)));
    replacement->SetColors(std::vector<Color>(replacement->VertexCount(), Color{0, 0, 1}));
    AddMesh("Third", replacement, Flat(Color::White()), {0, 0, 0});
    ExpectColor(Draw(), Size / 2, Size / 2, {0, 0, 255});
}

class SceneRendererTextureTest : public SceneRendererTest
{
protected:
    SceneRendererTextureTest()
    {
        std::filesystem::create_directories(m_Assets / "textures");
        // 8x8: red top-left, green top-right, blue bottom-left, white bottom-right.
        RgbaImage image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
            {
                const bool right = x >= 4;
                const bool bottom = y >= 4;
                const std::array<std::uint8_t, 4> rgba =
                    !bottom ? (right ? std::array<std::uint8_t, 4>{0, 255, 0, 255}
                                     : std::array<std::uint8_t, 4>{255, 0, 0, 255})
                            : (right ? std::array<std::uint8_t, 4>{255, 255, 255, 255}
                                     : std::array<std::uint8_t, 4>{0, 0, 255, 255});
                std::copy(rgba.begin(), rgba.end(), image.Pixels.begin() + (y * 8 + x) * 4);
            }
        std::string problem;
        EXPECT_TRUE(PngFile::Write(m_Assets / "textures/quadrants.png", image, problem)) << problem;
    }
    std::filesystem::path AssetsRoot() const override { return m_Assets; }

    const Lumo::Testing::TemporaryFolder m_Scratch{"lumo-gl-test"};
    const std::filesystem::path& m_Assets = m_Scratch.Path();
};

TEST_F(SceneRendererTextureTest, ImagesKeepTheirOrientationAndFollowOffsetAndScale)
{
    struct Case
    {
        glm::vec2 Scale;
        glm::vec2 Offset;
        std::array<std::array<int, 3>, 4> Expected; // top-left, top-right, bottom-left, bottom-right
    };
    const Case cases[] = {
        {{1, 1}, {0, 0}, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}}},
        // The upper right quarter of the image stretched over the whole quad.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {{{0, 255, 0}, {0, 255, 0}, {0, 255, 0}, {0, 255, 0}}}},
        // Shifted by half a turn: the quarters swap places across both axes.
        {{1, 1}, {0.5f, 0.5f}, {{{255, 255, 255}, {0, 0, 255}, {0, 255, 0}, {255, 0, 0}}}},
    };
    UnlitEnvironment();
    AddCamera(Color::Black());
    auto material = Flat(Color::White());
    material->SetTexturePath("textures/quadrants.png");
    AddMesh("Picture", MakeShared(Primitives::Quad(glm::vec2(8.0f))), material, {0, 0, 0});
    const int quarter = 40; // well inside each quarter of the quad on screen
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("scale {} {} offset {} {}", c.Scale.x, c.Scale.y, c.Offset.x, c.Offset.y));
        material->SetTextureScale(c.Scale);
        material->SetTextureOffset(c.Offset);
        const auto pixels = Draw();
        ExpectColor(pixels, Size / 2 - quarter, Size / 2 - quarter, c.Expected[0], 6);
        ExpectColor(pixels, Size / 2 + quarter, Size / 2 - quarter, c.Expected[1], 6);
        ExpectColor(pixels, Size / 2 - quarter, Size / 2 + quarter, c.Expected[2], 6);
        ExpectColor(pixels, Size / 2 + quarter, Size / 2 + quarter, c.Expected[3], 6);
    }
    EXPECT_EQ(m_Renderer->CachedImageCount(), 1u);
}

TEST_F(SceneRendererTextureTest, PicturesFadeIntoTheFogLikePlainSurfaces)
{
    // Face on, half way along the fog's ramp: every texel is mixed half and half with the fog.
    RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
    settings.Environment().AmbientColor = Color::White();
    settings.Environment().FogStart = 5.0f;
    settings.Environment().FogEnd = 15.0f;
    AddCamera({0, 0, 1});
    auto material = Flat(Color::White());
    material->SetTexturePath("textures/quadrants.png");
    AddMesh("Picture", MakeShared(Primitives::Quad(glm::vec2(8.0f))), material, {0, 0, 0});
    const auto pixels = Draw();
    const int quarter = 40; // well inside each quarter of the quad on screen
    ExpectColor(pixels, Size / 2 - quarter, Size / 2 - quarter, {128, 0, 128}, 4);
    ExpectColor(pixels, Size / 2 + quarter, Size / 2 + quarter, {128, 128, 255}, 4);
}

TEST_F(SceneRendererTextureTest, AMissingOrOutsideTextureIsLoggedOnceAndDrawnUntextured)
{
    std::vector<std::string> errors;
    Log::SetSink(
        [&errors](LogLevel i_Level, std::string_view i_Text)
        {
            if (i_Level == LogLevel::Error)
                errors.emplace_back(i_Text);
        });
    UnlitEnvironment();
    AddCamera(Color::Black());
    auto missing = Flat({1, 1, 0});
    missing->SetTexturePath("textures/missing.png");
    auto sameMissing = Flat({1, 1, 0});
    sameMissing->SetTexturePath("textures/missing.png");
    auto outside = Flat({0, 1, 1});
    outside->SetTexturePath("../secret.png");
    AddMesh("Missing", MakeShared(Primitives::Quad(glm::vec2(4.0f))), missing, {-2, 0, 0});
    AddMesh("SameMissing", MakeShared(Primitives::Quad(glm::vec2(1.0f))), sameMissing, {-2, 3, 0});
    AddMesh("Outside", MakeShared(Primitives::Quad(glm::vec2(4.0f))), outside, {2.5f, 0, 0});
    std::vector<std::uint8_t> pixels;
    for (int frame = 0; frame < 3; ++frame)
        pixels = Draw();
    Log::SetSink({});

    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("textures/missing.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no such file"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("../secret.png"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("inside the assets folder"), std::string::npos) << errors[1];
    ExpectColor(pixels, Size / 2 - 50, Size / 2, {255, 255, 0});
    ExpectColor(pixels, Size / 2 + 64, Size / 2, {0, 255, 255});
}

TEST_F(SceneRendererTest, GlassIsBlendedFarToNearWithoutHidingWhatIsBehind)
{
    UnlitEnvironment();
    AddCamera(Color::Black());
    // Near before far in the scene, so drawing in scene order would give the wrong mix.
    GameObject& nearPane = AddMesh("Near", MakeShared(Primitives::Quad(glm::vec2(6.0f))),
                                   Flat({1, 0, 0, 0.5f}, BlendMode::Transparent), {0, 0, 0});
    GameObject& farPane = AddMesh("Far", MakeShared(Primitives::Quad(glm::vec2(6.0f))),
                                  Flat({0, 0, 1, 0.5f}, BlendMode::Transparent), {0, 0, 2});
    // Blue first (0, 0, 128), then red over it: (128, 0, 64).
    ExpectColor(Draw(), Size / 2, Size / 2, {128, 0, 64}, 3);

    // Swapped in depth, the mix swaps too.
    nearPane.GetTransform().SetPosition({0, 0, 4});
    farPane.GetTransform().SetPosition({0, 0, 0});
    ExpectColor(Draw(), Size / 2, Size / 2, {64, 0, 128}, 3);

    // An opaque box behind both still shows through, whatever the order of the scene.
    AddMesh("Behind", MakeShared(Primitives::Box(glm::vec3(8.0f))), Flat({0, 1, 0}), {0, 0, 12});
    ExpectColor(Draw(), Size / 2, Size / 2, {64, 64, 128}, 3);
}

TEST_F(SceneRendererTest, OnlyMeshesInsideTheViewAreDrawn)
{
    UnlitEnvironment();
    AddCamera(Color::Black());
    auto box = MakeShared(Primitives::Box());
    AddMesh("InFront", box, Flat({1, 0, 0}), {0, 0, 0});
    AddMesh("Behind", box, Flat({1, 0, 0}), {0, 0, -20});
    AddMesh("FarLeft", box, Flat({1, 0, 0}), {-40, 0, 0});
    AddMesh("BeyondFar", box, Flat({1, 0, 0}), {0, 0, 2000});
    // Its centre is outside, its edge is inside: it must still be drawn.
    AddMesh("Straddling", MakeShared(Primitives::Box({20, 1, 1})), Flat({1, 0, 0}), {15, 0, 0});
    Draw();
    EXPECT_EQ(m_Renderer->LastFrameStats().MeshRenderers, 2u);
    EXPECT_EQ(m_Renderer->LastFrameStats().DrawCalls, 2u);
    EXPECT_EQ(m_Renderer->LastFrameStats().Triangles, 24u);
}

TEST_F(SceneRendererTest, OpaqueDrawsAreGroupedByMaterialThenMeshAndInstanced)
{
    UnlitEnvironment();
    Camera& camera = AddCamera(Color::Black());
    camera.GetTransform().SetPosition({0, 0, -30});
    const std::array materials{Flat({1, 0, 0}), Flat({0, 1, 0})};
    const std::array meshes{MakeShared(Primitives::Box()), MakeShared(Primitives::Sphere())};
    for (int i = 0; i < 16; ++i)
        AddMesh("Piece", meshes[static_cast<std::size_t>(i % 2)],
                materials[static_cast<std::size_t>((i / 2) % 2)],
                {static_cast<float>(i % 4) * 2.0f - 3.0f, static_cast<float>(i / 4) * 2.0f - 3.0f, 0});
    const auto pixels = Draw();
    const RenderStats& stats = m_Renderer->LastFrameStats();
    // One call per (material, mesh) pair, each drawing its four pieces.
    EXPECT_EQ(stats.DrawCalls, 4u);
    EXPECT_EQ(stats.MaterialChanges, 2u);
    EXPECT_EQ(stats.MeshChanges, 4u);
    EXPECT_EQ(stats.MeshRenderers, 16u);
    // Every piece is where its own transform puts it, in its own material.
    for (int i = 0; i < 16; ++i)
    {
        const glm::vec3 centre(static_cast<float>(i % 4) * 2.0f - 3.0f,
                               static_cast<float>(i / 4) * 2.0f - 3.0f, 0);
        const glm::vec3 screen = camera.WorldToScreenPoint(centre);
        const int x = static_cast<int>(screen.x);
        const int y = Size - 1 - static_cast<int>(screen.y);
        ExpectColor(pixels, x, y, (i / 2) % 2 == 0 ? std::array{255, 0, 0} : std::array{0, 255, 0});
    }
}

TEST_F(SceneRendererTest, TheSunCastsShadowsOnlyWhereEveryoneAgrees)
{
    struct Case
    {
        bool LightCasts;
        bool BoxCasts;
        bool GroundReceives;
        bool Shadow;
    };
    const Case cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    Camera& camera = AddCamera({0.3f, 0.3f, 0.3f});
    camera.GetTransform().SetPosition({0, 12, 0});
    camera.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
    GameObject& sun = m_Scene.CreateGameObject("Sun");
    Light& light = sun.AddComponent<Light>();
    // From the upper left: the box's shadow falls to its right (+x).
    sun.GetTransform().SetRotation(Math::LookRotation(glm::normalize(glm::vec3(1, -1, 0))));
    GameObject& ground = AddMesh("Ground", MakeShared(Primitives::Plane(glm::vec2(20.0f))),
                                 Flat({0.8f, 0.8f, 0.8f}), {0, -2, 0});
    GameObject& box = AddMesh("Box", MakeShared(Primitives::Box()), Flat({0.8f, 0.2f, 0.2f}), {0, 0, 0});
    const glm::ivec2 shaded = PixelOf(camera, {2.0f, -2.0f, 0.0f});
    const glm::ivec2 open = PixelOf(camera, {-2.0f, -2.0f, 0.0f});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("light {} box {} ground {}", c.LightCasts, c.BoxCasts, c.GroundReceives));
        light.SetCastsShadows(c.LightCasts);
        box.GetComponent<MeshRenderer>()->SetCastsShadows(c.BoxCasts);
        ground.GetComponent<MeshRenderer>()->SetReceivesShadows(c.GroundReceives);
        const auto pixels = Draw();
        const int inShadow = Brightness(pixels, shaded);
        const int inSun = Brightness(pixels, open);
        if (c.Shadow)
            EXPECT_LT(inShadow, inSun * 3 / 4) << inShadow << " vs " << inSun;
        else
            EXPECT_NEAR(inShadow, inSun, 6);
    }
}

TEST_F(SceneRendererTest, OnlyCastersWhoseShadowsCanFallIntoTheViewAreDrawn)
{
    // Looking down with the sun from the upper left, shadows fall towards +x. A tall box just left
    // of the view throws its shadow into it; one right of the view throws it further out.
    Camera& camera = AddCamera({0.3f, 0.3f, 0.3f});
    camera.GetTransform().SetPosition({0, 12, 0});
    camera.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
    GameObject& sun = m_Scene.CreateGameObject("Sun");
    sun.AddComponent<Light>();
    sun.GetTransform().SetRotation(Math::LookRotation(glm::normalize(glm::vec3(1, -1, 0))));
    GameObject& ground = AddMesh("Ground", MakeShared(Primitives::Plane(glm::vec2(40.0f))),
                                 Flat({0.8f, 0.8f, 0.8f}), {0, -2, 0});
    ground.GetComponent<MeshRenderer>()->SetCastsShadows(false);
    const auto tower = MakeShared(Primitives::Box({1.0f, 8.0f, 1.0f}));
    AddMesh("Left tower", tower, Flat({0.8f, 0.2f, 0.2f}), {-10.5f, 2.0f, 0.0f});
    AddMesh("Right tower", tower, Flat({0.8f, 0.2f, 0.2f}), {14.0f, 2.0f, 0.0f});
    ASSERT_LT(camera.WorldToViewportPoint({-10.0f, 6.0f, 0.0f}).x, 0.0f)
        << "the left tower must be out of view";

    const auto pixels = Draw();
    EXPECT_EQ(m_Renderer->LastFrameStats().ShadowCasters, 1u);
    const int inShadow = Brightness(pixels, PixelOf(camera, {-4.0f, -2.0f, 0.0f}));
    const int inSun = Brightness(pixels, PixelOf(camera, {4.0f, -2.0f, 0.0f}));
    EXPECT_LT(inShadow, inSun * 3 / 4) << inShadow << " vs " << inSun;
}

TEST_F(SceneRendererTest, CastersFarDownTheViewCastNothing)
{
    // Down a long street with the sun over a shoulder, shadows are drawn only out to the shadow
    // distance, so a box far beyond it, though in view, has nothing to shade; a near one does.
    Camera& camera = AddCamera({0.3f, 0.3f, 0.3f});
    camera.GetTransform().SetPosition({0.6f, 4.2f, -7.5f});
    camera.GetTransform().LookAt({0.0f, 1.2f, 4.0f});
    GameObject& sun = m_Scene.CreateGameObject("Sun");
    sun.AddComponent<Light>();
    sun.GetTransform().SetRotation(Math::Euler(48.0f, -40.0f, 0.0f));
    GameObject& ground = AddMesh("Ground", MakeShared(Primitives::Plane(glm::vec2(20.0f, 200.0f))),
                                 Flat({0.8f, 0.8f, 0.8f}), {0, 0, 80});
    ground.GetComponent<MeshRenderer>()->SetCastsShadows(false);
    const auto box = MakeShared(Primitives::Box());
    AddMesh("Near box", box, Flat({0.8f, 0.2f, 0.2f}), {0.0f, 0.5f, 3.0f});
    AddMesh("Far box", box, Flat({0.8f, 0.2f, 0.2f}), {0.0f, 0.5f, 45.0f});
    Draw();
    EXPECT_EQ(m_Renderer->LastFrameStats().MeshRenderers, 3u);
    EXPECT_EQ(m_Renderer->LastFrameStats().ShadowCasters, 1u);
}

TEST_F(SceneRendererTest, FogFadesDistantSurfacesToTheBackground)
{
    struct Case
    {
        bool Fog;
        float Distance;
        std::array<int, 3> Expected;
    };
    const Case cases[] = {
        {true, 20.0f, {0, 0, 255}},   // past the end: all fog
        {true, 4.0f, {255, 0, 0}},    // before the start: none
        {true, 10.0f, {128, 0, 128}}, // half way
        {false, 20.0f, {255, 0, 0}},
    };
    RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
    settings.Environment().AmbientColor = Color::White();
    settings.Environment().FogStart = 5.0f;
    settings.Environment().FogEnd = 15.0f;
    AddCamera({0, 0, 1});
    GameObject& wall =
        AddMesh("Wall", MakeShared(Primitives::Quad(glm::vec2(40.0f))), Flat({1, 0, 0}), {0, 0, 0});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fmt::format("fog {} at {}", c.Fog, c.Distance));
        settings.Environment().Fog = c.Fog;
        wall.GetTransform().SetPosition({0, 0, -10 + c.Distance});
        // The middle of the screen is the wall's nearest point, at exactly that distance.
        ExpectColor(Draw(), Size / 2, Size / 2, c.Expected, 4);
    }
}

TEST_F(SceneRendererTest, FogFollowsTheDepthAcrossOneLargeTriangle)
{
    RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
    settings.Environment().AmbientColor = Color::White();
    settings.Environment().FogStart = 5.0f;
    settings.Environment().FogEnd = 15.0f;
    const Camera& camera = AddCamera({0, 0, 1});
    // A wall far larger than the view, turned away: its corners lie behind the camera and far past
    // the fog's end, so only a per-pixel amount is right everywhere in between.
    GameObject& wall =
        AddMesh("Wall", MakeShared(Primitives::Quad(glm::vec2(80.0f))), Flat({1, 0, 0}), {0, 0, 0});
    wall.GetTransform().SetRotation(Math::Euler(0.0f, 60.0f, 0.0f));
    const auto pixels = Draw();
    for (const float along : {-5.0f, -2.5f, 0.0f, 2.5f, 5.0f})
    {
        const glm::vec3 world(wall.GetTransform().LocalToWorldMatrix() * glm::vec4(along, 0.0f, 0.0f, 1.0f));
        const float depth =
            glm::dot(world - camera.GetTransform().Position(), camera.GetTransform().Forward());
        const float fog = std::clamp((depth - 5.0f) / 10.0f, 0.0f, 1.0f);
        const glm::ivec2 pixel = PixelOf(camera, world);
        SCOPED_TRACE(fmt::format("{} along the wall, {} deep", along, depth));
        ExpectColor(pixels, pixel.x, pixel.y,
                    {static_cast<int>(std::lround(255.0f * (1.0f - fog))), 0,
                     static_cast<int>(std::lround(255.0f * fog))},
                    4);
    }
}

TEST_F(SceneRendererTest, FogStaysExactOnTurnedWallsWhereverTheyMeetTheRamp)
{
    // A wall lying wholly inside the ramp may have its fog worked out at the corners; one that
    // reaches over either end of it may not, or the clamp would be lost between the corners. In
    // the sun the wall takes the shadow look-up, and the fog must cover the sun's share as well.
    struct Case
    {
        const char* What;
        float Depth; // of the wall's middle
    };
    const Case cases[] = {{"inside the ramp", 10.0f}, {"over its start", 6.0f}, {"over its end", 14.0f}};
    RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
    settings.Environment().FogStart = 5.0f;
    settings.Environment().FogEnd = 15.0f;
    const Camera& camera = AddCamera({0, 0, 1});
    GameObject& wall =
        AddMesh("Wall", MakeShared(Primitives::Quad(glm::vec2(8.0f))), Flat({1, 0, 0}), {0, 0, 0});
    wall.GetTransform().SetRotation(Math::Euler(0.0f, 60.0f, 0.0f));
    GameObject& sun = m_Scene.CreateGameObject("Sun");
    Light& light = sun.AddComponent<Light>();
    sun.GetTransform().SetRotation(Math::LookRotation(glm::normalize(glm::vec3(0, -1, 1))));
    for (const bool sunlit : {false, true})
    {
        light.SetEnabled(sunlit);
        const float ambient = sunlit ? 0.4f : 1.0f;
        settings.Environment().AmbientColor = {ambient, ambient, ambient, 1.0f};
        const glm::vec3 normal =
            glm::normalize(glm::vec3(wall.GetTransform().LocalToWorldMatrix() * glm::vec4(0, 0, -1, 0)));
        const float direct = sunlit ? std::max(glm::dot(normal, -light.Direction()), 0.0f) : 0.0f;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(fmt::format("{}, {}", sunlit ? "sunlit" : "no sun", c.What));
            wall.GetTransform().SetPosition({0.0f, 0.0f, c.Depth - 10.0f});
            const auto pixels = Draw();
            for (const float along : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f})
            {
                const glm::vec3 world(wall.GetTransform().LocalToWorldMatrix() *
                                      glm::vec4(along, 0.0f, 0.0f, 1.0f));
                const float depth =
                    glm::dot(world - camera.GetTransform().Position(), camera.GetTransform().Forward());
                const float fog = std::clamp((depth - 5.0f) / 10.0f, 0.0f, 1.0f);
                const float red = std::min((ambient + direct) * (1.0f - fog), 1.0f);
                const glm::ivec2 pixel = PixelOf(camera, world);
                SCOPED_TRACE(fmt::format("{} along the wall, {} deep", along, depth));
                ExpectColor(pixels, pixel.x, pixel.y,
                            {static_cast<int>(std::lround(255.0f * red)), 0,
                             static_cast<int>(std::lround(255.0f * fog))},
                            4);
            }
        }
    }
}

// Looking down with the sun from the upper left at 45 degrees: a shadow falls towards +x, as far
// from its caster as the caster stands above the ground the shadow lies on.
class GroundShadowTest : public SceneRendererTest
{
protected:
    GroundShadowTest()
    {
        m_Camera.GetTransform().SetPosition({0, 12, 0});
        m_Camera.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
        GameObject& sun = m_Scene.CreateGameObject("Sun");
        sun.AddComponent<Light>();
        sun.GetTransform().SetRotation(Math::LookRotation(glm::normalize(glm::vec3(1, -1, 0))));
        AddMesh("Ground", MakeShared(Primitives::Plane(glm::vec2(20.0f))), Flat({0.8f, 0.8f, 0.8f}),
                {0, -2, 0});
    }

    int BrightnessAt(const std::vector<std::uint8_t>& i_Pixels, const glm::vec3 i_World) const
    {
        return Brightness(i_Pixels, PixelOf(m_Camera, i_World));
    }

    Camera& m_Camera = AddCamera({0.3f, 0.3f, 0.3f});
};

TEST_F(GroundShadowTest, OverlappingShadowsDarkenTheGroundOnce)
{
    // Two boxes 2 units tall whose shadows overlap between x = 0.5 and 1.5, and a third apart.
    const auto box = MakeShared(Primitives::Box({1.0f, 2.0f, 1.0f}));
    AddMesh("Left", box, Flat({0.8f, 0.2f, 0.2f}), {-1.0f, -1.0f, 2.0f});
    AddMesh("Right", box, Flat({0.8f, 0.2f, 0.2f}), {0.0f, -1.0f, 2.0f});
    AddMesh("Apart", box, Flat({0.8f, 0.2f, 0.2f}), {0.0f, -1.0f, -3.0f});
    const auto pixels = Draw();
    EXPECT_EQ(m_Renderer->LastFrameStats().ShadowCasters, 3u);
    const int open = BrightnessAt(pixels, {-3.0f, -2.0f, 0.0f});
    const int single = BrightnessAt(pixels, {1.0f, -2.0f, -3.0f});
    const int overlap = BrightnessAt(pixels, {1.0f, -2.0f, 2.0f});
    EXPECT_LT(single, open * 3 / 4) << single << " vs " << open;
    EXPECT_NEAR(overlap, single, 2) << "the second shadow must not darken the first";
}

TEST_F(GroundShadowTest, AShadowLiesOnTheGroundItsCasterStandsOn)
{
    // A unit box stands on a piece 0.4 tall. Broad, the piece is ground: the shadow lies on its
    // top and ends 1 unit past the box (x = 1.5). Small, it is a part of something: the shadow
    // falls past it to the ground below and ends 1.4 units past the box (x = 1.9).
    struct Case
    {
        const char* What;
        glm::vec3 PieceSize;
        float GroundY; // where the shadow should lie
        float DarkX;
        float LitX;
    };
    const Case cases[] = {
        {"broad piece", {8.0f, 0.4f, 8.0f}, -1.6f, 1.2f, 1.7f},
        {"small piece", {0.6f, 0.4f, 0.6f}, -2.0f, 1.7f, 2.2f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        GameObject& piece = AddMesh("Piece", MakeShared(Primitives::Box(c.PieceSize)),
                                    Flat({0.8f, 0.8f, 0.8f}), {0, -1.8f, 0});
        piece.GetComponent<MeshRenderer>()->SetCastsShadows(false);
        GameObject& box =
            AddMesh("Box", MakeShared(Primitives::Box()), Flat({0.8f, 0.2f, 0.2f}), {0, -1.1f, 0});
        const auto pixels = Draw();
        const int open = BrightnessAt(pixels, {-2.5f, c.GroundY, 2.5f});
        const int dark = BrightnessAt(pixels, {c.DarkX, c.GroundY, 0.0f});
        const int lit = BrightnessAt(pixels, {c.LitX, c.GroundY, 0.0f});
        EXPECT_LT(dark, open * 3 / 4) << dark << " vs " << open;
        EXPECT_NEAR(lit, open, 3);
        m_Scene.DestroyImmediate(piece);
        m_Scene.DestroyImmediate(box);
    }
}

TEST_F(GroundShadowTest, AShadowEndsAtItsGroundsEdge)
{
    // A unit box on a platform 0.4 tall whose edge is at x = 1: its shadow on the platform would
    // reach x = 1.5, but past the edge the shadow's plane hangs in the air over the lower ground.
    AddMesh("Platform", MakeShared(Primitives::Box({5.0f, 0.4f, 8.0f})), Flat({0.8f, 0.8f, 0.8f}),
            {-1.5f, -1.8f, 0})
        .GetComponent<MeshRenderer>()
        ->SetCastsShadows(false);
    AddMesh("Box", MakeShared(Primitives::Box()), Flat({0.8f, 0.2f, 0.2f}), {0, -1.1f, 0});
    const auto pixels = Draw();
    const int open = BrightnessAt(pixels, {3.0f, -2.0f, 2.0f});
    const int onPlatform = BrightnessAt(pixels, {0.8f, -1.6f, 0.0f});
    // Where the hanging part would be seen, on the ground below.
    const int pastTheEdge = BrightnessAt(pixels, {1.35f, -2.0f, 0.0f});
    EXPECT_LT(onPlatform, open * 3 / 4) << onPlatform << " vs " << open;
    EXPECT_NEAR(pastTheEdge, open, 3);
}

TEST_F(GroundShadowTest, ACameraDrawingOverTheLastOneShadesItsOwnGround)
{
    // The first camera shades its ground at x = 1; a second one, clearing nothing, draws a ground
    // of its own nearer the eye with a box whose shadow falls on the same pixels.
    m_Camera.SetCullingMask(1u << 0);
    const auto box = MakeShared(Primitives::Box({1.0f, 2.0f, 1.0f}));
    AddMesh("First box", box, Flat({0.8f, 0.2f, 0.2f}), {0.0f, -1.0f, 0.0f});
    Camera& overlay = AddCamera({0.0f, 0.0f, 0.0f}, "Overlay");
    overlay.GetTransform().SetPosition({0, 12, 0});
    overlay.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
    overlay.SetClearFlags(CameraClear::Nothing);
    overlay.SetDepth(1.0f);
    overlay.SetCullingMask(1u << 1);
    AddMesh("Second ground", MakeShared(Primitives::Plane(glm::vec2(20.0f))), Flat({0.6f, 0.8f, 0.6f}),
            {0, -1.5f, 0})
        .SetLayer(1);
    AddMesh("Second box", box, Flat({0.8f, 0.2f, 0.2f}), {0.0f, -0.5f, 0.0f}).SetLayer(1);
    const auto pixels = Draw();
    const int open = BrightnessAt(pixels, {-3.0f, -1.5f, 2.0f});
    const int shaded = BrightnessAt(pixels, {1.0f, -1.5f, 0.0f});
    EXPECT_LT(shaded, open * 3 / 4) << shaded << " vs " << open;
}

TEST_F(GroundShadowTest, ThingsTooLowAndGlassCastNothing)
{
    // A lane marking lying on the ground and a pane of glass above it cast no shadow.
    AddMesh("Marking", MakeShared(Primitives::Box({1.0f, 0.02f, 4.0f})), Flat({1, 1, 1}), {0, -1.99f, 0});
    AddMesh("Glass", MakeShared(Primitives::Box({3.0f, 0.1f, 3.0f})),
            Flat({0.2f, 0.4f, 1.0f, 0.4f}, BlendMode::Transparent), {0, 0, 0});
    Draw();
    EXPECT_EQ(m_Renderer->LastFrameStats().ShadowCasters, 0u);
}

} // namespace
} // namespace Lumo::Engine::Tests
