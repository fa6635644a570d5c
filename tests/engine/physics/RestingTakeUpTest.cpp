#include "PhysicsScene.h"

namespace Lumo::Engine::Testing
{
namespace
{

// Bodies at rest and static colliders are taken up only when their transforms change; these are
// the changes that reach them from elsewhere: a parent moved, a layer changed, a static moved away,
// a receiver added to an object already resting on something.
class RestingTakeUpTest : public PhysicsScene
{
protected:
    RestingTakeUpTest()
        : m_Holder(Spawn("Holder", glm::vec3(0.0f))),
          m_Crate(Spawn("Crate", {0.0f, 0.5f, 0.0f}, &m_Holder.GetTransform())),
          m_CrateBox(AddBox(m_Crate, glm::vec3(1.0f))), m_CrateBody(AddBody(m_Crate))
    {
        Ground();
        Frames(150);
    }

    // The collider a ray straight down at x hits first, or null.
    const Collider* HitDownAt(float i_X, LayerMask i_Mask = Layers::All)
    {
        const auto hit = m_World.Raycast({i_X, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, i_Mask);
        return hit ? hit->Collider : nullptr;
    }

    GameObject& m_Holder;
    GameObject& m_Crate;
    BoxCollider& m_CrateBox;
    Rigidbody& m_CrateBody;
};

TEST_F(RestingTakeUpTest, ABodyAtRestFollowsItsMovedParent)
{
    ASSERT_TRUE(m_CrateBody.IsSleeping());
    ASSERT_EQ(HitDownAt(0.0f), &m_CrateBox);
    m_Holder.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(HitDownAt(6.0f), &m_CrateBox);
    EXPECT_NE(HitDownAt(0.0f), &m_CrateBox);
}

TEST_F(RestingTakeUpTest, StaticCollidersFollowMovesLayersAndParentsAfterRestingUntouched)
{
    GameObject& post = Spawn("Post", {-4.0f, 1.0f, 0.0f});
    BoxCollider& postBox = AddBox(post, glm::vec3(1.0f));
    Frames(5);
    ASSERT_EQ(HitDownAt(-4.0f), &postBox);

    post.SetLayer(5);
    Frames(1);
    EXPECT_NE(HitDownAt(-4.0f, ~Layers::Bit(5)), &postBox);
    EXPECT_EQ(HitDownAt(-4.0f, Layers::Bit(5)), &postBox);

    GameObject& stand = Spawn("Stand", glm::vec3(0.0f));
    Frames(5);
    post.GetTransform().SetParent(&stand.GetTransform());
    Frames(5);
    stand.GetTransform().SetPosition({-8.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(HitDownAt(-12.0f), &postBox);
}

TEST_F(RestingTakeUpTest, ATriggerMovedAwayFromRestingBodiesHearsThemLeave)
{
    GameObject& zone = Spawn("Zone", {0.0f, 0.5f, 0.0f});
    AddBox(zone, glm::vec3(3.0f), true);
    auto& notices = zone.AddComponent<NoticeCounter>();
    Frames(5);
    ASSERT_TRUE(m_CrateBody.IsSleeping());
    ASSERT_EQ(notices.Enters, 1);
    zone.GetTransform().SetPosition({10.0f, 0.5f, 0.0f});
    Frames(2);
    EXPECT_EQ(notices.Exits, 1);
    EXPECT_TRUE(m_CrateBody.IsSleeping()) << "a static moved away wakes nothing";
}

TEST_F(RestingTakeUpTest, AReceiverAddedToARestingBodyHearsItsContact)
{
    ASSERT_TRUE(m_CrateBody.IsSleeping());
    auto& notices = m_Crate.AddComponent<NoticeCounter>();
    Frames(1);
    EXPECT_EQ(notices.Collisions, 1);
}

} // namespace
} // namespace Lumo::Engine::Testing
