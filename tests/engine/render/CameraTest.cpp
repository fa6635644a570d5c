/*
 * Checks how a camera turns world points into screen and viewport points and back, how its
 * matrices and rays agree with those conversions, and how a scene's main camera, main light and
 * render settings are found. Each test builds its objects in a scene owned by the fixture's
 * engine, on a screen set to 540 by 960 pixels, and the expected pixel numbers follow from that
 * size. One table of camera set-ups feeds both the round-trip test and the matrix test, so the two
 * cover the same poses, lenses and rectangles.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

class CameraTest : public ::testing::Test
{
protected:
    // Logging is a global switch, so the destructor has to turn it on again for the tests that run
    // afterwards.
    CameraTest() { Log::SetEnabled(false); }
    ~CameraTest() override { Log::SetEnabled(true); }

    // Leaves the new camera at the origin looking along +z, which the tests that set no pose rely
    // on. Each call adds another object, so a test that loops gathers several cameras in one
    // scene.
    Camera& AddCamera(const char* i_Name = "Camera")
    {
        return m_Scene.CreateGameObject(i_Name).AddComponent<Camera>();
    }

    // Members are built from top to bottom: the screen has its size before the engine exists, and
    // m_Scene can only be bound once m_Engine is constructed. Keep this order.
    ScreenSizeGuard m_ScreenSize{540, 960};
    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
};

TEST_F(CameraTest, ProjectsAlongItsForwardWithXRightAndYUp)
{
    Camera& camera = AddCamera();
    // The angle is the vertical one: 10 units ahead the view reaches 10 units up and down, but
    // only 10 * 0.5625 = 5.625 units to each side.
    camera.SetFieldOfView(90.0f); // half-height equals the distance
    const float aspect = 540.0f / 960.0f;
    EXPECT_FLOAT_EQ(camera.Aspect(), aspect);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {270, 960, 10});
    // The right and bottom edges of the view at distance 10. Screen y grows upwards, so the bottom
    // edge is pixel row 0.
    ExpectNear(camera.WorldToScreenPoint({10 * aspect, -10, 10}), {540, 0, 10});
    ExpectNear(camera.WorldToViewportPoint({-5 * aspect, 0, 5}), {0, 0.5f, 5});
    // Behind the camera the distance is negative.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -3}).z, 0.0f);

    // Turned and moved, the camera keeps its own axes: a point to its right is on the screen's right.
    camera.GetTransform().SetPosition({5, 1, 0});
    camera.GetTransform().SetRotation(Math::Euler(0, 90, 0)); // looks along +x; its right is -z
    ExpectNear(camera.WorldToScreenPoint({15, 1, 0}), {270, 480, 10});
    EXPECT_GT(camera.WorldToScreenPoint({15, 1, -2}).x, 270.0f);
    EXPECT_GT(camera.WorldToScreenPoint({15, 3, 0}).y, 480.0f);

    // The camera's scale plays no part in what it sees.
    camera.GetTransform().SetLocalScale({3, 0.5f, 2});
    ExpectNear(camera.WorldToScreenPoint({15, 1, 0}), {270, 480, 10});
    // From the camera the point is 10 ahead, 2 up and 2 to the right (towards -z). Eye space looks
    // down -z, which gives (2, 2, -10); a view matrix that included the scale would miss these
    // numbers.
    const glm::vec4 eye = camera.ViewMatrix() * glm::vec4(15, 3, -2, 1);
    ExpectNear(glm::vec3(eye), {2, 2, -10});
}

// One pose, lens and screen rectangle to run a whole test with. Name labels the failures, as the
// loops pass it to SCOPED_TRACE.
struct CameraSetUp
{
    const char* Name;
    glm::vec3 Position;
    glm::vec3 Euler;
    float FieldOfView;
    bool Orthographic;
    // In fractions of the screen, not pixels: {0, 0.5, 1, 0.5} is the top half.
    ViewportRect Rect;
};

const CameraSetUp s_SetUps[] = {
    {"Level view", {0, 8, -10}, {35, 0, 0}, 60, false, {}},
    {"Rolled wide view", {-3, 2, 7}, {-20, 135, 30}, 100, false, {}},
    {"Narrow top half", {1, 1, 1}, {10, -60, 0}, 25, false, {0, 0.5f, 1, 0.5f}},
    {"Orthographic corner", {0, 0, -5}, {0, 10, 0}, 60, true, {0.25f, 0.1f, 0.5f, 0.3f}},
};

TEST_F(CameraTest, WorldScreenAndViewportPointsRoundTrip)
{
    // Not all of these are in front of each camera. The rolled view faces mostly towards -z, so
    // (-4, 5, 20) lies about 8.3 units behind it, and the round trip must hold for that negative
    // depth too.
    const glm::vec3 points[] = {{0, 0, 0}, {2, -1, 3}, {-4, 5, 20}, {0.3f, 0.2f, -1}};
    for (const CameraSetUp& setUp : s_SetUps)
    {
        SCOPED_TRACE(setUp.Name);
        Camera& camera = AddCamera(setUp.Name);
        camera.GetTransform().SetPosition(setUp.Position);
        camera.GetTransform().SetEulerAngles(setUp.Euler);
        camera.SetFieldOfView(setUp.FieldOfView);
        camera.SetOrthographic(setUp.Orthographic);
        camera.SetRect(setUp.Rect);
        for (const glm::vec3 point : points)
        {
            const glm::vec3 screen = camera.WorldToScreenPoint(point);
            ExpectNear(camera.ScreenToWorldPoint(screen), point, 1e-3f);
            ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(point)), point, 1e-3f);
            ExpectNear(camera.ScreenToViewportPoint(screen), camera.WorldToViewportPoint(point), 1e-4f);
            // Depth is measured along the camera's forward axis, not as the straight distance to
            // the point, so points on one plane across the view share the same z.
            EXPECT_NEAR(screen.z, glm::dot(point - setUp.Position, camera.GetTransform().Forward()), 1e-4f);
        }
    }
}

// The renderer draws with the matrices and the game converts with the functions: both must agree.
TEST_F(CameraTest, MatricesAgreeWithTheConversions)
{
    for (const CameraSetUp& setUp : s_SetUps)
    {
        SCOPED_TRACE(setUp.Name);
        Camera& camera = AddCamera(setUp.Name);
        camera.GetTransform().SetPosition(setUp.Position);
        camera.GetTransform().SetEulerAngles(setUp.Euler);
        camera.SetFieldOfView(setUp.FieldOfView);
        camera.SetOrthographic(setUp.Orthographic);
        camera.SetRect(setUp.Rect);
        // The viewport points below have depths from 0.5 to 50, so they lie on or between these
        // planes. Changing either plane means changing those depths and the comparisons with 0.5
        // and 50.
        camera.SetNearClipPlane(0.5f);
        camera.SetFarClipPlane(50.0f);
        for (const glm::vec3 viewport : {glm::vec3(0.5f, 0.5f, 0.5f), glm::vec3(0.1f, 0.9f, 50.0f),
                                         glm::vec3(1.0f, 0.0f, 7.0f), glm::vec3(0.3f, 0.6f, 20.0f)})
        {
            const glm::vec3 world = camera.ViewportToWorldPoint(viewport);
            const glm::vec4 eye = camera.ViewMatrix() * glm::vec4(world, 1.0f);
            EXPECT_NEAR(eye.z, -viewport.z, 1e-3f); // OpenGL looks down -z
            const glm::vec4 clip = camera.ViewProjectionMatrix() * glm::vec4(world, 1.0f);
            // Dividing by w brings the point into the -1 to 1 range, and the next lines map that
            // onto the viewport's 0 to 1: x = 0.1 comes from -0.8. The camera's rectangle plays no
            // part, since viewport points are relative to it.
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
            EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
            // Depth runs from -1 at the near plane to 1 at the far one.
            if (viewport.z == 0.5f || viewport.z == 50.0f)
            {
                EXPECT_NEAR(ndc.z, viewport.z == 0.5f ? -1.0f : 1.0f, 1e-4f);
            }
            EXPECT_LE(std::abs(ndc.z), 1.0f + 1e-4f);
        }
    }
}

TEST_F(CameraTest, RaysLeaveTheNearPlaneThroughThePoint)
{
    Camera& camera = AddCamera();
    camera.GetTransform().SetPosition({0, 2, -4});
    camera.GetTransform().SetEulerAngles({20, 30, 0});
    const Transform& pose = camera.GetTransform();

    const Ray centre = camera.ScreenPointToRay({270, 480});
    ExpectNear(centre.Direction, pose.Forward());
    // The ray starts on the near plane, not at the camera itself.
    ExpectNear(centre.Origin, pose.Position() + pose.Forward() * camera.NearClipPlane());

    // Half of a 60 degree field of view. The test never sets the angle, so it also pins 60 as the
    // camera's default.
    const float tanHalf = std::tan(30.0f * Math::Deg2Rad);
    const float aspect = camera.Aspect();
    const glm::vec2 corners[] = {{0, 0}, {540, 0}, {0, 960}, {540, 960}};
    for (const glm::vec2 corner : corners)
    {
        const Ray ray = camera.ScreenPointToRay(corner);
        // Maps pixels to -1..1 around the centre: x = 0 gives -1 and x = 540 gives 1. Scaled by
        // tanHalf, and by the aspect for x, this is the sideways offset at distance 1.
        const glm::vec2 side = corner / glm::vec2(270, 480) - 1.0f;
        const glm::vec3 expected = glm::normalize(pose.Right() * side.x * tanHalf * aspect +
                                                  pose.Up() * side.y * tanHalf + pose.Forward());
        ExpectNear(ray.Direction, expected);
        // The corner origins are farther from the camera than the near distance; only their depth
        // along forward equals it.
        EXPECT_NEAR(glm::dot(ray.Origin - pose.Position(), pose.Forward()), camera.NearClipPlane(), 1e-5f);
        // Any point along the ray shows at the same pixel.
        const glm::vec3 far = camera.WorldToScreenPoint(ray.GetPoint(40.0f));
        EXPECT_NEAR(far.x, corner.x, 1e-2f);
        EXPECT_NEAR(far.y, corner.y, 1e-2f);
    }
    // Viewport and screen rays are the same ray.
    const Ray viewportRay = camera.ViewportPointToRay({0.25f, 0.75f});
    // The same point in pixels: 0.25 * 540 = 135 and 0.75 * 960 = 720.
    const Ray screenRay = camera.ScreenPointToRay({135, 720});
    ExpectNear(viewportRay.Origin, screenRay.Origin);
    ExpectNear(viewportRay.Direction, screenRay.Direction);
}

TEST_F(CameraTest, OrthographicRaysAreParallel)
{
    Camera& camera = AddCamera();
    camera.SetOrthographic(true);
    // The size is half the height of the view, so the view reaches 4 units up and 4 down, and 4 *
    // aspect to each side.
    camera.SetOrthographicSize(4.0f);
    camera.GetTransform().SetEulerAngles({90, 0, 0}); // looking straight down; its up is +z
    const Ray corner = camera.ViewportPointToRay({1, 1});
    ExpectNear(corner.Direction, {0, -1, 0});
    // An orthographic ray shifts its origin instead of its direction. The top right corner is 4 *
    // aspect along x and 4 along z, which is up for this camera, and the near distance moves it
    // down.
    ExpectNear(corner.Origin, {4 * camera.Aspect(), -camera.NearClipPlane(), 4});
    ExpectNear(camera.WorldToViewportPoint({0, -9, -4}), {0.5f, 0, 9});
}

TEST_F(CameraTest, ViewportRectsPlaceTheCameraOnPartOfTheScreen)
{
    struct RectCase
    {
        ViewportRect Rect;
        ViewportRect Pixels;
    };
    // Rect is what is asked for, in fractions of the screen, and Pixels what is left after
    // clipping. In the last case the rectangle runs from -0.5 to 0.5 across, so only 0 to 270
    // remains.
    const RectCase cases[] = {
        {{0, 0, 1, 1}, {0, 0, 540, 960}},
        {{0.5f, 0, 0.5f, 0.5f}, {270, 0, 270, 480}},
        {{0.75f, 0.75f, 0.5f, 0.5f}, {405, 720, 135, 240}}, // clipped at the screen's edge
        {{-0.5f, 0.25f, 1, 0.5f}, {0, 240, 270, 480}},
    };
    Camera& camera = AddCamera();
    camera.SetFieldOfView(90.0f);
    for (const RectCase& c : cases)
    {
        camera.SetRect(c.Rect);
        EXPECT_EQ(camera.PixelRect(), c.Pixels);
        // The aspect comes from the clipped pixels. The last case asks for 540 by 480, which would
        // give 1.125, but keeps 270 by 480 and so 0.5625.
        EXPECT_FLOAT_EQ(camera.Aspect(), c.Pixels.Width / c.Pixels.Height);
        // The camera's axis goes through the centre of its own rectangle.
        ExpectNear(camera.WorldToScreenPoint({0, 0, 3}),
                   {c.Pixels.X + c.Pixels.Width / 2, c.Pixels.Y + c.Pixels.Height / 2, 3}, 1e-3f);
        ExpectNear(camera.ViewportToScreenPoint({0, 1, 2}), {c.Pixels.X, c.Pixels.Y + c.Pixels.Height, 2});
    }

    // A rectangle outside the screen draws nothing and still converts to finite values.
    camera.SetRect({1.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera.PixelWidth(), 0.0f);
    // With no pixels across there is no useful ratio, so the camera reports 1 and the conversion
    // below stays finite.
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    const glm::vec3 point = camera.ScreenToWorldPoint({10, 10, 5});
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
}

TEST_F(CameraTest, FollowsTheScreenSize)
{
    Camera& camera = AddCamera();
    // The camera was added before the size changed, so it must not keep the aspect or pixel size
    // it started with.
    Screen::SetSize(1080, 2340);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 2340.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 4}), {540, 1170, 4});
    Screen::SetSize(0, 100); // refused
    EXPECT_EQ(Screen::Width(), 1080);
    Screen::SetDpi(-1.0f); // refused
    EXPECT_EQ(Screen::Dpi(), 0.0f);
    Screen::SetDpi(326.0f);
    EXPECT_EQ(Screen::Dpi(), 326.0f);
    // The density is static state that would outlive this test, so it goes back to the 0 found
    // above.
    Screen::SetDpi(0.0f);
}

TEST_F(CameraTest, MainCameraIsTheFirstLiveOneWithTheTag)
{
    EXPECT_EQ(Camera::Main(m_Scene), nullptr);
    Camera& untagged = AddCamera("Camera UI");
    Camera& disabled = AddCamera("Old Main");
    disabled.GetGameObject().SetTag(std::string(Camera::MainCameraTag));
    disabled.SetEnabled(false);
    Camera& hidden = AddCamera("Hidden Main");
    hidden.GetGameObject().SetTag(std::string(Camera::MainCameraTag));
    // Switching off the game object rules a camera out just as disabling the component does, so
    // both tagged cameras are passed over here.
    hidden.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(m_Scene), nullptr);

    Camera& main = AddCamera("Main Camera");
    main.GetGameObject().SetTag(std::string(Camera::MainCameraTag));
    EXPECT_EQ(Camera::Main(m_Scene), &main);
    disabled.SetEnabled(true);
    // The older camera wins as soon as it qualifies again: the order of creation decides, not the
    // order of enabling.
    EXPECT_EQ(Camera::Main(m_Scene), &disabled);
    EXPECT_NE(Camera::Main(m_Scene), &untagged);
}

TEST_F(CameraTest, AHeldMainCameraIsKeptWhileItQualifiesAndFoundAgainAfter)
{
    // The same reference goes into each look-up below, so the order of these steps matters: a step
    // starts from what the previous look-up held.
    Ref<Camera> held;
    EXPECT_EQ(Camera::Main(m_Scene, held), nullptr);
    Camera& first = AddCamera("First Main");
    first.GetGameObject().SetTag(std::string(Camera::MainCameraTag));
    EXPECT_EQ(Camera::Main(m_Scene, held), &first);
    Camera& second = AddCamera("Second Main");
    second.GetGameObject().SetTag(std::string(Camera::MainCameraTag));
    EXPECT_EQ(Camera::Main(m_Scene, held), &first);

    // Each way of no longer being the main camera sends the look-up back to the scene.
    first.GetGameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(m_Scene, held), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(m_Scene, held), nullptr);
    second.SetEnabled(true);
    EXPECT_EQ(Camera::Main(m_Scene, held), &second);
    second.GetGameObject().SetActive(false);
    first.GetGameObject().SetTag(std::string(Camera::MainCameraTag));
    EXPECT_EQ(Camera::Main(m_Scene, held), &first);
    // The first camera is still tagged, enabled and held at this point, so only its pending
    // destruction can disqualify it. The second is made active again to give the look-up something
    // to find.
    m_Scene.Destroy(first.GetGameObject());
    second.GetGameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(m_Scene, held), &second) << "a camera being destroyed is not held";
}

TEST_F(CameraTest, TheSceneLightAndEnvironmentComeFromLiveComponents)
{
    EXPECT_EQ(Light::Main(m_Scene), nullptr);
    // With no settings component in the scene the defaults apply. They are read from a fresh
    // RenderEnvironment, so the test survives a change of the default values.
    EXPECT_EQ(RenderSettings::Current(m_Scene).FogEnd, RenderEnvironment{}.FogEnd);

    Light& off = m_Scene.CreateGameObject("Off").AddComponent<Light>();
    off.SetEnabled(false);
    Light& sun = m_Scene.CreateGameObject("Sun").AddComponent<Light>();
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    EXPECT_EQ(Light::Main(m_Scene), &sun);
    ExpectNear(sun.Direction(), sun.GetTransform().Forward());
    sun.SetIntensity(-2.0f);
    // A negative intensity is raised to 0, so a light cannot take light away.
    EXPECT_EQ(sun.Intensity(), 0.0f);

    RenderSettings& settings = m_Scene.CreateGameObject("Settings").AddComponent<RenderSettings>();
    // Environment() gives access to the component's own values, so these edits need no setter to
    // reach Current().
    settings.Environment().FogEnd = 40.0f;
    settings.Environment().AmbientColor = Color(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(RenderSettings::Current(m_Scene).FogEnd, 40.0f);
    settings.GetGameObject().SetActive(false);
    EXPECT_EQ(RenderSettings::Current(m_Scene).AmbientColor, RenderEnvironment{}.AmbientColor);
}

} // namespace
} // namespace Lumo::Engine::Tests
