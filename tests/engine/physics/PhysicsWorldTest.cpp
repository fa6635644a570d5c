#include "PhysicsScene.h"
#include "engine/assets/JsonFields.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSettings.h"

#include <gmock/gmock.h>
#include <memory>

namespace Lumo::Engine::Testing
{
namespace
{

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(PhysicsWorldLifetimeTest, WorldTakesInComponentsEnabledBeforeItAndLetsGoOfThemWhenItGoes)
{
    Engine engine;
    Scene& scene = engine.GetScene();
    GameObject& ball = scene.CreateGameObject("Ball");
    ball.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    ball.AddComponent<SphereCollider>();
    Rigidbody& body = ball.AddComponent<Rigidbody>();

    // The collider and the body are enabled before a world exists, so the constructor has to pick
    // them up from the scene; otherwise the ball would hang at 10.
    auto world = std::make_unique<PhysicsWorld>(engine);
    EXPECT_EQ(PhysicsWorld::Of(scene), world.get());
    engine.RunFrames(10);
    const float fallen = ball.GetTransform().Position().y;
    EXPECT_LT(fallen, 10.0f);

    world.reset();
    EXPECT_EQ(PhysicsWorld::Of(scene), nullptr);
    engine.RunFrames(10);
    // Frames still run, but no world moves the ball, so the height must match exactly.
    EXPECT_EQ(ball.GetTransform().Position().y, fallen);
    body.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse); // nothing to push: no effect, no harm
    ball.SetActive(false);
    ball.SetActive(true);

    PhysicsWorld again(engine);
    engine.RunFrames(10);
    EXPECT_LT(ball.GetTransform().Position().y, fallen);
}

// The scene's bodies, colliders and joints leave the world as the engine tears the scene down:
// afterwards the world answers queries and steps without touching them, and goes quietly.
TEST(PhysicsWorldLifetimeTest, EngineMayGoBeforeItsWorld)
{
    auto engine = std::make_unique<Engine>();
    auto world = std::make_unique<PhysicsWorld>(*engine);
    for (int i = 0; i < 3; ++i)
    {
        GameObject& piece = engine->GetScene().CreateGameObject("Piece");
        piece.AddComponent<BoxCollider>().SetIsTrigger(i == 0);
        piece.AddComponent<Rigidbody>();
        piece.AddComponent<HingeJoint>();
        piece.AddComponent<NoticeCounter>();
    }
    engine->RunFrames(5);
    ASSERT_THAT(world->OverlapSphere(glm::vec3(0.0f), 5.0f), SizeIs(3));

    engine.reset();
    EXPECT_THAT(world->OverlapSphere(glm::vec3(0.0f), 5.0f), IsEmpty());
    EXPECT_FALSE(world->Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}).has_value());
    world->Step(0.02f);
    world.reset();
}

using PhysicsWorldTest = PhysicsScene;

TEST_F(PhysicsWorldTest, GravityChangesReachSleepingBodies)
{
    Ground();
    GameObject& crate = Spawn("Crate", {0.0f, 0.5f, 0.0f});
    AddBox(crate, glm::vec3(1.0f));
    Rigidbody& body = AddBody(crate);
    Frames(200);
    // Unless the crate sleeps first, its rise below would prove nothing about waking.
    ASSERT_TRUE(body.IsSleeping());

    m_World.SetGravity({0.0f, 9.81f, 0.0f});
    EXPECT_EQ(m_World.Gravity(), glm::vec3(0.0f, 9.81f, 0.0f));
    // 50 steps of 0.02 s make one second: 0.5 + 9.81 / 2 is about 5.4, clear of the bound of 4.
    Frames(50);
    EXPECT_GT(crate.GetTransform().Position().y, 4.0f);
}

TEST_F(PhysicsWorldTest, FieldsReadFromFilesTakeEffectOnLiveComponents)
{
    RegisterPhysicsComponents();
    GameObject& wall = Spawn("Wall", {0.0f, 0.0f, 5.0f});
    BoxCollider& box = AddBox(wall, glm::vec3(1.0f));
    Frames(1);
    ASSERT_THAT(JsonFields::ReadComponent(box, R"({"Size": [1, 1, 4], "Center": [0, 0, -1]})"), IsEmpty());
    auto hit = m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(hit.has_value());
    // The centre moves to z = 5 - 1 = 4 and half the new depth is 2, so the near face is at z = 2.
    EXPECT_NEAR(hit->Distance, 2.0f, 1e-3f);

    Rigidbody& body = AddBody(wall);
    ASSERT_THAT(JsonFields::ReadComponent(body, R"({"IsKinematic": true, "Mass": 3})"), IsEmpty());
    EXPECT_TRUE(body.IsKinematic());
    Frames(5);
    EXPECT_EQ(wall.GetTransform().Position().z, 5.0f);
    EXPECT_THAT(JsonFields::WriteComponent(body), HasSubstr("\"Mass\": 3"));
}

TEST_F(PhysicsWorldTest, BadFieldValuesAreReportedWithTheirPlace)
{
    RegisterPhysicsComponents();
    GameObject& door = Spawn("Door", glm::vec3(0.0f));
    AddBody(door);
    HingeJoint& hinge = door.AddComponent<HingeJoint>();
    const auto problems =
        JsonFields::ReadComponent(hinge, R"({"MinAngle": 40, "MaxAngle": 10})", "door.json");
    // Each angle is readable by itself; it is their order that fails, which gives one problem for
    // the pair.
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems.front().ToString(), HasSubstr("door.json"));
    EXPECT_THAT(problems.front().Message, HasSubstr("MinAngle <= MaxAngle"));
    EXPECT_EQ(hinge.MinAngle(), -90.0f); // left as it was

    PhysicsSettings settings;
    // Layer 32 is refused, and the pair is dropped whole instead of leaving a half-read entry in
    // the list.
    const auto settingProblems =
        JsonFields::ReadRecord(settings, R"({"IgnoredLayerPairs": [{"A": 3, "B": 32}]})", "physics.json");
    ASSERT_THAT(settingProblems, SizeIs(1));
    EXPECT_THAT(settingProblems.front().ToString(), HasSubstr("IgnoredLayerPairs"));
    EXPECT_THAT(settings.IgnoredLayerPairs, IsEmpty());
}

} // namespace
} // namespace Lumo::Engine::Testing
