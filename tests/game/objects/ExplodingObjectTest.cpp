#include "game/objects/ExplodingObjectBase.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using OrvaneSDKSlim::ExplodingObjectBase;

// A crate with its intact model and, deeper down, its broken model of three pieces; the middle
// piece comes without a body.
class ExplodingObjectTest : public CharacterTestScene
{
protected:
    ExplodingObjectTest()
    {
        m_Root.SetActive(false);
        Engine::GameObject& holder = Spawn("Holder", glm::vec3(0.0f), &m_Root.GetTransform());
        m_Model = &Spawn("Model", glm::vec3(0.0f), &m_Root.GetTransform());
        m_Exploded = &Spawn("Exploded Model", glm::vec3(0.0f), &holder.GetTransform());
        const glm::vec3 positions[] = {{-0.5f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f}};
        for (std::size_t i = 0; i < 3; ++i)
        {
            Engine::GameObject& piece =
                Spawn(fmt::format("Piece {}", i), positions[i], &m_Exploded->GetTransform());
            piece.AddComponent<Engine::BoxCollider>().SetSize(glm::vec3(0.3f));
            if (i != 1)
                piece.AddComponent<Engine::Rigidbody>();
        }
        m_Object = &m_Root.AddComponent<ExplodingObjectBase>();
        m_Object->ExplosionForceRange = {6.0f, 6.0f};
        m_Object->ExplosionUpModifierRange = {0.0f, 0.0f};
        m_Object->ExplosionRadius = 3.0f;
    }

    Engine::GameObject& m_Root = Spawn("Crate");
    Engine::GameObject* m_Model = nullptr;
    Engine::GameObject* m_Exploded = nullptr;
    ExplodingObjectBase* m_Object = nullptr;
};

// The authoring step finds both models anywhere below and records every piece with a kinematic
// body (adding the missing one) and its resting position, in child order.
TEST_F(ExplodingObjectTest, SetRefsFindsTheModelsAndRecordsThePieces)
{
    m_Object->SetRefs();
    EXPECT_EQ(m_Object->Model.Get(), m_Model);
    EXPECT_EQ(m_Object->ExplodedModel.Get(), m_Exploded);
    ASSERT_EQ(m_Object->ExplodedModelPieces.size(), 3u);
    ASSERT_EQ(m_Object->ExplodedModelPiecesPos.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Engine::Rigidbody* const body = m_Object->ExplodedModelPieces[i].Get();
        ASSERT_NE(body, nullptr) << i;
        EXPECT_EQ(&body->GetTransform(), &m_Exploded->GetTransform().Child(i));
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(m_Object->ExplodedModelPiecesPos[i], m_Exploded->GetTransform().Child(i).LocalPosition());
    }
    // Again after a change: the lists are rebuilt, not appended to.
    m_Scene.DestroyImmediate(m_Exploded->GetTransform().Child(2).GetGameObject());
    m_Object->SetRefs();
    EXPECT_EQ(m_Object->ExplodedModelPieces.size(), 2u);
    EXPECT_EQ(m_Object->ExplodedModelPiecesPos.size(), 2u);
}

// Coming alive shows the intact model only and records the pieces when nothing was recorded.
TEST_F(ExplodingObjectTest, ComingAliveShowsTheIntactModelAndRecordsThePieces)
{
    m_Object->Model = m_Model;
    m_Object->ExplodedModel = m_Exploded;
    m_Root.SetActive(true);
    EXPECT_TRUE(m_Model->ActiveInHierarchy());
    EXPECT_FALSE(m_Exploded->ActiveSelf());
    EXPECT_EQ(m_Object->ExplodedModelPieces.size(), 3u);
}

// Exploding puts every piece back at its resting pose before throwing it, so a piece that wandered
// off flies from where it belongs; resetting (or switching the object off) shows the model again.
TEST_F(ExplodingObjectTest, ExplodeThrowsThePiecesFromTheirRestingPosesAndResetRestoresTheModel)
{
    m_Object->SetRefs();
    m_Object->Torque = 2.0f;
    m_Root.SetActive(true);
    Engine::Transform& wanderer = m_Exploded->GetTransform().Child(0);
    wanderer.SetLocalPosition({5.0f, 5.0f, 5.0f});
    wanderer.SetLocalEulerAngles({30.0f, 40.0f, 0.0f});

    m_Object->Explode(glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_FALSE(m_Model->ActiveSelf());
    EXPECT_TRUE(m_Exploded->ActiveInHierarchy());
    EXPECT_NEAR(glm::distance(wanderer.LocalPosition(), glm::vec3(-0.5f, 0.5f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(wanderer.LocalEulerAngles()), 0.0f, 1e-3f);
    for (const Engine::Ref<Engine::Rigidbody>& piece : m_Object->ExplodedModelPieces)
    {
        EXPECT_FALSE(piece->IsKinematic());
        EXPECT_GT(glm::length(piece->AngularVelocity()), 0.0f);
    }
    EXPECT_LT(m_Object->ExplodedModelPieces[0]->Velocity().x, 0.0f);
    EXPECT_GT(m_Object->ExplodedModelPieces[2]->Velocity().x, 0.0f);
    EXPECT_GT(m_Object->ExplodedModelPieces[1]->Velocity().y, 0.0f);

    m_Object->OnCoreLoop_Reset();
    EXPECT_TRUE(m_Model->ActiveSelf());
    EXPECT_FALSE(m_Exploded->ActiveSelf());

    m_Object->Explode(glm::vec3(0.0f));
    m_Root.SetActive(false);
    EXPECT_TRUE(m_Model->ActiveSelf());
    EXPECT_FALSE(m_Exploded->ActiveSelf());
}

TEST_F(ExplodingObjectTest, WithoutABrokenModelExplodeChangesNothing)
{
    m_Object->Model = m_Model;
    m_Root.SetActive(true);
    m_Object->Explode(glm::vec3(0.0f));
    EXPECT_TRUE(m_Model->ActiveSelf());
    EXPECT_TRUE(m_Object->ExplodedModelPieces.empty());
}

} // namespace
} // namespace Lumo::Game::Testing
