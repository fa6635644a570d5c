#include "PhysicsScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Engine::Testing
{
namespace
{

// A static trigger box at the origin and a visitor: a kinematic body whose sphere collider sits on
// a child object. Each collider's object counts its notices.
class TriggerTest : public PhysicsScene
{
protected:
    TriggerTest()
        : m_Volume(Spawn("Volume", glm::vec3(0.0f))), m_VolumeBox(AddBox(m_Volume, glm::vec3(2.0f), true)),
          m_VolumeNotices(m_Volume.AddComponent<NoticeCounter>()),
          m_Visitor(Spawn("Visitor", {-5.0f, 0.0f, 0.0f})), m_VisitorBody(AddBody(m_Visitor, true)),
          m_VisitorShape(Spawn("VisitorShape", {-5.0f, 0.0f, 0.0f}, &m_Visitor.GetTransform())),
          m_VisitorSphere(AddSphere(m_VisitorShape, 0.25f)),
          m_VisitorNotices(m_VisitorShape.AddComponent<NoticeCounter>())
    {
    }

    void MoveVisitor(glm::vec3 i_Position) { m_Visitor.GetTransform().SetPosition(i_Position); }

    GameObject& m_Volume;
    BoxCollider& m_VolumeBox;
    NoticeCounter& m_VolumeNotices;
    GameObject& m_Visitor;
    Rigidbody& m_VisitorBody;
    GameObject& m_VisitorShape;
    SphereCollider& m_VisitorSphere;
    NoticeCounter& m_VisitorNotices;
};

TEST_F(TriggerTest, EnterStayAndExitReachBothSidesOncePerStep)
{
    Frames(1);
    EXPECT_EQ(m_VolumeNotices.Enters + m_VolumeNotices.Stays + m_VolumeNotices.Exits, 0);

    MoveVisitor(glm::vec3(0.0f));
    Frames(1);
    for (const NoticeCounter* side : {&m_VolumeNotices, &m_VisitorNotices})
    {
        EXPECT_EQ(side->Enters, 1);
        EXPECT_EQ(side->Stays, 0);
    }

    Frames(3);
    EXPECT_EQ(m_VolumeNotices.Stays, 3);
    EXPECT_EQ(m_VisitorNotices.Stays, 3);

    // Four physics steps in one frame give four stays.
    Time::SetFixedDeltaTime(k_Step / 4.0f);
    Frames(1);
    EXPECT_EQ(m_VolumeNotices.Stays, 7);

    MoveVisitor({5.0f, 0.0f, 0.0f});
    Frames(3);
    for (const NoticeCounter* side : {&m_VolumeNotices, &m_VisitorNotices})
    {
        EXPECT_EQ(side->Enters, 1);
        EXPECT_EQ(side->Exits, 1);
        EXPECT_EQ(side->Stays, 7);
    }
    EXPECT_EQ(m_VolumeNotices.ExitedBodies, std::vector<std::string>{"Visitor"});
}

TEST_F(TriggerTest, TouchingWithoutOverlapIsNoEnter)
{
    // The sphere's surface 0.01 short of the box's face.
    MoveVisitor({-1.26f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(m_VolumeNotices.Enters, 0);
    MoveVisitor({-1.2f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(m_VolumeNotices.Enters, 1);
}

enum class Leave
{
    DeactivateVisitor,
    DestroyVisitor,
    DestroyVisitorNow,
    DisableVisitorCollider,
    DestroyVisitorCollider,
    DeactivateVolume,
    DestroyVolume,
    DisableVolumeCollider
};

struct LeaveCase
{
    const char* Name;
    Leave How;
    int VolumeExits;  // -1: the volume's receiver is destroyed with it
    int VisitorExits; // -1: the visitor's receiver is destroyed with it
};

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// Whichever side goes away while inside, the other side hears one exit, and so does a receiver
// that stays active; nothing more follows.
TEST_P(TriggerLeaveTest, GoingAwayInsideTheVolumeIsAnExit)
{
    const LeaveCase& c = GetParam();
    MoveVisitor(glm::vec3(0.0f));
    Frames(2);
    ASSERT_EQ(m_VolumeNotices.Enters, 1);

    switch (c.How)
    {
    case Leave::DeactivateVisitor:
        m_Visitor.SetActive(false);
        break;
    case Leave::DestroyVisitor:
        m_Scene.Destroy(m_Visitor);
        break;
    case Leave::DestroyVisitorNow:
        m_Scene.DestroyImmediate(m_Visitor);
        break;
    case Leave::DisableVisitorCollider:
        m_VisitorSphere.SetEnabled(false);
        break;
    case Leave::DestroyVisitorCollider:
        m_Scene.Destroy(m_VisitorSphere);
        break;
    case Leave::DeactivateVolume:
        m_Volume.SetActive(false);
        break;
    case Leave::DestroyVolume:
        m_Scene.Destroy(m_Volume);
        break;
    case Leave::DisableVolumeCollider:
        m_VolumeBox.SetEnabled(false);
        break;
    }
    Frames(3);
    if (c.VolumeExits >= 0)
    {
        EXPECT_EQ(m_VolumeNotices.Exits, c.VolumeExits);
        EXPECT_EQ(m_VolumeNotices.Enters, 1);
    }
    if (c.VisitorExits >= 0)
    {
        EXPECT_EQ(m_VisitorNotices.Exits, c.VisitorExits);
        EXPECT_EQ(m_VisitorNotices.Enters, 1);
    }
    // Even when the visitor's body went first, the exit still names it.
    if (c.VolumeExits == 1)
    {
        EXPECT_EQ(m_VolumeNotices.ExitedBodies, std::vector<std::string>{"Visitor"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(LeaveCase{"DeactivateVisitor", Leave::DeactivateVisitor, 1, 0},
                      LeaveCase{"DestroyVisitor", Leave::DestroyVisitor, 1, -1},
                      LeaveCase{"DestroyVisitorNow", Leave::DestroyVisitorNow, 1, -1},
                      LeaveCase{"DisableVisitorCollider", Leave::DisableVisitorCollider, 1, 1},
                      LeaveCase{"DestroyVisitorCollider", Leave::DestroyVisitorCollider, 1, 1},
                      LeaveCase{"DeactivateVolume", Leave::DeactivateVolume, 0, 1},
                      LeaveCase{"DestroyVolume", Leave::DestroyVolume, -1, 1},
                      LeaveCase{"DisableVolumeCollider", Leave::DisableVolumeCollider, 1, 1}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

TEST_F(TriggerTest, ExitOnDeactivationIsImmediateAndReactivationEntersAgain)
{
    MoveVisitor(glm::vec3(0.0f));
    Frames(1);
    m_Visitor.SetActive(false);
    EXPECT_EQ(m_VolumeNotices.Exits, 1);
    Frames(2);
    m_Visitor.SetActive(true);
    Frames(1);
    EXPECT_EQ(m_VolumeNotices.Enters, 2);
    EXPECT_EQ(m_VisitorNotices.Enters, 2);
    EXPECT_EQ(m_VolumeNotices.Exits, 1);
}

TEST_F(TriggerTest, StaticCollidersInsideAStaticTriggerGiveNoNotices)
{
    GameObject& post = Spawn("Post", glm::vec3(0.0f));
    AddBox(post, glm::vec3(0.5f));
    auto& postNotices = post.AddComponent<NoticeCounter>();
    Frames(3);
    EXPECT_EQ(m_VolumeNotices.Enters, 0);
    EXPECT_EQ(postNotices.Enters, 0);

    // With a body on it (kinematic counts) the same post is noticed.
    AddBody(post, true);
    Frames(1);
    EXPECT_EQ(m_VolumeNotices.Enters, 1);
    EXPECT_EQ(postNotices.Enters, 1);
}

TEST_F(TriggerTest, MovingTriggerOnAKinematicBodyNoticesStaticColliders)
{
    // A bullet: a kinematic body with a trigger, flying through a static wall.
    GameObject& wall = Spawn("Wall", {3.0f, 0.0f, 0.0f});
    AddBox(wall, {0.5f, 3.0f, 3.0f});
    auto& wallNotices = wall.AddComponent<NoticeCounter>();
    GameObject& bullet = Spawn("Bullet", {0.0f, 5.0f, 0.0f});
    AddSphere(bullet, 0.1f, true);
    Rigidbody& bulletBody = AddBody(bullet, true);
    for (int frame = 0; frame < 30; ++frame)
    {
        bulletBody.MovePosition({0.2f * static_cast<float>(frame), 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(wallNotices.Enters, 1);
    EXPECT_EQ(wallNotices.Exits, 1);
}

TEST_F(TriggerTest, SleepingBodyInsideKeepsStaying)
{
    Ground();
    GameObject& crate = Spawn("Crate", {4.0f, 0.5f, 0.0f});
    AddBox(crate, glm::vec3(1.0f));
    Rigidbody& crateBody = AddBody(crate);
    GameObject& zone = Spawn("Zone", {4.0f, 1.0f, 0.0f});
    AddBox(zone, glm::vec3(4.0f), true);
    auto& zoneNotices = zone.AddComponent<NoticeCounter>();
    Frames(250);
    EXPECT_TRUE(crateBody.IsSleeping());
    EXPECT_EQ(zoneNotices.Enters, 1);
    EXPECT_EQ(zoneNotices.Exits, 0);
    EXPECT_EQ(zoneNotices.Stays, 249);
}

TEST_F(TriggerTest, EachColliderOfABodyEntersOnItsOwn)
{
    // An enemy with two colliders on child objects of one body walks into a kick volume.
    GameObject& enemy = Spawn("Enemy", {0.0f, 0.0f, -5.0f});
    AddBody(enemy, true);
    GameObject& torso = Spawn("Torso", {0.0f, 0.0f, -5.0f}, &enemy.GetTransform());
    AddBox(torso, glm::vec3(0.4f));
    GameObject& head = Spawn("Head", {0.0f, 0.6f, -5.0f}, &enemy.GetTransform());
    AddSphere(head, 0.2f);
    Frames(1);
    enemy.GetTransform().SetPosition(glm::vec3(0.0f));
    Frames(2);
    EXPECT_EQ(m_VolumeNotices.Enters, 2);
    enemy.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(m_VolumeNotices.Exits, 2);
    EXPECT_EQ(m_VolumeNotices.ExitedBodies, (std::vector<std::string>{"Enemy", "Enemy"}));
}

// Deactivates or destroys what it touches, as bullets and pickups do in their handlers.
class Consumer : public Component, public PhysicsReceiver
{
public:
    bool DestroyNow = false;
    int Enters = 0;
    int Exits = 0;

    void OnTriggerEnter(Collider& i_Other) override
    {
        ++Enters;
        GameObject& root = i_Other.GetTransform().Root().GetGameObject();
        if (DestroyNow)
            root.GetScene().DestroyImmediate(root);
        else
            root.SetActive(false);
    }
    void OnTriggerExit(Collider&) override { ++Exits; }
};

TEST_F(TriggerTest, HandlersMayDeactivateOrDestroyWhatTheyTouch)
{
    for (const bool destroyNow : {false, true})
    {
        GameObject& pad = Spawn("Pad", {10.0f, 0.0f, 0.0f});
        AddBox(pad, glm::vec3(2.0f), true);
        auto& consumer = pad.AddComponent<Consumer>();
        consumer.DestroyNow = destroyNow;
        // Two visitors arrive in the same step; the handler of the first may remove the second.
        for (const float z : {-0.3f, 0.3f})
        {
            GameObject& coin = Spawn("Coin", {10.0f, 0.0f, z});
            AddSphere(coin, 0.2f);
            AddBody(coin, true);
            coin.AddComponent<NoticeCounter>();
        }
        Frames(3);
        EXPECT_EQ(consumer.Enters, 2) << destroyNow;
        EXPECT_EQ(consumer.Exits, 2) << destroyNow;
        m_Scene.DestroyImmediate(pad);
    }
}

TEST_F(TriggerTest, SolidContactsAnnounceACollisionToBothSides)
{
    GameObject& ground = Ground();
    auto& groundNotices = ground.AddComponent<NoticeCounter>();
    GameObject& ball = Spawn("Ball", {10.0f, 2.0f, 0.0f}); // clear of the volume
    SphereCollider& ballSphere = AddSphere(ball, 0.5f);
    Rigidbody& ballBody = AddBody(ball);
    auto& ballNotices = ball.AddComponent<NoticeCounter>();
    Frames(100);

    EXPECT_EQ(groundNotices.Collisions, 1);
    EXPECT_EQ(ballNotices.Collisions, 1);
    EXPECT_EQ(groundNotices.LastCollision.Collider, &ballSphere);
    EXPECT_EQ(groundNotices.LastCollision.Rigidbody, &ballBody);
    EXPECT_EQ(ballNotices.LastCollision.Rigidbody, nullptr);
    EXPECT_EQ(ballNotices.LastCollision.ThisCollider, &ballSphere);
    EXPECT_NEAR(ballNotices.LastCollision.Normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundNotices.LastCollision.Normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(ballNotices.LastCollision.Point.y, 0.0f, 0.05f);
    // Triggers and contacts are kept apart.
    EXPECT_EQ(ballNotices.Enters, 0);
}

// Two visitors inside the same static trigger leave one after the other; each leaving gives its
// own exit, also for the one that sat exactly on the trigger's centre.
TEST_F(TriggerTest, EachOfTwoVisitorsInsideExitsOnItsOwn)
{
    GameObject& second = Spawn("Second", {0.5f, 0.0f, 0.0f});
    AddBody(second, true);
    AddSphere(second, 0.25f);
    MoveVisitor(glm::vec3(0.0f));
    Frames(2);
    EXPECT_EQ(m_VolumeNotices.Enters, 2);

    MoveVisitor({5.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(m_VolumeNotices.ExitedBodies, std::vector<std::string>{"Visitor"});
    EXPECT_EQ(m_VisitorNotices.Exits, 1);

    second.GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(m_VolumeNotices.ExitedBodies, (std::vector<std::string>{"Visitor", "Second"}));
    EXPECT_EQ(m_VolumeNotices.Enters, 2);
}

} // namespace
} // namespace Lumo::Engine::Testing
