#include "PhysicsScene.h"
#include "engine/physics/ConvexMeshCollider.h"

#include <glm/geometric.hpp>

namespace Lumo::Engine::Testing
{
namespace
{

using ColliderTest = PhysicsScene;

TEST_F(ColliderTest, ColliderBelongsToTheNearestBodyAmongItsObjectAndParents)
{
    GameObject& root = Spawn("Root", glm::vec3(0.0f));
    Rigidbody& rootBody = AddBody(root, true);
    GameObject& arm = Spawn("Arm", glm::vec3(0.0f), &root.GetTransform());
    Rigidbody& armBody = AddBody(arm, true);
    GameObject& hand = Spawn("Hand", glm::vec3(0.0f), &arm.GetTransform());
    BoxCollider& handBox = AddBox(hand, glm::vec3(0.2f));
    BoxCollider& rootBox = AddBox(root, glm::vec3(1.0f));
    GameObject& chest = Spawn("Chest", glm::vec3(0.0f), &root.GetTransform());
    BoxCollider& chestBox = AddBox(chest, glm::vec3(0.5f));
    GameObject& lamp = Spawn("Lamp", glm::vec3(5.0f));
    BoxCollider& lampBox = AddBox(lamp, glm::vec3(0.5f));
    Frames(1);

    EXPECT_EQ(handBox.AttachedRigidbody(), &armBody);
    EXPECT_EQ(rootBox.AttachedRigidbody(), &rootBody);
    EXPECT_EQ(chestBox.AttachedRigidbody(), &rootBody);
    EXPECT_EQ(lampBox.AttachedRigidbody(), nullptr);

    // Without the arm's body the hand moves with the root.
    armBody.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(handBox.AttachedRigidbody(), &rootBody);

    // Re-parented under a static object, it is static; a body added later takes it in.
    hand.GetTransform().SetParent(&lamp.GetTransform());
    Frames(1);
    EXPECT_EQ(handBox.AttachedRigidbody(), nullptr);
    Rigidbody& lampBody = AddBody(lamp, true);
    Frames(1);
    EXPECT_EQ(handBox.AttachedRigidbody(), &lampBody);
    EXPECT_EQ(lampBox.AttachedRigidbody(), &lampBody);

    // A collider not yet placed by the world already answers the body it will join.
    GameObject& finger = Spawn("Finger", glm::vec3(0.0f), &hand.GetTransform());
    EXPECT_EQ(AddBox(finger, glm::vec3(0.1f)).AttachedRigidbody(), &lampBody);
}

TEST_F(ColliderTest, ChildCollidersShapeTheirBodyAndSetItsCentreOfMass)
{
    Ground();
    GameObject& crate = Spawn("Crate", {0.0f, 5.0f, 0.0f});
    Rigidbody& body = AddBody(crate, false);
    GameObject& big = Spawn("Big", {0.0f, 5.0f, 0.0f}, &crate.GetTransform());
    AddBox(big, glm::vec3(2.0f)); // volume 8, centre (0, 5, 0)
    GameObject& small = Spawn("Small", {3.0f, 5.0f, 0.0f}, &crate.GetTransform());
    AddBox(small, glm::vec3(1.0f)); // volume 1, centre (3, 5, 0)
    Frames(1);
    EXPECT_NEAR(body.WorldCenterOfMass().x, 3.0f / 9.0f, 1e-4f);

    // The offset parts land together: the big box's bottom on the ground.
    crate.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
    Frames(200);
    EXPECT_NEAR(big.GetTransform().Position().y, 1.0f, 0.03f);
    EXPECT_NEAR(small.GetTransform().Position().y, 1.0f, 0.03f);
    EXPECT_NEAR(small.GetTransform().Position().x - big.GetTransform().Position().x, 3.0f, 1e-3f);
}

TEST_F(ColliderTest, CentreOffsetAndScaleShapeTheCollider)
{
    Ground();
    GameObject& pillar = Spawn("Pillar", {0.0f, 3.0f, 0.0f});
    pillar.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
    BoxCollider& box = AddBox(pillar, glm::vec3(1.0f));
    box.SetCenter({0.0f, 0.5f, 0.0f});
    AddBody(pillar);
    Frames(150);
    // Scaled to 2 high with its centre 1 above the object's origin: the origin ends on the ground.
    EXPECT_NEAR(pillar.GetTransform().Position().y, 0.0f, 0.03f);

    // Shrinking the object shrinks the collider: its top comes down to 1.
    pillar.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Frames(100);
    EXPECT_NEAR(pillar.GetTransform().Position().y, 0.0f, 0.03f);
    auto hit = m_World.Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->Point.y, 1.0f, 0.03f);
}

struct ClosestPointCase
{
    const char* Name;
    ColliderShape Shape;
    glm::vec3 Query;
    glm::vec3 Expected;
};

class ClosestPointTest : public PhysicsScene, public ::testing::WithParamInterface<ClosestPointCase>
{
};

// Every shape sits on an object at (1, 2, 3) turned 90 degrees about y (its x axis points along
// world -z) and scaled 2 along its own x, with the collider's centre offset (0, 1, 0).
TEST_P(ClosestPointTest, AnswersTheNearestPointOfTheShapeInWorldSpace)
{
    const ClosestPointCase& c = GetParam();
    GameObject& object = Spawn("Shape", {1.0f, 2.0f, 3.0f});
    object.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    object.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    Collider* collider = nullptr;
    switch (c.Shape)
    {
    case ColliderShape::Box:
        collider = &AddBox(object, glm::vec3(1.0f)); // 2 x 1 x 1 in the world
        break;
    case ColliderShape::Sphere:
        collider = &AddSphere(object, 0.5f); // radius 1 under the largest scale
        break;
    case ColliderShape::Capsule:
    {
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.25f);
        capsule.SetHeight(1.0f);
        capsule.SetDirection(CapsuleDirection::X); // 2 long, radius 0.25
        collider = &capsule;
        break;
    }
    case ColliderShape::ConvexHull:
    {
        auto& hull = object.AddComponent<ConvexMeshCollider>();
        hull.SetPoints(std::vector<glm::vec3>{{-0.5f, -0.5f, -0.5f},
                                              {0.5f, -0.5f, -0.5f},
                                              {-0.5f, 0.5f, -0.5f},
                                              {0.5f, 0.5f, -0.5f},
                                              {-0.5f, -0.5f, 0.5f},
                                              {0.5f, -0.5f, 0.5f},
                                              {-0.5f, 0.5f, 0.5f},
                                              {0.5f, 0.5f, 0.5f}});
        collider = &hull;
        break;
    }
    }
    collider->SetCenter({0.0f, 1.0f, 0.0f});
    const glm::vec3 nearest = collider->ClosestPoint(c.Query);
    EXPECT_NEAR(nearest.x, c.Expected.x, 1e-3f);
    EXPECT_NEAR(nearest.y, c.Expected.y, 1e-3f);
    EXPECT_NEAR(nearest.z, c.Expected.z, 1e-3f);
}

// The shape's centre is at (1, 3, 3); its long axis runs along world z.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPointTest,
    ::testing::Values(
        ClosestPointCase{"BoxInside", ColliderShape::Box, {1.2f, 3.1f, 3.5f}, {1.2f, 3.1f, 3.5f}},
        ClosestPointCase{"BoxAlongLongAxis", ColliderShape::Box, {1.0f, 3.0f, 10.0f}, {1.0f, 3.0f, 4.0f}},
        ClosestPointCase{"BoxCorner", ColliderShape::Box, {5.0f, 9.0f, -9.0f}, {1.5f, 3.5f, 2.0f}},
        ClosestPointCase{"SphereAbove", ColliderShape::Sphere, {1.0f, 7.0f, 3.0f}, {1.0f, 4.0f, 3.0f}},
        ClosestPointCase{"SphereInside", ColliderShape::Sphere, {1.5f, 3.0f, 3.0f}, {1.5f, 3.0f, 3.0f}},
        ClosestPointCase{"CapsuleEnd", ColliderShape::Capsule, {1.0f, 3.0f, 9.0f}, {1.0f, 3.0f, 4.0f}},
        ClosestPointCase{"CapsuleSide", ColliderShape::Capsule, {4.0f, 3.0f, 3.5f}, {1.25f, 3.0f, 3.5f}},
        ClosestPointCase{"HullFace", ColliderShape::ConvexHull, {1.0f, 8.0f, 3.0f}, {1.0f, 3.5f, 3.0f}},
        ClosestPointCase{"HullInside", ColliderShape::ConvexHull, {1.1f, 3.1f, 3.9f}, {1.1f, 3.1f, 3.9f}}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

TEST_F(ColliderTest, ConvexMeshBodyRestsOnItsHullAroundItsOwnCentreOfMass)
{
    Ground();
    // A tetrahedron standing on a triangle at y = -0.5, its volume's centre at y = -0.25, baked in
    // a space whose origin lies 3 to its left (as pieces baked in a character's space are).
    const std::vector<glm::vec3> tetrahedron{
        {2.5f, -0.5f, -0.5f}, {3.5f, -0.5f, -0.5f}, {3.0f, -0.5f, 0.5f}, {3.0f, 0.5f, 0.0f}};
    GameObject& piece = Spawn("Piece", {0.0f, 2.0f, 0.0f});
    piece.AddComponent<ConvexMeshCollider>().SetPoints(tetrahedron);
    Rigidbody& body = AddBody(piece);
    Frames(1);
    const glm::vec3 centre = body.WorldCenterOfMass() - piece.GetTransform().Position();
    EXPECT_NEAR(centre.x, 3.0f, 1e-3f);
    EXPECT_NEAR(centre.y, -0.25f, 1e-3f);
    EXPECT_NEAR(centre.z, -0.125f, 1e-3f);

    Frames(150);
    // Upright on its base, give or take the hull's thin margin.
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_GT(std::abs(piece.GetTransform().Rotation().w), 0.999f);
}

TEST_F(ColliderTest, ChangingTheShapeOrTriggerFlagAtRunTimeRebuildsIt)
{
    Ground();
    GameObject& ball = Spawn("Ball", {0.0f, 1.0f, 0.0f});
    SphereCollider& sphere = AddSphere(ball, 1.0f);
    AddBody(ball);
    Frames(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.03f);

    sphere.SetRadius(0.5f);
    Frames(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);

    // A trigger pushes nothing: the ball falls through the ground.
    sphere.SetIsTrigger(true);
    Frames(50);
    EXPECT_LT(ball.GetTransform().Position().y, -2.0f);
}

} // namespace
} // namespace Lumo::Engine::Testing
