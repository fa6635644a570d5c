#pragma once
// Helpers shared by the effect tests: a scene with a main camera, and checks that look at the
// appended triangles as a viewer would (where a quad sits, how big it is, which way it winds on
// screen) rather than at the order the code wrote them in.

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawList.h"
#include "engine/render/Screen.h"

#include <cstddef>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <span>

namespace Lumo::Engine::Tests
{

class EffectFixture : public ::testing::Test
{
protected:
    EffectFixture()
    {
        GameObject& eye = m_Scene.CreateGameObject("Main Camera");
        eye.SetTag(std::string(Camera::MainCameraTag));
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        m_Camera = &eye.AddComponent<Camera>();
    }

    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
    Camera* m_Camera = nullptr;
    EffectDrawList m_List;
};

// The corners of quad i of a list made of quads only (two triangles A B C, A C D each).
struct QuadCorners
{
    EffectVertex A, B, C, D;
};

inline QuadCorners QuadAt(const EffectDrawList& i_List, std::size_t i_Quad)
{
    const std::span<const EffectVertex> v = i_List.Vertices();
    return {v[i_Quad * 6], v[i_Quad * 6 + 1], v[i_Quad * 6 + 2], v[i_Quad * 6 + 5]};
}

inline glm::vec3 Centre(const QuadCorners& i_Quad)
{
    return (i_Quad.A.Position + i_Quad.B.Position + i_Quad.C.Position + i_Quad.D.Position) * 0.25f;
}

// Twice the signed area of a triangle as the camera shows it: positive when it winds
// counter-clockwise on screen.
inline float ScreenWinding(const Camera& i_Camera, const EffectVertex& i_A, const EffectVertex& i_B,
                           const EffectVertex& i_C)
{
    const glm::vec3 a = i_Camera.WorldToScreenPoint(i_A.Position);
    const glm::vec3 b = i_Camera.WorldToScreenPoint(i_B.Position);
    const glm::vec3 c = i_Camera.WorldToScreenPoint(i_C.Position);
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Every triangle of the list winds counter-clockwise on screen and has a visible area.
inline void ExpectAllFaceTheCamera(const Camera& i_Camera, const EffectDrawList& i_List)
{
    const std::span<const EffectVertex> v = i_List.Vertices();
    for (std::size_t t = 0; t + 2 < v.size(); t += 3)
        EXPECT_GT(ScreenWinding(i_Camera, v[t], v[t + 1], v[t + 2]), 1e-3f) << "triangle " << t / 3;
}

inline void ExpectNearVec(glm::vec3 i_Actual, glm::vec3 i_Expected, float i_Tolerance = 1e-4f)
{
    EXPECT_NEAR(i_Actual.x, i_Expected.x, i_Tolerance);
    EXPECT_NEAR(i_Actual.y, i_Expected.y, i_Tolerance);
    EXPECT_NEAR(i_Actual.z, i_Expected.z, i_Tolerance);
}

} // namespace Lumo::Engine::Tests
