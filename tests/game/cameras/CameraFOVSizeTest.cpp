#include "game/cameras/CameraFOVSize.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace Lumo::Game::Testing
{
namespace
{

using Cameras::CameraFOVSize;

struct ScreenCase
{
    int Width;
    int Height;
    float Expected; // degrees, from a recorded 60 and MinWH 0.56
};

class CameraFOVSizeTest : public ::testing::TestWithParam<ScreenCase>
{
protected:
    ~CameraFOVSizeTest() override
    {
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }

    Engine::Engine m_Engine;
    Engine::GameObject& m_Object = m_Engine.GetScene().CreateGameObject("Camera");
    Engine::Camera& m_Camera = m_Object.AddComponent<Engine::Camera>();
};

TEST_P(CameraFOVSizeTest, NarrowScreensWidenTheViewAndOthersKeepIt)
{
    const ScreenCase screen = GetParam();
    Engine::Screen::SetSize(screen.Width, screen.Height);
    m_Camera.SetFieldOfView(60.0f);
    auto& fit = m_Object.AddComponent<CameraFOVSize>();
    fit.Camera = &m_Camera;
    m_Engine.RunFrames(1, 0.02f);
    EXPECT_NEAR(m_Camera.FieldOfView(), screen.Expected, 0.05f);
    EXPECT_NEAR(CameraFOVSize::FieldOfViewFor(60.0f, 0.56f, screen.Width, screen.Height), screen.Expected,
                0.05f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFOVSizeTest,
                         ::testing::Values(ScreenCase{1080, 2340, 72.8f}, // about 0.4615
                                           ScreenCase{9, 16, 60.0f},      // 0.5625, just wider than 0.56
                                           ScreenCase{720, 1600, 74.67f}, // 0.45
                                           ScreenCase{560, 1000, 60.0f},  // exactly the bound
                                           ScreenCase{1536, 2048, 60.0f}, // a tablet
                                           ScreenCase{1920, 1080, 60.0f}));

// The field of view follows the screen when it changes and is computed from the one recorded at
// start, never from its own earlier widening.
TEST(CameraFOVSizeResizeTest, ASizeChangeRefitsFromTheRecordedFieldOfView)
{
    Engine::Engine engine;
    Engine::GameObject& object = engine.GetScene().CreateGameObject("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(50.0f);
    auto& fit = object.AddComponent<CameraFOVSize>();
    fit.Camera = &camera;
    Engine::Screen::SetSize(1080, 1920);
    engine.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 50.0f);

    Engine::Screen::SetSize(1080, 2340);
    engine.RunFrames(1, 0.02f);
    const float tall = 0.56f * 50.0f / (1080.0f / 2340.0f);
    EXPECT_NEAR(camera.FieldOfView(), tall, 1e-3f);

    // Someone else changes the field of view; with the screen unchanged it is left alone.
    camera.SetFieldOfView(45.0f);
    engine.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 45.0f);

    Engine::Screen::SetSize(1080, 1920);
    engine.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 50.0f);
    Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
}

// On a tall phone the camera pitches down by its share of the added half angle, so the extra room
// goes to the street rather than the sky; back on an ordinary screen it looks straight again.
TEST(CameraFOVSizeTiltTest, ATallScreenPitchesTheCameraDownByItsShare)
{
    Engine::Engine engine;
    Engine::GameObject& object = engine.GetScene().CreateGameObject("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(60.0f);
    auto& fit = object.AddComponent<CameraFOVSize>();
    fit.Camera = &camera;
    fit.TiltShare = 0.5f;
    Engine::Screen::SetSize(1170, 2532);
    engine.RunFrames(1, 0.02f);
    const float widened = CameraFOVSize::FieldOfViewFor(60.0f, 0.56f, 1170, 2532);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().x, 0.5f * (widened - 60.0f) * 0.5f, 0.01f);

    Engine::Screen::SetSize(1080, 1920);
    engine.RunFrames(1, 0.02f);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().x, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(CameraFOVSize::TiltFor(60.0f, 50.0f, 1.0f), 0.0f) << "a narrower view never tilts up";
    EXPECT_FLOAT_EQ(CameraFOVSize::TiltFor(60.0f, 70.0f, 2.0f), 5.0f) << "the share stops at one";
    Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
}

} // namespace
} // namespace Lumo::Game::Testing
