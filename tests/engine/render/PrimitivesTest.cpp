#include "engine/render/Primitives.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

struct PrimitiveCase
{
    const char* Name;
    PrimitiveType Type;
    std::size_t Vertices;
    std::size_t Triangles;
    glm::vec3 Size;
    float Volume; // of the exact shape; 0 for the open ones

    friend void PrintTo(const PrimitiveCase& i_Case, std::ostream* o_Stream) { *o_Stream << i_Case.Name; }
};

// Default sizes: 24 segments, 16 sphere rings, 8 rings per capsule cap, 10 plane cells per side.
// Round shapes have rows of 25 vertices (the seam twice) and pole rows of 24 (one per triangle).
const PrimitiveCase s_Cases[] = {
    {"Box", PrimitiveType::Box, 24, 12, {1, 1, 1}, 1.0f},
    {"Sphere",
     PrimitiveType::Sphere,
     2 * 24 + 15 * 25,
     2 * 24 + 14 * 48,
     {1, 1, 1},
     4.0f / 3.0f * Math::Pi * 0.125f},
    {"Capsule",
     PrimitiveType::Capsule,
     2 * 24 + 16 * 25,
     2 * 24 + 15 * 48,
     {1, 2, 1},
     Math::Pi * 0.25f * 1.0f + 4.0f / 3.0f * Math::Pi * 0.125f},
    {"Cylinder", PrimitiveType::Cylinder, 2 * 24 + 4 * 25, 24 + 48 + 24, {1, 2, 1}, Math::Pi * 0.25f * 2.0f},
    {"Plane", PrimitiveType::Plane, 11 * 11, 200, {10, 0, 10}, 0.0f},
    {"Quad", PrimitiveType::Quad, 4, 2, {1, 1, 0}, 0.0f},
};

class PrimitivesTest : public ::testing::TestWithParam<PrimitiveCase>
{
};

TEST_P(PrimitivesTest, HasTheExpectedShape)
{
    const PrimitiveCase& c = GetParam();
    const Mesh mesh = Primitives::Create(c.Type);
    EXPECT_EQ(mesh.Name(), c.Name);
    EXPECT_EQ(mesh.VertexCount(), c.Vertices);
    EXPECT_EQ(mesh.TriangleCount(), c.Triangles);
    ASSERT_EQ(mesh.Normals().size(), mesh.VertexCount());
    ASSERT_EQ(mesh.Uvs().size(), mesh.VertexCount());
    ExpectNear(mesh.GetBounds().Center, glm::vec3(0.0f));
    ExpectNear(mesh.GetBounds().Size(), c.Size);
    for (const glm::vec2 uv : mesh.Uvs())
    {
        EXPECT_GE(std::min(uv.x, uv.y), 0.0f);
        EXPECT_LE(std::max(uv.x, uv.y), 1.0f);
    }
}

TEST_P(PrimitivesTest, NormalsPointOutwardsAndFrontsAgreeWithThem)
{
    const PrimitiveCase& c = GetParam();
    const Mesh mesh = Primitives::Create(c.Type);
    const bool closed = c.Volume > 0.0f;
    for (std::size_t v = 0; v < mesh.VertexCount(); ++v)
    {
        const glm::vec3 normal = mesh.Normals()[v];
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f) << c.Name << " vertex " << v;
        if (closed) // every closed primitive is convex around its origin
        {
            EXPECT_GT(glm::dot(normal, mesh.Positions()[v]), 0.0f) << c.Name << " vertex " << v;
        }
    }
    if (c.Type == PrimitiveType::Plane)
        ExpectNear(mesh.Normals()[7], Math::Up);
    if (c.Type == PrimitiveType::Quad)
        ExpectNear(mesh.Normals()[0], -Math::Forward);
    EXPECT_EQ(TrianglesFacingAgainstNormals(mesh), 0) << c.Name;
}

TEST(ClosedPrimitivesTest, AreWatertightAndEncloseTheirVolume)
{
    for (const PrimitiveCase& c : s_Cases)
    {
        if (c.Volume == 0.0f)
            continue;
        const Mesh mesh = Primitives::Create(c.Type);
        EXPECT_EQ(OpenOrInconsistentEdge(mesh), "") << c.Name;
        // Polygonal round shapes fall a little short of the exact volume, never above it.
        EXPECT_LE(SignedVolume(mesh), c.Volume * 1.0001f) << c.Name;
        EXPECT_GT(SignedVolume(mesh), c.Volume * 0.97f) << c.Name;
    }
}

// What the renderer relies on: seen through a camera, a triangle whose outside (where its normals
// point) faces the camera runs counter-clockwise on the screen (origin bottom-left), and one whose
// outside faces away runs clockwise.
TEST_P(PrimitivesTest, FrontFacesRunCounterClockwiseOnScreen)
{
    const PrimitiveCase& c = GetParam();
    const Mesh mesh = Primitives::Create(c.Type);
    const ScreenSizeGuard screen(540, 960);
    Engine engine;
    Camera& camera = engine.GetScene().CreateGameObject("Camera").AddComponent<Camera>();
    const glm::vec3 viewpoints[] = {{0, 0, -8}, {6, 4, -5}, {-3, 7, 2}, {0.5f, -6, 4}};
    int fronts = 0;
    int backs = 0;
    for (const glm::vec3 viewpoint : viewpoints)
    {
        camera.GetTransform().SetPosition(viewpoint);
        camera.GetTransform().LookAt(glm::vec3(0.0f));
        for (std::size_t t = 0; t < mesh.Indices().size(); t += 3)
        {
            const std::uint32_t* corners = &mesh.Indices()[t];
            const glm::vec3 a = mesh.Positions()[corners[0]];
            const glm::vec3 b = mesh.Positions()[corners[1]];
            const glm::vec3 cc = mesh.Positions()[corners[2]];
            const glm::vec3 outside =
                mesh.Normals()[corners[0]] + mesh.Normals()[corners[1]] + mesh.Normals()[corners[2]];
            const float towardsCamera = glm::dot(glm::normalize(outside), glm::normalize(viewpoint - a));
            const glm::vec2 sa(camera.WorldToScreenPoint(a));
            const glm::vec2 sb(camera.WorldToScreenPoint(b));
            const glm::vec2 sc(camera.WorldToScreenPoint(cc));
            const float screenArea = (sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x);
            if (std::abs(towardsCamera) < 0.2f || std::abs(screenArea) < 1e-3f)
                continue; // near the outline, where vertex normals and the face may disagree
            (towardsCamera > 0.0f ? fronts : backs) += 1;
            EXPECT_EQ(screenArea > 0.0f, towardsCamera > 0.0f) << c.Name << " triangle " << t / 3;
        }
    }
    EXPECT_GT(fronts, 0);
    EXPECT_GT(backs, 0);
}

INSTANTIATE_TEST_SUITE_P(Defaults, PrimitivesTest, ::testing::ValuesIn(s_Cases),
                         [](const auto& i_Info) { return std::string(i_Info.param.Name); });

TEST(PrimitivesSizeTest, SizesAndSegmentCountsAreHonouredAndClamped)
{
    ExpectNear(Primitives::Box({2, 3, 4}).GetBounds().Size(), {2, 3, 4});
    ExpectNear(Primitives::Plane({4, 6}, 2).GetBounds().Size(), {4, 0, 6});
    EXPECT_EQ(Primitives::Plane({4, 6}, 2).TriangleCount(), 8u);
    // Six segments: corners every 60 degrees from +z, so the widest x is sin 60 and z reaches 1.
    ExpectNear(Primitives::Cylinder(1.0f, 3.0f, 6).GetBounds().Size(),
               {2.0f * std::sin(Math::Pi / 3.0f), 3.0f, 2.0f});
    // A capsule shorter than its diameter is a sphere; too few segments are raised to a solid.
    ExpectNear(Primitives::Capsule(0.5f, 0.2f).GetBounds().Size(), {1, 1, 1});
    const Mesh thin = Primitives::Sphere(1.0f, 1, 1);
    EXPECT_EQ(thin.VertexCount(), 3u + 4u + 3u);
    EXPECT_EQ(OpenOrInconsistentEdge(thin), "");
    EXPECT_GT(SignedVolume(thin), 0.0f);
}

} // namespace
} // namespace Lumo::Engine::Tests
