/*
 * Checks how a Rigidbody and its object's transform drive each other. Dynamic bodies write their
 * simulated pose to the object, while kinematic ones follow the transform or MovePosition and
 * MoveRotation and derive their velocity from the move. Further tests cover forces, explosions,
 * sleep, reparenting and settings changed between frames. Expected numbers rest on one physics
 * step per frame of k_Step, 0.02 s, except where a test changes the step length. StepMover
 * supplies moves made from inside the physics step.
 */
#include "PhysicsScene.h"
#include "engine/math/Rotation.h"

#include <glm/geometric.hpp>

namespace Lumo::Engine::Testing
{
namespace
{

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, FallingBodyLandsOnStaticBoxAndItsObjectFollows)
{
    Ground();
    GameObject& ball = Spawn("Ball", {0.0f, 3.0f, 0.0f});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball);

    // Ten steps are 0.2 s, giving a speed of about -1.96 and a drop of about 0.2, so the ball is
    // still in the air.
    Frames(10);
    EXPECT_LT(ball.GetTransform().Position().y, 3.0f);
    EXPECT_LT(body.Velocity().y, -1.0f);

    Frames(150);
    // The ground's top is at y = 0, so a resting ball has its centre one radius above it.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, SettingTheTransformOfADynamicBodyTeleportsItAndKeepsItsVelocity)
{
    GameObject& ball = Spawn("Ball", {0.0f, 10.0f, 0.0f});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball);
    Frames(5);
    const glm::vec3 velocity = body.Velocity();
    // The ball needs a clear speed before the teleport, or keeping it could not be told from
    // resetting it to zero.
    ASSERT_LT(velocity.y, -0.5f);

    ball.GetTransform().SetPosition({4.0f, 20.0f, 0.0f});
    Frames(1);
    const glm::vec3 position = ball.GetTransform().Position();
    EXPECT_NEAR(position.x, 4.0f, 1e-4f);
    // One step of falling from the new place at the kept speed.
    EXPECT_NEAR(position.y, 20.0f + (velocity.y - 9.81f * k_Step) * k_Step, 1e-3f);
    // The fall goes on from the kept speed; a reset would leave just one step's gain, about -0.2.
    EXPECT_LT(body.Velocity().y, velocity.y);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsObjectAndReportsTheVelocityOfTheMove)
{
    GameObject& mover = Spawn("Mover", {0.0f, 0.0f, 0.0f});
    AddBox(mover, glm::vec3(1.0f));
    Rigidbody& body = AddBody(mover, true);
    // One frame lets the body take its starting pose, so that the moves below are measured from
    // it.
    Frames(1);

    // Moved by hand, as a tween does every frame.
    for (int frame = 1; frame <= 10; ++frame)
    {
        mover.GetTransform().SetPosition({0.1f * static_cast<float>(frame), 0.0f, 0.0f});
        Frames(1);
    }
    // A move of 0.1 in a step of 0.02 s is a speed of 5, although no velocity was ever set.
    EXPECT_NEAR(body.Velocity().x, 0.1f / k_Step, 1e-2f);
    EXPECT_NEAR(mover.GetTransform().Position().x, 1.0f, 1e-6f);
    auto hit = m_World.Raycast({1.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    // The hit at x = 1 shows that the collider went along with the object and did not stay at the
    // origin.
    EXPECT_EQ(hit->Rigidbody, &body);
    EXPECT_NEAR(hit->Point.y, 0.5f, 1e-3f);
}

// Moves its body like a bullet: position + direction * speed * step length, in every physics step.
class StepMover : public Component
{
public:
    // Not owned, and used without a null check: set it before the first FixedUpdate.
    Rigidbody* Body = nullptr;
    glm::vec3 Velocity{0.0f};
    // Counts FixedUpdate calls, so that a test can tell a wrong step count from a wrong move per
    // step.
    int Steps = 0;

protected:
    void FixedUpdate() override
    {
        // Starts from the body's own position, so each step adds to the last one. DeltaTime must
        // give the physics step length here, or the distances below would not hold when the step
        // changes.
        Body->MovePosition(Body->Position() + Velocity * Time::DeltaTime());
        ++Steps;
    }
};

TEST_F(RigidbodyTest, KinematicMovesFollowTheStepLengthWhenItChanges)
{
    GameObject& bullet = Spawn("Bullet", {0.0f, 0.0f, 0.0f});
    AddSphere(bullet, 0.1f, true);
    Rigidbody& body = AddBody(bullet, true);
    auto& mover = bullet.AddComponent<StepMover>();
    mover.Body = &body;
    mover.Velocity = {15.0f, 0.0f, 0.0f};
    Frames(1); // physics-step calls begin once the mover has started, after this frame's step
    ASSERT_EQ(mover.Steps, 0);

    Frames(25); // 0.5 s at the default step
    EXPECT_EQ(mover.Steps, 25);
    // 25 steps of 0.02 s at speed 15 give 7.5.
    EXPECT_NEAR(bullet.GetTransform().Position().x, 7.5f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 15.0f, 1e-2f);

    // Slow motion: a quarter of the time scale and of the step, so still one step per frame.
    Time::SetTimeScale(0.25f);
    // A frame now carries 0.02 * 0.25 = 0.005 s of game time, exactly one step of the new length.
    Time::SetFixedDeltaTime(0.005f);
    Frames(40); // 0.8 real seconds, 0.2 game seconds
    // 25 earlier steps plus 40. Each moves 15 * 0.005 = 0.075, which adds 3 in total, and the
    // reported speed stays 15.
    EXPECT_EQ(mover.Steps, 65);
    EXPECT_NEAR(bullet.GetTransform().Position().x, 7.5f + 3.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 15.0f, 1e-2f);

    // A short step at full speed: four steps per frame.
    Time::SetTimeScale(1.0f);
    // Each frame holds 0.02 / 0.005 = 4 steps, so five frames add 20 steps and 0.1 s, or 1.5
    // units.
    Frames(5);
    EXPECT_EQ(mover.Steps, 85);
    EXPECT_NEAR(bullet.GetTransform().Position().x, 10.5f + 1.5f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicMoveRotationTurnsTheBodyInTheNextStep)
{
    GameObject& door = Spawn("Door", glm::vec3(0.0f));
    AddBox(door, {1.0f, 2.0f, 0.1f});
    Rigidbody& body = AddBody(door, true);
    Frames(1);
    const glm::quat turned = Math::Euler({0.0f, 30.0f, 0.0f});
    body.MoveRotation(turned);
    EXPECT_EQ(door.GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); // not before the step
    Frames(1);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(door.GetTransform().Rotation(), turned)), 1.0f, 1e-5f);
    // 30 degrees is about 0.524 rad; made within one step of 0.02 s, that is about 26.2 rad/s.
    EXPECT_NEAR(body.AngularVelocity().y, glm::radians(30.0f) / k_Step, 1e-2f);
    // A ray along x meets the turned door's broad face where its half thickness, 0.05, is crossed.
    auto hit = m_World.Raycast({2.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    // 0.05 / sin(30 degrees) = 0.1; an unturned collider would be hit at its side, x = 0.5.
    EXPECT_NEAR(hit->Point.x, 0.05f / std::sin(glm::radians(30.0f)), 1e-3f);
}

TEST_F(RigidbodyTest, MovingKinematicBodyPushesADynamicOne)
{
    Ground();
    GameObject& crate = Spawn("Crate", {2.0f, 0.5f, 0.0f});
    AddBox(crate, glm::vec3(1.0f));
    AddBody(crate);
    GameObject& pusher = Spawn("Pusher", {0.0f, 0.5f, 0.0f});
    AddBox(pusher, glm::vec3(1.0f));
    Rigidbody& pusherBody = AddBody(pusher, true);
    auto& mover = pusher.AddComponent<StepMover>();
    mover.Body = &pusherBody;
    mover.Velocity = {2.0f, 0.0f, 0.0f};

    Frames(101); // 100 steps after the mover starts: 4 units
    EXPECT_NEAR(pusher.GetTransform().Position().x, 4.0f, 1e-3f);
    // The pusher's front face ends at 4.5, so a unit crate pushed ahead of it has its centre near
    // 5. The bound leaves room for slight overlap.
    EXPECT_GT(crate.GetTransform().Position().x, 4.9f);
}

TEST_F(RigidbodyTest, ForcesAndImpulsesChangeTheVelocityByTheirMode)
{
    struct Case
    {
        ForceMode Mode;
        float ExpectedSpeed; // after one step, for a push of 4 on a body of mass 2
    };
    // Force and Acceleration are spread over the step, while Impulse and VelocityChange act at
    // once. Force and Impulse are divided by the mass: the speeds are 0.04, 0.08, 2 and 4.
    const Case cases[] = {{ForceMode::Force, 4.0f / 2.0f * k_Step},
                          {ForceMode::Acceleration, 4.0f * k_Step},
                          {ForceMode::Impulse, 4.0f / 2.0f},
                          {ForceMode::VelocityChange, 4.0f}};
    for (const Case& c : cases)
    {
        GameObject& object = Spawn("Pushed", {0.0f, 0.0f, 0.0f});
        AddSphere(object, 0.5f);
        Rigidbody& body = AddBody(object, false, 2.0f);
        body.SetUseGravity(false);
        body.AddForce({4.0f, 0.0f, 0.0f}, c.Mode);
        Frames(1);
        EXPECT_NEAR(body.Velocity().x, c.ExpectedSpeed, 1e-4f) << static_cast<int>(c.Mode);
        // The next case spawns at the same point, so this ball has to be gone at once or the two
        // would overlap and push each other.
        m_Scene.DestroyImmediate(object);
    }
}

TEST_F(RigidbodyTest, ForceAtAPointOffTheCentreSpinsTheBody)
{
    GameObject& object = Spawn("Wheel", {0.0f, 0.0f, 0.0f});
    AddSphere(object, 0.5f);
    Rigidbody& body = AddBody(object);
    body.SetUseGravity(false);
    body.AddForceAtPosition({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    // Read without running a frame: an impulse shows in the velocity straight away.
    EXPECT_NEAR(body.Velocity().z, 1.0f, 1e-5f);
    // r x F = (1,0,0) x (0,0,1) = (0,-1,0): a turn about -y.
    EXPECT_LT(body.AngularVelocity().y, -0.1f);
    EXPECT_NEAR(body.AngularVelocity().x, 0.0f, 1e-5f);

    // Clears the spin from the push, so that the torque's result can be checked by itself.
    body.SetAngularVelocity(glm::vec3(0.0f));
    body.AddTorque({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.AngularVelocity().y, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnorePushes)
{
    GameObject& object = Spawn("Post", {0.0f, 0.0f, 0.0f});
    AddBox(object, glm::vec3(1.0f));
    Rigidbody& body = AddBody(object, true);
    body.AddForce({100.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    // Setting a velocity is ignored like the pushes: a kinematic body's speed comes from its
    // moves, and there are none here.
    body.SetVelocity({5.0f, 0.0f, 0.0f});
    body.AddExplosionForce(100.0f, {-1.0f, 0.0f, 0.0f}, 5.0f);
    Frames(5);
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

// One row of the falloff table; Name becomes the readable suffix of the generated test.
struct ExplosionCase
{
    const char* Name;
    float CentreDistance; // from the explosion centre to the ball's centre, along +x
    float Radius;
    float ExpectedSpeed;
};

class ExplosionTest : public PhysicsScene, public ::testing::WithParamInterface<ExplosionCase>
{
};

// A ball of radius 0.5 and mass 2 pushed by an impulse of 10: the strength falls linearly with the
// distance from the centre to the ball's surface, to nothing at the radius.
TEST_P(ExplosionTest, ImpulseFallsOffLinearlyToTheRadius)
{
    const ExplosionCase& c = GetParam();
    GameObject& ball = Spawn("Ball", {c.CentreDistance, 0.0f, 0.0f});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball, false, 2.0f);
    body.SetUseGravity(false);
    // Speed is 10 * (1 - (distance - 0.5) / radius) / 2, and never below zero. Halfway: the
    // surface is at 2.0, so 10 * (1 - 2 / 4) / 2 = 2.5.
    body.AddExplosionForce(10.0f, glm::vec3(0.0f), c.Radius, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, c.ExpectedSpeed, 1e-3f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-5f);
}

// The last two rows have a radius that is not positive, where the falloff has no meaning; such an
// explosion gives no push.
INSTANTIATE_TEST_SUITE_P(Distances, ExplosionTest,
                         ::testing::Values(ExplosionCase{"Touching", 0.5f, 4.0f, 5.0f},
                                           ExplosionCase{"Halfway", 2.5f, 4.0f, 2.5f},
                                           ExplosionCase{"AtTheRadius", 4.5f, 4.0f, 0.0f},
                                           ExplosionCase{"Beyond", 8.0f, 4.0f, 0.0f},
                                           ExplosionCase{"ZeroRadius", 1.0f, 0.0f, 0.0f},
                                           ExplosionCase{"NegativeRadius", 1.0f, -1.0f, 0.0f}),
                         [](const auto& i_Info) { return std::string(i_Info.param.Name); });

TEST_F(RigidbodyTest, ExplosionUpwardModifierLiftsAndACentreInsidePushesUp)
{
    GameObject& side = Spawn("Side", {2.0f, 0.0f, 0.0f});
    AddSphere(side, 0.5f);
    Rigidbody& sideBody = AddBody(side);
    sideBody.SetUseGravity(false);
    sideBody.AddExplosionForce(10.0f, glm::vec3(0.0f), 6.0f, 2.0f, ForceMode::VelocityChange);
    const glm::vec3 velocity = sideBody.Velocity();
    // Pushed from a point 2 below the centre: along (2, 2, 0).
    EXPECT_NEAR(velocity.x, velocity.y, 1e-4f);
    // The upward modifier bends the direction but not the strength, which still uses the surface
    // distance from the real centre: 2 - 0.5 = 1.5, giving 7.5.
    EXPECT_NEAR(glm::length(velocity), 10.0f * (1.0f - 1.5f / 6.0f), 1e-3f);

    GameObject& over = Spawn("Over", {0.0f, 0.0f, 5.0f});
    AddSphere(over, 0.5f);
    Rigidbody& overBody = AddBody(over);
    overBody.SetUseGravity(false);
    // The centres coincide, so there is no direction to push along; up is taken instead, at full
    // strength.
    overBody.AddExplosionForce(10.0f, {0.0f, 0.0f, 5.0f}, 3.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(overBody.Velocity().y, 10.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWoken)
{
    GameObject& ball = Spawn("Ball", {0.0f, 5.0f, 0.0f});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    Frames(10);
    // Exact equality, because a sleeping body is not stepped at all, even in mid-air.
    EXPECT_EQ(ball.GetTransform().Position().y, 5.0f);

    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    Frames(10);
    // 0.2 s of falling from rest is about 0.2 units, enough to pass 4.9.
    EXPECT_LT(ball.GetTransform().Position().y, 4.9f);
}

TEST_F(RigidbodyTest, BodyRestingOnTheGroundFallsAsleep)
{
    Ground();
    GameObject& crate = Spawn("Crate", {0.0f, 0.5f, 0.0f});
    AddBox(crate, glm::vec3(1.0f));
    Rigidbody& body = AddBody(crate);
    Frames(200);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, MovingABodyUnderAnotherParentKeepsItsWorldPose)
{
    GameObject& character = Spawn("Character", {3.0f, 2.0f, 1.0f});
    // The turned parent and the offset level root make a mix-up of local and world poses show as a
    // wrong position.
    character.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& levelRoot = Spawn("Level", {-5.0f, 0.0f, 0.0f});
    GameObject& limb = Spawn("Limb", {3.0f, 3.0f, 1.0f}, &character.GetTransform());
    AddBox(limb, {0.2f, 0.6f, 0.2f});
    Rigidbody& body = AddBody(limb, true);
    Frames(2);

    // A ragdoll released at death: out under the level root, dynamic, pushed.
    limb.GetTransform().SetParent(&levelRoot.GetTransform());
    body.SetIsKinematic(false);
    // The centre is one unit straight below the limb, so the push is upward and x should hardly
    // change.
    body.AddExplosionForce(20.0f, {3.0f, 2.0f, 1.0f}, 5.0f, 0.0f, ForceMode::Impulse);
    // The limb has already left this parent, so switching the parent off must not take its body
    // out of the simulation.
    character.SetActive(false);
    EXPECT_NEAR(glm::distance(limb.GetTransform().Position(), glm::vec3(3.0f, 3.0f, 1.0f)), 0.0f, 1e-5f);

    Frames(1);
    const glm::vec3 position = limb.GetTransform().Position();
    EXPECT_NEAR(position.x, 3.0f, 1e-3f);
    EXPECT_GT(position.y, 3.0f); // thrown up from where it was, not from the new parent's origin
    EXPECT_GT(body.Velocity().y, 5.0f);
}

TEST_F(RigidbodyTest, SettingsTakeEffectWhileSimulated)
{
    GameObject& ball = Spawn("Ball", {0.0f, 0.0f, 0.0f});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball);
    body.SetUseGravity(false);
    Frames(5);
    EXPECT_EQ(ball.GetTransform().Position().y, 0.0f);

    body.SetUseGravity(true);
    Frames(5);
    // Five steps give about -0.98 if gravity acts again without the body being re-created.
    EXPECT_LT(body.Velocity().y, -0.5f);

    body.SetUseGravity(false);
    // Replaces the falling speed, so the drag check starts from exactly 1 along x.
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    body.SetDrag(2.0f);
    Frames(50); // one second: the speed falls to exp(-2)
    EXPECT_NEAR(body.Velocity().x, std::exp(-2.0f), 0.01f);
}

} // namespace
} // namespace Lumo::Engine::Testing
