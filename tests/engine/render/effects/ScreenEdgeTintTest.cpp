#include "engine/render/effects/ScreenEdgeTint.h"

#include "engine/core/GameObject.h"
#include "tests/engine/render/effects/EffectTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

class ScreenEdgeTintTest : public EffectFixture
{
protected:
    ScreenEdgeTintTest()
    {
        GameObject& cue = m_Scene.CreateGameObject("Cue", &m_Camera->GetTransform());
        m_Tint = &cue.AddComponent<ScreenEdgeTint>();
    }

    const EffectDrawList& Draw(const Camera& i_Camera)
    {
        m_List.Clear();
        m_Tint->AppendEffects(i_Camera, m_List);
        return m_List;
    }

    ScreenEdgeTint* m_Tint = nullptr;
};

// At zero strength it costs nothing; at full strength it frames the view with four quads that lie in
// front of everything, opaque at the screen's edges and clear toward the middle.
TEST_F(ScreenEdgeTintTest, AStrongTintFramesTheViewFromItsEdgesInward)
{
    EXPECT_TRUE(Draw(*m_Camera).Empty());
    m_Tint->SetStrength(2.0f);
    EXPECT_FLOAT_EQ(m_Tint->Strength(), 1.0f) << "strength stops at one";
    const EffectDrawList& list = Draw(*m_Camera);
    ASSERT_EQ(list.Vertices().size(), 4u * 6u);
    const float edgeAlpha = m_Tint->TintColor().a;
    float nearest = 1e9f;
    for (const EffectVertex& vertex : list.Vertices())
    {
        const glm::vec3 viewport = m_Camera->WorldToViewportPoint(vertex.Position);
        nearest = std::min(nearest, viewport.z);
        const bool onEdge = viewport.x < 1e-3f || viewport.x > 1.0f - 1e-3f || viewport.y < 1e-3f ||
                            viewport.y > 1.0f - 1e-3f;
        EXPECT_NEAR(vertex.Tint.a, onEdge ? edgeAlpha : 0.0f, 1e-4f) << viewport.x << ", " << viewport.y;
    }
    EXPECT_GT(nearest, m_Camera->NearClipPlane()) << "never clipped by the near plane";
    EXPECT_LT(nearest, m_Camera->NearClipPlane() * 2.0f) << "in front of the scene";

    m_Tint->SetStrength(0.5f);
    EXPECT_NEAR(Draw(*m_Camera).Vertices()[0].Tint.a, 0.5f * edgeAlpha, 1e-4f);
}

// Another camera (a second view, the interface's) never shows it.
TEST_F(ScreenEdgeTintTest, OnlyItsOwnCameraShowsIt)
{
    m_Tint->SetStrength(1.0f);
    Camera& other = m_Scene.CreateGameObject("Other").AddComponent<Camera>();
    EXPECT_TRUE(Draw(other).Empty());
    EXPECT_FALSE(Draw(*m_Camera).Empty());
}

} // namespace
} // namespace Lumo::Engine::Tests
