/*
 * Checks joints by simulating them: that they hold, break, respect limits and wait for their
 * bodies. The fixture sets up a fixed torso and a free limb without a joint; a test calls Tie when
 * it wants one, runs frames and then looks at where the limb ended up. A limb that is held stays
 * near y = 4, while a free one falls several units within a second, so loose thresholds are enough
 * to tell them apart.
 */
#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"

#include <glm/geometric.hpp>

namespace Lumo::Engine::Testing
{
namespace
{

// A torso held in place (kinematic) and a limb hanging 1 below it, tied at the limb's top end.
class JointTest : public PhysicsScene
{
protected:
    // The base class is built first, so Spawn and AddBody already have an engine and a world. The
    // members follow in declaration order, which must keep each object ahead of its body.
    JointTest()
        : m_Torso(Spawn("Torso", {0.0f, 5.0f, 0.0f})), m_TorsoBody(AddBody(m_Torso, true)),
          m_Limb(Spawn("Limb", {0.0f, 4.0f, 0.0f})), m_LimbBody(AddBody(m_Limb, false, 10.0f)),
          m_LimbNotices(m_Limb.AddComponent<NoticeCounter>())
    {
        AddBox(m_Torso, {0.6f, 0.6f, 0.3f});
        AddBox(m_Limb, {0.2f, 1.0f, 0.2f});
    }

    ConeTwistJoint& Tie()
    {
        auto& joint = m_Limb.AddComponent<ConeTwistJoint>();
        joint.SetConnectedBody(&m_TorsoBody);
        // The limb is 1 high, so its top end is 0.5 above its centre, at y = 4.5 in the world.
        joint.SetAnchor({0.0f, 0.5f, 0.0f});
        joint.SetAxis({0.0f, 1.0f, 0.0f});
        return joint;
    }

    GameObject& m_Torso;
    Rigidbody& m_TorsoBody;
    GameObject& m_Limb;
    Rigidbody& m_LimbBody;
    NoticeCounter& m_LimbNotices;
};

TEST_F(JointTest, JointHoldsTheLimbWhereItWasTied)
{
    ConeTwistJoint& joint = Tie();
    m_LimbBody.SetVelocity({1.0f, 0.0f, 0.0f});
    Frames(100);
    // The anchor, half the limb above its centre, stays at the torso's point 0.5 below its centre.
    const glm::vec3 anchor = m_Limb.GetTransform().TransformPoint({0.0f, 0.5f, 0.0f});
    EXPECT_NEAR(glm::distance(anchor, glm::vec3(0.0f, 4.5f, 0.0f)), 0.0f, 0.02f);
    // Never set by Tie: the joint worked it out from the pose at tying time, 4.5 - 5 = -0.5 in the
    // torso's space.
    EXPECT_NEAR(joint.ConnectedAnchor().y, -0.5f, 1e-4f);
    EXPECT_LT(m_Limb.GetTransform().Position().y, 4.2f);
}

TEST_F(JointTest, DestroyingTheJointLetsThePartsComeApart)
{
    ConeTwistJoint& joint = Tie();
    Frames(50);
    EXPECT_NEAR(m_Limb.GetTransform().Position().y, 4.0f, 0.02f);

    m_Scene.Destroy(joint);
    Frames(50);
    // 50 frames of 0.02 make one second, in which a free fall covers about 4.9 from y = 4.
    EXPECT_LT(m_Limb.GetTransform().Position().y, 0.0f);
    // Removing a joint on purpose is not a break, so no notice is sent.
    EXPECT_EQ(m_LimbNotices.JointBreaks, 0);
}

TEST_F(JointTest, JointBreaksUnderALoadAboveItsBreakForce)
{
    struct Case
    {
        // Zero stands for a joint that does not break, as the last case shows.
        float BreakForce;
        float StepLength;
        bool Breaks;
    };
    // The limb weighs about 98 N.
    const Case cases[] = {
        {50.0f, 0.02f, true}, {50.0f, 0.005f, true}, {500.0f, 0.02f, false}, {0.0f, 0.02f, false}};
    for (const Case& c : cases)
    {
        // All cases share one limb, so its pose, speeds and notice count must be put back before
        // each.
        m_Limb.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
        m_Limb.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        m_LimbBody.SetVelocity(glm::vec3(0.0f));
        m_LimbBody.SetAngularVelocity(glm::vec3(0.0f));
        m_LimbNotices.JointBreaks = 0;
        // The same load gives a smaller impulse in a shorter step: 98 * 0.02 = 1.96 against 98 *
        // 0.005 = 0.49. The limit is a force, so the outcome must not change with the step.
        Time::SetFixedDeltaTime(c.StepLength);
        ConeTwistJoint& joint = Tie();
        joint.SetBreakForce(c.BreakForce);
        // Reads as null once the joint is gone, which is how the test sees that it broke.
        const Ref<Joint> held(&joint);
        Frames(50);
        EXPECT_EQ(held.IsNull(), c.Breaks) << c.BreakForce << " " << c.StepLength;
        EXPECT_EQ(m_LimbNotices.JointBreaks, c.Breaks ? 1 : 0) << c.BreakForce;
        EXPECT_EQ(m_Limb.GetTransform().Position().y < 2.0f, c.Breaks) << c.BreakForce;
        // A joint that held has to go at once: no frame runs before the next case moves the limb
        // and ties it again.
        if (!held.IsNull())
            m_Scene.DestroyImmediate(*held);
    }
}

TEST_F(JointTest, HingeTurnsAboutItsAxisWithinItsLimits)
{
    // A bar lying along +x, hinged to the world at its left end about z.
    GameObject& bar = Spawn("Bar", {1.0f, 0.0f, 0.0f});
    AddBox(bar, {2.0f, 0.2f, 0.2f});
    Rigidbody& body = AddBody(bar);
    auto& hinge = bar.AddComponent<HingeJoint>();
    // With no connected body the hinge is fixed to the world. The bar's centre is at x = 1, so its
    // left end is at the origin.
    hinge.SetAnchor({-1.0f, 0.0f, 0.0f});
    hinge.SetAxis({0.0f, 0.0f, 1.0f});
    hinge.SetUseLimits(true);
    hinge.SetLimits(-30.0f, 30.0f);
    Frames(150);

    const glm::vec3 centre = bar.GetTransform().Position();
    EXPECT_NEAR(glm::distance(bar.GetTransform().TransformPoint({-1.0f, 0.0f, 0.0f}), glm::vec3(0.0f)), 0.0f,
                0.02f);
    // Gravity swings the bar down onto its lower limit. Its centre is 1 from the hinge, so it
    // rests sin(30) = 0.5 below it.
    EXPECT_NEAR(centre.y, -std::sin(glm::radians(30.0f)), 0.05f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-3f);

    // Without limits (and with its swing damped) it comes to hang straight down.
    hinge.SetUseLimits(false);
    body.SetAngularDrag(3.0f);
    Frames(400);
    EXPECT_NEAR(bar.GetTransform().Position().y, -1.0f, 0.05f);
}

TEST_F(JointTest, JointWaitsForItsBodiesAndReportsAMissingOne)
{
    m_Torso.SetActive(false);
    Tie();
    Frames(30);
    EXPECT_LT(m_Limb.GetTransform().Position().y, 3.0f); // falling, nothing to hold it yet

    // Once the torso is back the joint ties the limb where it is now.
    m_Torso.SetActive(true);
    // The joint needs a frame to come into force, so the height is read only after it.
    Frames(1);
    const float tiedAt = m_Limb.GetTransform().Position().y;
    Frames(20);
    EXPECT_NEAR(m_Limb.GetTransform().Position().y, tiedAt, 0.05f);

    std::vector<std::string> errors;
    // The sink keeps a reference to the local list, so it must be cleared before the test ends.
    // That is done ahead of the ASSERT, which returns early when it fails.
    Log::SetSink(
        [&errors](LogLevel i_Level, std::string_view i_Text)
        {
            if (i_Level == LogLevel::Error)
                errors.emplace_back(i_Text);
        });
    GameObject& loose = Spawn("Loose", glm::vec3(0.0f));
    // This object has no Rigidbody for the hinge to act on.
    loose.AddComponent<HingeJoint>();
    Frames(3);
    Log::SetSink({});
    // One error after three frames: the missing body is reported once, not again in every frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("'Loose'"), std::string::npos);
}

} // namespace
} // namespace Lumo::Engine::Testing
