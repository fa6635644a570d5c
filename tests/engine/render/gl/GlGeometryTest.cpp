#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/ShadowFit.h"
#include "engine/render/gl/ViewFrustum.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

class GlGeometryTest : public ::testing::Test
{
protected:
    GlGeometryTest()
    {
        m_Camera.GetTransform().SetPosition({0, 5, -10});
        m_Camera.GetTransform().LookAt({0, 0, 10});
        m_Camera.SetFarClipPlane(100.0f);
    }

    ScreenSizeGuard m_ScreenSize{540, 960};
    Engine m_Engine;
    Camera& m_Camera = m_Engine.GetScene().CreateGameObject("Camera").AddComponent<Camera>();
};

TEST_F(GlGeometryTest, FrustumKeepsEveryBoxThatReachesIntoTheView)
{
    struct Case
    {
        Bounds Box;
        bool Visible;
        const char* What;
    };
    const glm::vec3 forward = m_Camera.GetTransform().Forward();
    const glm::vec3 eye = m_Camera.GetTransform().Position();
    const glm::vec3 right = m_Camera.GetTransform().Right();
    const Case cases[] = {
        {{eye + forward * 20.0f, glm::vec3(0.5f)}, true, "straight ahead"},
        {{eye - forward * 5.0f, glm::vec3(0.5f)}, false, "behind"},
        {{eye + forward * 150.0f, glm::vec3(1.0f)}, false, "beyond the far plane"},
        {{eye + forward * 0.1f, glm::vec3(0.05f)}, false, "before the near plane"},
        {{eye + forward * 20.0f + right * 40.0f, glm::vec3(1.0f)}, false, "far to the right"},
        // Centre outside, but wide enough to reach in.
        {{eye + forward * 20.0f + right * 40.0f, glm::vec3(40.0f, 1.0f, 1.0f)},
         true,
         "reaching in from the right"},
        // Encloses the camera itself.
        {{eye, glm::vec3(100.0f)}, true, "around the camera"},
    };
    const ViewFrustum frustum(m_Camera.ViewProjectionMatrix());
    for (const Case& c : cases)
        EXPECT_EQ(frustum.Intersects(c.Box), c.Visible) << c.What;
}

TEST_F(GlGeometryTest, ShadowMapCoversTheViewAndCastersTowardsTheLight)
{
    const glm::vec3 light = glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f));
    const float distance = 30.0f;
    const float reach = 20.0f;
    const ShadowFit fit = ShadowFit::ForView(m_Camera, light, distance, reach, 1024);
    const auto toMap = [&fit](glm::vec3 i_World)
    { return glm::vec3(fit.ShadowMatrix * glm::vec4(i_World, 1.0f)); };
    const auto inside = [](glm::vec3 i_Map)
    {
        return glm::all(glm::greaterThanEqual(i_Map, glm::vec3(-1e-4f))) &&
               glm::all(glm::lessThanEqual(i_Map, glm::vec3(1.0f + 1e-4f)));
    };
    for (const float z : {m_Camera.NearClipPlane(), distance * 0.5f, distance})
        for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)})
        {
            const glm::vec3 world = m_Camera.ViewportToWorldPoint(glm::vec3(corner, z));
            EXPECT_TRUE(inside(toMap(world))) << fmt::format("corner {} {} at {}", corner.x, corner.y, z);
        }
    // A caster above the view towards the sun is still in the map, in front of what it shades.
    const glm::vec3 shaded = m_Camera.ViewportToWorldPoint({0.5f, 0.5f, 15.0f});
    const glm::vec3 caster = shaded - light * (reach * 0.9f);
    EXPECT_TRUE(inside(toMap(caster)));
    EXPECT_LT(toMap(caster).z, toMap(shaded).z);
    EXPECT_NEAR(toMap(caster).x, toMap(shaded).x, 1e-4f);
    EXPECT_NEAR(toMap(caster).y, toMap(shaded).y, 1e-4f);
    // Beyond the shadow distance nothing is promised.
    EXPECT_FALSE(inside(toMap(m_Camera.ViewportToWorldPoint({0.5f, 0.5f, 90.0f}))));

    // The depth pass's clip space is the same map, stretched to -1..1.
    const glm::vec4 clip = fit.LightViewProjection * glm::vec4(shaded, 1.0f);
    ExpectNear(glm::vec3(clip) * 0.5f + 0.5f, toMap(shaded));
}

TEST_F(GlGeometryTest, ShadowTexelsKeepStillWhileTheCameraSlides)
{
    const glm::vec3 light = glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f));
    const int resolution = 1024;
    const glm::vec3 fixedPoint(3.0f, 0.0f, 12.0f);
    const auto texelOf = [&]
    {
        const ShadowFit fit = ShadowFit::ForView(m_Camera, light, 30.0f, 20.0f, resolution);
        return glm::vec2(fit.ShadowMatrix * glm::vec4(fixedPoint, 1.0f)) * static_cast<float>(resolution);
    };
    const glm::vec2 before = texelOf();
    for (int step = 1; step <= 5; ++step)
    {
        m_Camera.GetTransform().SetPosition(glm::vec3(0, 5, -10) +
                                            glm::vec3(0.013f, 0.0f, 0.021f) * float(step));
        const glm::vec2 shift = texelOf() - before;
        // The point may move across texels, but only by whole ones.
        EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f) << "step " << step;
        EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f) << "step " << step;
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
