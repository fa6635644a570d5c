/*
 * Checks when renderers and mesh filters share an asset and when they get a copy of their own.
 * Asking a component for its shared asset leaves the sharing alone, while asking for its own makes
 * a copy on the first call and puts it in the shared one's place. The tests change one side and
 * then read the other to show that nothing leaks across. The last test covers the world bounds
 * that a renderer derives from its mesh and its transform.
 */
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

class MaterialTest : public ::testing::Test
{
protected:
    // Renderers made here all draw the same m_Box. i_Material may be null, which the test of a
    // bare renderer uses.
    MeshRenderer& AddRenderer(const char* i_Name, std::shared_ptr<Material> i_Material)
    {
        GameObject& object = m_Scene.CreateGameObject(i_Name);
        object.AddComponent<MeshFilter>().SetSharedMesh(m_Box);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(i_Material));
        return renderer;
    }

    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
    std::shared_ptr<Mesh> m_Box = std::make_shared<Mesh>(Primitives::Box());
    std::shared_ptr<Material> m_Enemy = std::make_shared<Material>("Enemy", Color(1, 0, 0));
};

TEST_F(MaterialTest, SharedRecoloursReachEveryRendererWithoutAnInstance)
{
    MeshRenderer& first = AddRenderer("First", m_Enemy);
    MeshRenderer& second = AddRenderer("Second", m_Enemy);
    MeshRenderer& third = AddRenderer("Third", m_Enemy);

    // One renderer takes a colour of its own.
    const std::shared_ptr<Material> own = first.Material();
    EXPECT_NE(own, m_Enemy);
    EXPECT_EQ(own->Name(), "Enemy (Instance)");
    EXPECT_EQ(own->GetColor(), Color(1, 0, 0));
    EXPECT_EQ(first.Material(), own); // made once
    // The instance takes the place of the shared material in the renderer, so from here on
    // SharedMaterial() returns it too.
    EXPECT_EQ(first.SharedMaterial(), own);
    EXPECT_TRUE(first.HasMaterialInstance());
    own->SetColor(Color(0, 0, 1));
    EXPECT_EQ(m_Enemy->GetColor(), Color(1, 0, 0));
    EXPECT_EQ(second.SharedMaterial()->GetColor(), Color(1, 0, 0));

    // The theme recolours the shared material: the others follow, the instance keeps its colour.
    m_Enemy->SetColor(Color(0, 1, 0));
    EXPECT_EQ(second.SharedMaterial()->GetColor(), Color(0, 1, 0));
    EXPECT_EQ(third.SharedMaterial()->GetColor(), Color(0, 1, 0));
    EXPECT_EQ(first.SharedMaterial()->GetColor(), Color(0, 0, 1));

    // Giving a shared material back drops the instance.
    first.SetSharedMaterial(m_Enemy);
    EXPECT_FALSE(first.HasMaterialInstance());
    // Material() makes a new instance again, so even a plain read through it ends the sharing. Use
    // SharedMaterial() to look without copying.
    EXPECT_NE(first.Material(), m_Enemy);
}

TEST_F(MaterialTest, AnInstanceCopiesEverySettingOnce)
{
    m_Enemy->SetTexturePath("textures/stripes.png");
    m_Enemy->SetTextureScale({2, 3});
    m_Enemy->SetBlendMode(BlendMode::Transparent);
    const std::shared_ptr<Material> copy = m_Enemy->CreateInstance();
    EXPECT_EQ(copy->TexturePath(), "textures/stripes.png");
    EXPECT_EQ(copy->TextureScale(), glm::vec2(2, 3));
    EXPECT_TRUE(copy->IsTransparent());
    // Changed after the copy was taken, so the copy must keep its old offset.
    m_Enemy->SetTextureOffset({0.5f, 0});
    EXPECT_EQ(copy->TextureOffset(), glm::vec2(0, 0));

    // A renderer without a material still hands out an instance of its own, a white one, so
    // callers of Material() need no null check.
    MeshRenderer& bare = AddRenderer("Bare", nullptr);
    ASSERT_NE(bare.Material(), nullptr);
    EXPECT_EQ(bare.Material()->GetColor(), Color::White());
}

TEST_F(MaterialTest, AMeshOfItsOwnLeavesTheSharedOneAlone)
{
    MeshFilter& scrolling = m_Scene.CreateGameObject("Conveyor").AddComponent<MeshFilter>();
    MeshFilter& still = m_Scene.CreateGameObject("Crate").AddComponent<MeshFilter>();
    scrolling.SetSharedMesh(m_Box);
    still.SetSharedMesh(m_Box);

    const std::shared_ptr<Mesh> own = scrolling.Mesh();
    EXPECT_NE(own, m_Box);
    EXPECT_EQ(scrolling.Mesh(), own);
    EXPECT_TRUE(scrolling.HasOwnMesh());
    for (glm::vec2& uv : own->EditUvs())
        uv *= 2.0f;
    // The box's third vertex has the coordinates (1, 1). Doubling gives (2, 2) in the copy only,
    // and the shared box keeps its values for the other filter.
    EXPECT_EQ(own->Uvs()[2], glm::vec2(2, 2));
    EXPECT_EQ(m_Box->Uvs()[2], glm::vec2(1, 1));
    EXPECT_EQ(still.SharedMesh(), m_Box);

    MeshFilter& empty = m_Scene.CreateGameObject("Empty").AddComponent<MeshFilter>();
    // A filter with no mesh gets an empty one of its own rather than null.
    ASSERT_NE(empty.Mesh(), nullptr);
    EXPECT_TRUE(empty.Mesh()->IsEmpty());
}

TEST_F(MaterialTest, WorldBoundsFollowTheRendererPose)
{
    MeshRenderer& renderer = AddRenderer("Crate", m_Enemy);
    Transform& transform = renderer.GetTransform();
    transform.SetPosition({4, 0, 0});
    transform.SetRotation(Math::Euler(0, 90, 0));
    transform.SetLocalScale({1, 2, 3});
    const Bounds bounds = renderer.WorldBounds();
    ExpectNear(bounds.Center, {4, 0, 0});
    // The unit box is scaled to 1 x 2 x 3 first and then turned a quarter about y, which swaps its
    // x and z sizes: 3 x 2 x 1.
    ExpectNear(bounds.Size(), {3, 2, 1});

    MeshRenderer& meshless = m_Scene.CreateGameObject("Meshless").AddComponent<MeshRenderer>();
    meshless.GetTransform().SetPosition({1, 2, 3});
    // Without a mesh the bounds shrink to a point at the object's position.
    EXPECT_EQ(meshless.WorldBounds(), (Bounds{{1, 2, 3}, {0, 0, 0}}));
}

} // namespace
} // namespace Lumo::Engine::Tests
