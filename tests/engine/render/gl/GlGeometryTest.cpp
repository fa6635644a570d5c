/*
 * Places a pitched camera in a scene, builds a frustum from its view-projection matrix and checks
 * a table of boxes against it, without opening a window. Each box is positioned from the camera's
 * own eye and axes, so the table reads as distances within the view.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/ViewFrustum.h"
#include "tests/engine/render/RenderTestSupport.h"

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

    // Declaration order matters: the camera's initialiser uses the engine, and the screen size is
    // in place before either is built.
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
    // The fixture sets only the far distance, so the near case relies on the camera's default near
    // plane. The box reaching in from the right works because the camera is pitched but not
    // turned: its right axis lies along world x, the direction in which that box is wide.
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

} // namespace
} // namespace Lumo::Engine::Tests
