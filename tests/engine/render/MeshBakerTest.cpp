#include "engine/render/MeshBaker.h"

#include "engine/core/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

// A posed body: Root -> Torso (box) -> Arm (box), plus parts the bake must leave out.
class MeshBakerTest : public ::testing::Test
{
protected:
    MeshBakerTest()
    {
        m_Root.SetPosition({10, 0, 5});
        m_Root.SetRotation(Math::Euler(0, 90, 0));
        m_Root.SetLocalScale(glm::vec3(2.0f));
        m_Torso.SetLocalPosition({0, 1, 0});
        m_Torso.SetLocalScale({1, 2, 0.5f});
        m_Arm.SetLocalPosition({0.75f, 0.25f, 0});
        m_Arm.SetLocalEulerAngles({0, 0, 40});
        m_Arm.SetLocalScale({0.25f, 1, 0.5f});
    }

    Transform& AddPart(const char* i_Name, Transform* i_Parent, std::shared_ptr<Mesh> i_Mesh)
    {
        GameObject& object = m_Scene.CreateGameObject(i_Name, i_Parent);
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(i_Mesh));
        object.AddComponent<MeshRenderer>();
        return object.GetTransform();
    }

    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
    std::shared_ptr<Mesh> m_Box = std::make_shared<Mesh>(Primitives::Box());
    Transform& m_Root = m_Scene.CreateGameObject("Enemy").GetTransform();
    Transform& m_Torso = AddPart("Torso", &m_Root, m_Box);
    Transform& m_Arm = AddPart("Arm", &m_Torso, m_Box);
};

TEST_F(MeshBakerTest, BakesTheVisiblePartsInTheRootsSpace)
{
    // Left out: an inactive part, a hidden renderer, a filter with nothing to draw.
    AddPart("Holstered", &m_Torso, m_Box).GetGameObject().SetActive(false);
    AddPart("First person only", &m_Arm, m_Box)
        .GetGameObject()
        .GetComponent<MeshRenderer>()
        ->SetEnabled(false);
    m_Scene.CreateGameObject("Socket", &m_Arm).AddComponent<MeshFilter>();

    const Mesh baked = BakeMeshHierarchy(m_Root);
    ASSERT_EQ(baked.VertexCount(), 48u);
    ASSERT_EQ(baked.TriangleCount(), 24u);
    EXPECT_EQ(baked.Name(), "Enemy (Baked)");

    // Drawn at the root's pose, every baked vertex lands where the part's vertex is in the world.
    const Transform* parts[] = {&m_Torso, &m_Arm};
    for (std::size_t p = 0; p < 2; ++p)
    {
        for (std::size_t v = 0; v < 24; ++v)
        {
            const glm::vec3 world = parts[p]->TransformPoint(m_Box->Positions()[v]);
            ExpectNear(m_Root.TransformPoint(baked.Positions()[p * 24 + v]), world, 1e-4f);
        }
    }
    // In the root's space a unit box's volume is the product of the scales below the root: the torso
    // 1 x 2 x 0.5 = 1, the arm a further 0.25 x 1 x 0.5 (its skew from the torso's scale keeps volume).
    EXPECT_NEAR(SignedVolume(baked), 1.0f + 0.125f, 1e-4f);
    EXPECT_EQ(TrianglesFacingAgainstNormals(baked), 0);
    EXPECT_EQ(baked.GetBounds(), Bounds::Around(baked.Positions()));

    // The bake is a snapshot: moving the body afterwards changes nothing in it.
    const glm::vec3 before = baked.Positions()[30];
    m_Arm.SetLocalEulerAngles({0, 0, -40});
    EXPECT_EQ(baked.Positions()[30], before);
}

TEST_F(MeshBakerTest, NormalsFollowNonUniformScaleAndMirroring)
{
    m_Arm.SetLocalScale({-0.25f, 1, 0.5f}); // a mirrored arm
    const Mesh baked = BakeMeshHierarchy(m_Root);
    EXPECT_EQ(TrianglesFacingAgainstNormals(baked), 0);
    EXPECT_GT(SignedVolume(baked), 0.0f);
    for (std::size_t v = 0; v < baked.VertexCount(); ++v)
    {
        // Each box vertex's normal points out of its face: away from the box's own centre.
        const Transform& part = v < 24 ? m_Torso : m_Arm;
        const glm::vec3 centre = m_Root.InverseTransformPoint(part.Position());
        const glm::vec3 normal = baked.Normals()[v];
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
        EXPECT_GT(glm::dot(normal, baked.Positions()[v] - centre), 0.0f) << v;
    }
    // The arm is turned inside the torso's uneven scale, which skews it; its faces stay flat, and
    // their normals must stay perpendicular to them.
    for (std::size_t t = 0; t < baked.Indices().size(); t += 3)
    {
        const std::uint32_t* corners = &baked.Indices()[t];
        const glm::vec3 face = glm::normalize(Mesh::FaceNormal(
            baked.Positions()[corners[0]], baked.Positions()[corners[1]], baked.Positions()[corners[2]]));
        for (int corner = 0; corner < 3; ++corner)
            EXPECT_GT(glm::dot(face, baked.Normals()[corners[corner]]), 0.9999f) << "triangle " << t / 3;
    }
}

TEST_F(MeshBakerTest, FillsAttributesThatOnlySomePartsCarry)
{
    auto painted = std::make_shared<Mesh>("Painted");
    painted->SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    painted->SetColors({Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)});
    painted->SetIndices({0, 1, 2}); // no normals, no texture coordinates
    AddPart("Badge", &m_Torso, painted);

    const Mesh baked = BakeMeshHierarchy(m_Root);
    ASSERT_EQ(baked.VertexCount(), 51u);
    ASSERT_EQ(baked.Colors().size(), 51u);
    ASSERT_EQ(baked.Uvs().size(), 51u);
    EXPECT_EQ(baked.Colors()[0], Color::White());
    EXPECT_EQ(baked.Colors()[49], Color(0, 1, 0));
    EXPECT_EQ(baked.Uvs()[50], glm::vec2(0, 0));
    EXPECT_EQ(TrianglesFacingAgainstNormals(baked), 0);
}

TEST_F(MeshBakerTest, NothingVisibleBakesToAnEmptyMesh)
{
    m_Torso.GetGameObject().SetActive(false);
    EXPECT_TRUE(BakeMeshHierarchy(m_Root).IsEmpty());
    EXPECT_EQ(BakeMeshHierarchy(m_Root).VertexCount(), 0u);
}

} // namespace
} // namespace Lumo::Engine::Tests
