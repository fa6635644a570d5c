/*
 * Checks that OBJ text becomes a mesh in the engine's own axes, and that bad input is refused with
 * a message naming the place. The tests read small files from a data folder or parse text given in
 * the code. A result converts to true on success and then holds the mesh; otherwise it holds an
 * error made of the source name, the line where there is one, and the reason. The successful cases
 * also check winding and normals, since mirroring an axis can turn a model inside out.
 */
#include "engine/render/ObjMeshLoader.h"

#include "engine/math/Rotation.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::HasSubstr;

// The path comes from a macro set outside the code. The folder must hold cube.obj and broken.obj,
// and must not hold absent.obj.
const std::filesystem::path s_Data = LUMO_RENDER_TEST_DATA;

TEST(ObjMeshLoaderTest, LoadsACubeWithItsFrontsOutside)
{
    const MeshLoadResult result = ObjMeshLoader::LoadFile(s_Data / "cube.obj");
    // Stops the test on failure, because the next line dereferences the loaded mesh.
    ASSERT_TRUE(result) << result.Error();
    const Mesh& cube = *result.Loaded;
    EXPECT_EQ(cube.Name(), "cube");
    // A cube has 8 corners, each shared by 3 faces with different normals, so 8 * 3 = 24 vertices
    // remain.
    EXPECT_EQ(cube.VertexCount(), 24u); // one per distinct position, texture coordinate and normal
    EXPECT_EQ(cube.TriangleCount(), 12u);
    EXPECT_EQ(cube.Uvs().size(), 24u);
    EXPECT_TRUE(cube.Colors().empty());
    ExpectNear(cube.GetBounds().Size(), {1, 1, 1});
    for (std::size_t v = 0; v < cube.VertexCount(); ++v)
        EXPECT_GT(glm::dot(cube.Normals()[v], cube.Positions()[v]), 0.0f) << v;
    EXPECT_EQ(TrianglesFacingAgainstNormals(cube), 0);
    EXPECT_EQ(OpenOrInconsistentEdge(cube), "");
    // The signed volume is positive only when the triangles face outwards, so this checks the
    // winding as well as the size.
    EXPECT_NEAR(SignedVolume(cube), 1.0f, 1e-5f);
}

TEST(ObjMeshLoaderTest, MirrorsXAndKeepsTheFileFacesInFront)
{
    // One triangle facing +z in the file, wound counter-clockwise about +z (right-handed).
    const MeshLoadResult result = ObjMeshLoader::Parse("v 1 0 0\nv 2 0 0\nv 1 1 0\nvn 0 0 1\n"
                                                       "f 1//1 2//1 3//1\n",
                                                       "triangle.obj");
    ASSERT_TRUE(result) << result.Error();
    const Mesh& mesh = *result.Loaded;
    // Only x changes sign, which takes the file's right-handed axes to the engine's left-handed
    // ones. The corners keep their order in the file, and the face still points along +z as its
    // normal does.
    ExpectNear(mesh.Positions()[0], {-1, 0, 0});
    ExpectNear(mesh.Positions()[1], {-2, 0, 0});
    ExpectNear(mesh.Normals()[0], Math::Forward);
    ExpectNear(
        glm::normalize(Mesh::FaceNormal(mesh.Positions()[0], mesh.Positions()[1], mesh.Positions()[2])),
        Math::Forward);
}

TEST(ObjMeshLoaderTest, SplitsPolygonsAndResolvesRelativeIndices)
{
    // A pentagon in the ground plane with colours, relative indices and no normals.
    const MeshLoadResult result = ObjMeshLoader::Parse("v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 1.5 0 -1 0 0 1\n"
                                                       "v 0.5 0 -2 1 1 0\nv -0.5 0 -1 0 1 1\n"
                                                       "f -5 -4 -3 -2 -1\n",
                                                       "pentagon.obj");
    ASSERT_TRUE(result) << result.Error();
    const Mesh& mesh = *result.Loaded;
    // Relative indices count back from the latest vertex, so with five defined, -5 is the first
    // and -1 the last. The corners stay shared, and a face of 5 corners splits into 5 - 2 = 3
    // triangles.
    EXPECT_EQ(mesh.VertexCount(), 5u);
    EXPECT_EQ(mesh.TriangleCount(), 3u);
    ASSERT_EQ(mesh.Colors().size(), 5u);
    // Six numbers after 'v' are a position and a colour; this is the fourth vertex's 1 1 0.
    EXPECT_EQ(mesh.Colors()[3], Color(1, 1, 0));
    EXPECT_TRUE(mesh.Uvs().empty());
    // Computed normals: the pentagon is wound counter-clockwise seen from above in the file.
    for (const glm::vec3 normal : mesh.Normals())
        ExpectNear(normal, Math::Up);
    EXPECT_EQ(TrianglesFacingAgainstNormals(mesh), 0);
}

TEST(ObjMeshLoaderTest, ABrokenFileIsRefusedWithItsNameAndLine)
{
    const std::filesystem::path file = s_Data / "broken.obj";
    const MeshLoadResult result = ObjMeshLoader::LoadFile(file);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Loaded, nullptr);
    // The message starts with the path as it was passed in, so a caller can show it unchanged.
    // Location repeats the line on its own.
    EXPECT_EQ(result.Error(), file.string() + ": line 7: vertex 9 is not defined (the file defines 4)");
    EXPECT_EQ(result.Location, "line 7");

    const MeshLoadResult missing = ObjMeshLoader::LoadFile(s_Data / "absent.obj");
    EXPECT_FALSE(missing);
    EXPECT_THAT(missing.Error(), HasSubstr("absent.obj: the file cannot be opened"));
}

struct MalformedCase
{
    const char* Text;
    // Only has to occur somewhere in the message, so most cases leave out the leading file name.
    const char* Error;
};

TEST(ObjMeshLoaderTest, MalformedStatementsAreNamed)
{
    // Three valid vertices and no face: correct statements alone do not make a mesh.
    const char* const corner = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // Some cases are close calls. 1e40 is a valid number but exceeds the largest float, about
    // 3.4e38. Corner -3 is refused with two vertices defined so far, although a third follows:
    // relative indices look only at the lines above. The case with \r\n line ends checks that the
    // carriage return does not end up in the quoted '3.5'.
    const MalformedCase cases[] = {
        {"v 0 0 0\nv 1 x 0\n", "bad.obj: line 2: 'x' is not a finite number"},
        {"v 0 nan 0\n", "line 1: 'nan' is not a finite number"},
        {"v 0 1e40 0\n", "line 1: '1e40' is not a finite number"},
        {"v 1 2\n", "line 1: 'v' needs 3 coordinates (4 with w, or 3 and an r g b colour), found 2 values"},
        {"vn 0 1\n", "line 1: 'vn' needs 3 coordinates, found 2 values"},
        {"vt 0\n", "line 1: 'vt' needs 2 coordinates (3 with w), found 1 values"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs at least 3 corners, found 2"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "line 4: vertex numbers start at 1, found 0"},
        {"v 0 0 0\nv 1 0 0\nf -1 -2 -3\nv 0 1 0\n", "line 3: vertex -3 is not defined (the file defines 2)"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2/1 3/1\n",
         "line 4: texture coordinate 1 is not defined (the file defines 0)"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//2 2//2 3//2\n",
         "line 4: normal 2 is not defined (the file defines 0)"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/ 2/ 3/\n", "line 4: corner '1/' has an empty texture coordinate"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf a b c\n", "line 4: 'a' is not a vertex number"},
        {"v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3.5\r\n", "line 4: '3.5' is not a vertex number"},
        {corner, "bad.obj: the file has no faces"},
        {"", "bad.obj: the file has no faces"},
    };
    for (const MalformedCase& c : cases)
    {
        const MeshLoadResult result = ObjMeshLoader::Parse(c.Text, "bad.obj");
        EXPECT_FALSE(result) << c.Text;
        EXPECT_THAT(result.Error(), HasSubstr(c.Error)) << c.Text;
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
