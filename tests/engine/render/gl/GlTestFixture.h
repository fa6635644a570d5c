#pragma once
// A fixture for tests that draw: one offscreen OpenGL window shared by the suite (opening one costs
// more than most tests), a renderer of the test's own (fresh caches), a scene and helpers that
// build objects and read pixels back. When the offscreen driver cannot start, the tests are
// skipped with the reason printed.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/platform/desktop/GlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/SceneRenderer.h"
#include "tests/engine/platform/KeptGlDriver.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{

class GlTestFixture : public ::testing::Test
{
protected:
    static constexpr int Size = 256;

    static void SetUpTestSuite()
    {
        std::string problem;
        // The suite's window closes with the suite; the kept one holds the driver loaded to the end.
        if (!KeepGlDriverLoaded(problem))
        {
            s_Problem = problem;
            return;
        }
        s_Window =
            GlWindow::Create({Size, Size, "lumo tests", GlWindowMode::Offscreen, false, false}, problem);
        if (s_Window == nullptr)
            s_Problem = problem;
    }
    static void TearDownTestSuite() { s_Window.reset(); }

    void SetUp() override
    {
        if (s_Window == nullptr)
            GTEST_SKIP() << "No offscreen OpenGL window: " << s_Problem;
        s_Window->MakeCurrent();
        m_Renderer = std::make_unique<SceneRenderer>(AssetsRoot());
    }
    void TearDown() override { m_Renderer.reset(); }

    virtual std::filesystem::path AssetsRoot() const { return std::filesystem::temp_directory_path(); }

    glm::ivec2 FramebufferSize() const { return {Size, Size}; }

    // A camera at (0, 0, -10) looking along +z at the origin, clearing to the colour.
    Camera& AddCamera(Color i_Background, const char* i_Name = "Camera")
    {
        Camera& camera = m_Scene.CreateGameObject(i_Name).AddComponent<Camera>();
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.SetBackgroundColor(i_Background);
        return camera;
    }

    GameObject& AddMesh(const char* i_Name, std::shared_ptr<Mesh> i_Mesh,
                        std::shared_ptr<Material> i_Material, glm::vec3 i_Position)
    {
        GameObject& object = m_Scene.CreateGameObject(i_Name);
        object.GetTransform().SetPosition(i_Position);
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(i_Mesh));
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(i_Material));
        return object;
    }

    static std::shared_ptr<Material> Flat(Color i_Color, BlendMode i_Blend = BlendMode::Opaque)
    {
        auto material = std::make_shared<Material>("Test", i_Color);
        material->SetBlendMode(i_Blend);
        return material;
    }

    // Ambient white and no sun: a surface shows exactly its colour (fog off).
    void UnlitEnvironment()
    {
        RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
        settings.Environment().AmbientColor = Color::White();
        settings.Environment().Fog = false;
    }

    std::vector<std::uint8_t> Draw(const UiDrawList* i_Interface = nullptr)
    {
        m_Renderer->Render(m_Scene, FramebufferSize(), i_Interface);
        return m_Renderer->ReadPixels(FramebufferSize());
    }

    // Pixel (x, y) counted from the top-left, as ReadPixels stores them.
    static std::array<int, 4> At(const std::vector<std::uint8_t>& i_Pixels, int i_X, int i_Y)
    {
        const std::size_t at = (static_cast<std::size_t>(i_Y) * Size + static_cast<std::size_t>(i_X)) * 4;
        return {i_Pixels[at], i_Pixels[at + 1], i_Pixels[at + 2], i_Pixels[at + 3]};
    }

    static void ExpectColor(const std::vector<std::uint8_t>& i_Pixels, int i_X, int i_Y,
                            std::array<int, 3> i_Rgb, int i_Tolerance = 3)
    {
        const std::array<int, 4> got = At(i_Pixels, i_X, i_Y);
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], i_Rgb[c], i_Tolerance)
                << "channel " << c << " at (" << i_X << ", " << i_Y << "): got " << got[0] << " " << got[1]
                << " " << got[2];
    }

    static inline std::unique_ptr<GlWindow> s_Window;
    static inline std::string s_Problem;

    ScreenSizeGuard m_ScreenSize{Size, Size};
    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
    std::unique_ptr<SceneRenderer> m_Renderer;
};

} // namespace Lumo::Engine::Tests
