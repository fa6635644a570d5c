/*
 * Checks that a mesh stays consistent while its arrays are replaced, and that recalculated
 * normals, bounds and the revision number follow its contents. Most of the mesh tests start from a
 * small folded shape or a primitive whose right answer can be worked out by hand. The setters
 * refuse data that does not fit the vertices already present, so positions have to be set before
 * the other arrays. The last test covers the bounding box type alone.
 */
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Primitives.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

class MeshTest : public ::testing::Test
{
protected:
    MeshTest() { Log::SetEnabled(false); }
    ~MeshTest() override { Log::SetEnabled(true); }

    // Two right triangles folded by 90 degrees along the shared edge from (0,0,0) to (1,0,0): one
    // lies on the ground facing up, the other stands up facing -z.
    static Mesh Fold()
    {
        Mesh mesh("Fold");
        mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
        mesh.SetUvs({{0, 0}, {1, 0}, {0, 1}, {0.5f, 0.5f}});
        mesh.SetColors({Color::White(), Color::Black(), Color(1, 0, 0), Color(0, 1, 0)});
        // Corners run counter-clockwise as seen from a triangle's front, and this order alone
        // decides which way each one faces. Vertices 0 and 1 belong to both triangles.
        mesh.SetIndices({0, 1, 2, 0, 1, 3});
        return mesh;
    }
};

TEST_F(MeshTest, SettersKeepTheMeshConsistent)
{
    Mesh mesh = Fold();
    const std::uint64_t revision = mesh.Revision();
    // Each of these is refused: one normal and two colours for four vertices, two indices that
    // make no whole triangle, and index 4 where the last vertex is 3. A refusal must leave both
    // the data and the revision untouched.
    EXPECT_FALSE(mesh.SetNormals({{0, 1, 0}}));
    EXPECT_FALSE(mesh.SetColors({Color::White(), Color::White()}));
    EXPECT_FALSE(mesh.SetIndices({0, 1}));
    EXPECT_FALSE(mesh.SetIndices({0, 1, 4}));
    EXPECT_EQ(mesh.Revision(), revision);
    EXPECT_EQ(mesh.Indices().size(), 6u);
    EXPECT_EQ(mesh.Uvs().size(), 4u);

    // Moving vertices keeps everything; changing their number drops what no longer fits.
    mesh.SetPositions({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {0, 2, 0}});
    EXPECT_EQ(mesh.Indices().size(), 6u);
    EXPECT_EQ(mesh.Colors().size(), 4u);
    ExpectNear(mesh.GetBounds().Max(), {2, 2, 2});
    mesh.SetPositions({{0, 0, 0}, {1, 1, 1}, {-1, 0, 3}});
    // Going from four vertices to three drops the indices as well. The mesh counts as empty
    // because it has no triangles, although it still has positions.
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_TRUE(mesh.Uvs().empty());
    EXPECT_TRUE(mesh.Colors().empty());
    ExpectNear(mesh.GetBounds().Min(), {-1, 0, 0});
    ExpectNear(mesh.GetBounds().Max(), {1, 1, 3});
    EXPECT_GT(mesh.Revision(), revision);

    EXPECT_TRUE(mesh.SetIndices({0, 1, 2}));
    // An empty array is accepted whatever the vertex count: it means the mesh has no normals.
    EXPECT_TRUE(mesh.SetNormals({}));
}

TEST_F(MeshTest, SmoothNormalsBlendAcrossSharedVertices)
{
    Mesh mesh = Fold();
    mesh.RecalculateNormals(NormalMode::Smooth);
    ASSERT_EQ(mesh.VertexCount(), 4u);
    // The two triangles have equal areas and equal angles at the shared vertices, so the blend
    // lies exactly between up and -z.
    const glm::vec3 halfway = glm::normalize(glm::vec3(0, 1, -1));
    ExpectNear(mesh.Normals()[0], halfway);
    ExpectNear(mesh.Normals()[1], halfway);
    ExpectNear(mesh.Normals()[2], Math::Up);
    ExpectNear(mesh.Normals()[3], -Math::Forward);
}

TEST_F(MeshTest, FlatNormalsSplitVerticesAndKeepTheirAttributes)
{
    Mesh mesh = Fold();
    mesh.RecalculateNormals(NormalMode::Flat);
    // Flat shading needs a separate vertex for each corner: 2 triangles * 3 = 6, in index order 0,
    // 1, 2, 0, 1, 3. New vertex 4 is therefore a copy of old vertex 1 and keeps its black colour.
    ASSERT_EQ(mesh.VertexCount(), 6u);
    EXPECT_EQ(mesh.Indices().size(), 6u);
    const glm::vec3 expected[] = {Math::Up,       Math::Up,       Math::Up,
                                  -Math::Forward, -Math::Forward, -Math::Forward};
    const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    for (std::size_t v = 0; v < 6; ++v)
    {
        ExpectNear(mesh.Normals()[v], expected[v]);
        EXPECT_EQ(mesh.Uvs()[v], uvs[v]);
    }
    EXPECT_EQ(mesh.Colors()[4], Color::Black());
    EXPECT_EQ(TrianglesFacingAgainstNormals(mesh), 0);
}

TEST_F(MeshTest, RecalculatedNormalsMatchTheShapeOfAPrimitive)
{
    Mesh smooth = Primitives::Sphere();
    smooth.RecalculateNormals(NormalMode::Smooth);
    // On a sphere around the origin the ideal normal is the direction of the position itself. A
    // limit of 0.97 allows about 14 degrees of error, as the sphere is made of flat triangles.
    for (std::size_t v = 0; v < smooth.VertexCount(); ++v)
        EXPECT_GT(glm::dot(smooth.Normals()[v], glm::normalize(smooth.Positions()[v])), 0.97f) << v;

    Mesh flat = Primitives::Sphere();
    flat.RecalculateNormals(NormalMode::Flat);
    EXPECT_EQ(flat.VertexCount(), flat.TriangleCount() * 3);
    EXPECT_EQ(TrianglesFacingAgainstNormals(flat), 0);
    EXPECT_EQ(OpenOrInconsistentEdge(flat), "");
    // Neither mode moves a point, so the boxes are exactly equal.
    EXPECT_EQ(flat.GetBounds(), smooth.GetBounds());
}

TEST_F(MeshTest, DegenerateTrianglesGetAFiniteNormal)
{
    Mesh mesh("Line");
    mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 5, 5}});
    // The three corners lie on one line, so the triangle has no area and no direction to
    // normalise. Up stands in for it, which keeps invalid numbers out of the normals.
    mesh.SetIndices({0, 1, 2});
    mesh.RecalculateNormals();
    for (const glm::vec3 normal : mesh.Normals())
        ExpectNear(normal, Math::Up);
}

TEST_F(MeshTest, EditedTextureCoordinatesCountAsAChange)
{
    Mesh mesh = Primitives::Quad();
    // Taken before EditUvs(), which hands out the coordinates for writing in place. No setter runs
    // afterwards, so the edit itself has to raise the revision.
    const std::uint64_t revision = mesh.Revision();
    for (glm::vec2& uv : mesh.EditUvs())
        uv += glm::vec2(0.25f, 0.0f);
    EXPECT_GT(mesh.Revision(), revision);
    EXPECT_EQ(mesh.Uvs()[1], glm::vec2(1.25f, 0.0f));
}

TEST(BoundsTest, TransformedBoundsEncloseTheCarriedBox)
{
    const Bounds box = Bounds::FromMinMax({-1, -2, -3}, {1, 2, 3});
    glm::mat4 matrix = glm::mat4_cast(Math::Euler(0, 90, 0));
    // The fourth column of the matrix holds the move, applied after the turn.
    matrix[3] = glm::vec4(10, 0, 0, 1);
    const Bounds turned = box.Transformed(matrix);
    ExpectNear(turned.Center, {10, 0, 0});
    // Extents are half sizes. The quarter turn about y swaps x and z, so (1, 2, 3) becomes (3, 2,
    // 1).
    ExpectNear(turned.Extents, {3, 2, 1});

    Bounds grown = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    // Only x and z grow, as y = 0.5 is already inside.
    grown.Encapsulate(glm::vec3(-1, 0.5f, 4));
    ExpectNear(grown.Min(), {-1, 0, 0});
    ExpectNear(grown.Max(), {1, 1, 4});
    // Points on the surface count as inside.
    EXPECT_TRUE(grown.Contains({1, 1, 4}));
    EXPECT_FALSE(grown.Contains({1, 1.01f, 4}));
}

} // namespace
} // namespace Lumo::Engine::Tests
