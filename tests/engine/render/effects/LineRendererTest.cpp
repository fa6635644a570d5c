#include "engine/render/effects/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "tests/engine/render/effects/EffectTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

class LineRendererTest : public EffectFixture
{
protected:
    LineRenderer& MakeLine(std::vector<glm::vec3> i_Points)
    {
        LineRenderer& line = m_Scene.CreateGameObject("Laser").AddComponent<LineRenderer>();
        line.SetPositions(i_Points);
        return line;
    }
    const EffectDrawList& Draw(const LineRenderer& i_Line)
    {
        m_List.Clear();
        i_Line.AppendEffects(*m_Camera, m_List);
        return m_List;
    }
};

TEST_F(LineRendererTest, ALineOfNPointsDrawsOneQuadPerSegment)
{
    struct Case
    {
        std::vector<glm::vec3> Points;
        std::size_t Vertices;
    };
    const std::vector<Case> cases = {{{}, 0},
                                     {{{0, 0, 0}}, 0},
                                     {{{0, 0, 0}, {1, 0, 0}}, 6},
                                     {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}, 24}};
    for (const Case& c : cases)
    {
        const LineRenderer& line = MakeLine(c.Points);
        EXPECT_EQ(line.PositionCount(), c.Points.size());
        const EffectDrawList& list = Draw(line);
        EXPECT_EQ(list.Vertices().size(), c.Vertices) << c.Points.size() << " points";
        if (c.Vertices == 0)
            continue;
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches()[0].Texture, EffectTexture::White);
        EXPECT_EQ(list.Batches()[0].Blend, EffectBlend::Alpha);
        ExpectAllFaceTheCamera(*m_Camera, list);
    }
}

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEndAlongTheLine)
{
    // Along x in front of the camera (which looks along +z from z = -10); the second segment is
    // three times as long as the first.
    LineRenderer& line = MakeLine({{-2, 0, 0}, {-1, 0, 0}, {2, 0, 0}});
    line.SetWidths(0.2f, 1.0f);
    line.SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
    const EffectDrawList& list = Draw(line);
    ASSERT_EQ(list.Vertices().size(), 12u);

    const QuadCorners first = QuadAt(list, 0);
    const QuadCorners second = QuadAt(list, 1);
    // Across the ribbon at each point: its width there, square to the line and to the view.
    EXPECT_NEAR(glm::distance(first.A.Position, first.B.Position), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(second.A.Position, second.B.Position), 0.4f, 1e-5f) << "a quarter of the way";
    EXPECT_NEAR(glm::distance(second.C.Position, second.D.Position), 1.0f, 1e-5f);
    for (const EffectVertex& v : list.Vertices())
        EXPECT_NEAR(v.Position.z, 0.0f, 1e-6f) << "flat towards a camera looking along z";
    EXPECT_EQ(first.A.Tint, Color(1, 0, 0, 1));
    EXPECT_EQ(second.A.Tint, Color(0.75f, 0, 0.25f, 0.75f));
    EXPECT_EQ(second.C.Tint, Color(0, 0, 1, 0));
    // The segments share their corners: no gap and no overlap at the joint.
    EXPECT_EQ(first.D.Position, second.A.Position);
    EXPECT_EQ(first.C.Position, second.B.Position);
}

TEST_F(LineRendererTest, TheRibbonTurnsToTheCameraAndMitresItsCorners)
{
    // Looking straight down through an orthographic view: every ribbon then lies flat.
    m_Camera->GetTransform().SetPositionAndRotation({0, 10, 0}, Math::Euler(90, 0, 0));
    m_Camera->SetOrthographic(true);
    // An L on the ground: a right angle at (2, 0, 0).
    LineRenderer& line = MakeLine({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
    line.SetWidths(0.5f, 0.5f);
    const EffectDrawList& list = Draw(line);
    ASSERT_EQ(list.Vertices().size(), 12u);
    ExpectAllFaceTheCamera(*m_Camera, list);
    for (const EffectVertex& v : list.Vertices())
        EXPECT_NEAR(v.Position.y, 0.0f, 1e-5f) << "lies flat under a camera looking down";
    // The corner vertices sit on the diagonal, half a width out from each edge.
    const QuadCorners first = QuadAt(list, 0);
    const float outer =
        std::max(glm::distance(first.C.Position, {2, 0, 0}), glm::distance(first.D.Position, {2, 0, 0}));
    EXPECT_NEAR(outer, 0.25f * std::sqrt(2.0f), 1e-4f);

    // A line seen end-on still draws a ribbon of its width.
    m_Camera->GetTransform().SetPositionAndRotation({0, 0, -10}, Math::Identity());
    m_Camera->SetOrthographic(false);
    LineRenderer& pointing = MakeLine({{0, 0, 0}, {0, 0, 5}});
    const QuadCorners endOn = QuadAt(Draw(pointing), 0);
    EXPECT_NEAR(glm::distance(endOn.A.Position, endOn.B.Position), 0.1f, 1e-5f);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndWorldPointsDoNot)
{
    for (const bool world : {true, false})
    {
        LineRenderer& line = MakeLine({{0, 0, 0}, {1, 0, 0}});
        line.SetUseWorldSpace(world);
        line.GetTransform().SetPosition({0, 3, 0});
        const EffectDrawList& list = Draw(line);
        ASSERT_EQ(list.Vertices().size(), 6u);
        const glm::vec3 expected = world ? glm::vec3(0.5f, 0, 0) : glm::vec3(0.5f, 3, 0);
        ExpectNearVec(Centre(QuadAt(list, 0)), expected);
    }
}

TEST_F(LineRendererTest, SettingPointsOneByOneAndHidingTheLine)
{
    LineRenderer& line = MakeLine({});
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 2, 3});
    line.SetPosition(1, {4, 5, 6});
    Log::SetEnabled(false);
    line.SetPosition(2, {7, 8, 9}); // beyond the line: reported, ignored
    const glm::vec3 missing = line.GetPosition(5);
    Log::SetEnabled(true);
    EXPECT_EQ(missing, glm::vec3(0.0f));
    EXPECT_EQ(line.PositionCount(), 2u);
    EXPECT_EQ(line.GetPosition(1), glm::vec3(4, 5, 6));
    EXPECT_EQ(Draw(line).Vertices().size(), 6u);

    line.SetEnabled(false);
    EXPECT_TRUE(Draw(line).Empty());
    line.SetEnabled(true);
    line.GetGameObject().SetActive(false);
    EXPECT_TRUE(Draw(line).Empty());
}

} // namespace
} // namespace Lumo::Engine::Tests
