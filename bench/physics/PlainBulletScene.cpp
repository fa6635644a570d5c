/*
 * Builds a Bullet world from a layout, advances it one step per Step call, and lets ReadBack copy
 * out poses and count trigger overlaps. The constructor adds the floor, triggers, parts and then
 * joints; joints name their parts by index, so the bodies must exist before them. The world holds
 * raw pointers to shapes, bodies and constraints which the scene's own vectors keep alive, and the
 * destructor detaches them before anything is freed. ReadBack works on the manifolds and
 * activation states the last step left behind, so it belongs after Step.
 */
#include "PlainBulletScene.h"

#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/internal/ConstraintBuilder.h"

#include <glm/trigonometric.hpp>

namespace Lumo::Bench
{

namespace
{
btVector3 ToBullet(glm::vec3 i_Value)
{
    return {i_Value.x, i_Value.y, i_Value.z};
}

std::unique_ptr<btCollisionShape> ShapeOf(const PartPlan& i_Part)
{
    // Bullet's capsules take the length between the centres of the two caps, so both radii come
    // off the full height: height 1.8 with radius 0.3 leaves 1.2.
    const float cylinder = i_Part.Height - 2.0f * i_Part.Radius;
    switch (i_Part.Shape)
    {
    case PartShape::CapsuleX:
        return std::make_unique<btCapsuleShapeX>(i_Part.Radius, cylinder);
    case PartShape::CapsuleY:
        return std::make_unique<btCapsuleShape>(i_Part.Radius, cylinder);
    case PartShape::Box:
        break;
    }
    // btBoxShape wants half extents: a part of size 2 x 1 x 4 becomes 1 x 0.5 x 2.
    return std::make_unique<btBoxShape>(ToBullet(i_Part.Size * 0.5f));
}

// The trigger flag of a collision object: user index 1.
constexpr int k_TriggerMark = 1;
} // namespace

PlainBulletScene::PlainBulletScene(const BenchLayout& i_Layout)
    : m_Configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Configuration.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(),
                                                        m_Solver.get(), m_Configuration.get()))
{
    // Set explicitly because a Bullet world starts with a gravity of -10.
    m_World->setGravity(btVector3(0.0f, -9.81f, 0.0f));

    // Objects keep the raw shape pointer. It stays valid while m_Shapes grows, since only the
    // unique_ptrs move and not the shapes.
    m_Shapes.push_back(std::make_unique<btBoxShape>(ToBullet(i_Layout.FloorSize * 0.5f)));
    m_Floor = std::make_unique<btCollisionObject>();
    m_Floor->setCollisionShape(m_Shapes.back().get());
    m_Floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(i_Layout.FloorPosition)));
    // AllFilter has every bit set, so the XOR clears just the static bit. Both sides must accept a
    // pair, so the floor meets moving bodies but no static objects or triggers.
    m_World->addCollisionObject(m_Floor.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // A plain collision object starts active, and Bullet skips a pair only if both sides are
    // inactive. An awake floor would keep its pairs with sleeping bodies under test.
    m_Floor->setActivationState(ISLAND_SLEEPING);

    // In the order the engine's layer adds them, so that both worlds step alike.
    for (const TriggerPlan& trigger : i_Layout.Triggers)
    {
        m_Shapes.push_back(std::make_unique<btBoxShape>(ToBullet(trigger.Size * 0.5f)));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(m_Shapes.back().get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(trigger.Position)));
        // setCollisionFlags replaces the whole set, so the static flag a new object starts with
        // has to be repeated beside the one that turns off the contact response.
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->setUserIndex(k_TriggerMark);
        // Only moving bodies matter to a trigger.
        m_World->addCollisionObject(object.get(), btBroadphaseProxy::SensorTrigger,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // Asleep, a trigger's pairs with sleeping bodies keep their last overlap untested.
        object->setActivationState(ISLAND_SLEEPING);
        m_Triggers.push_back(std::move(object));
    }
    for (const PartPlan& part : i_Layout.Parts)
    {
        m_Shapes.push_back(ShapeOf(part));
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        m_Shapes.back()->calculateLocalInertia(part.Mass, inertia);
        auto body = std::make_unique<btRigidBody>(part.Mass, nullptr, m_Shapes.back().get(), inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(part.Position)));
        // Bullet scales the spin by (1 - damping)^dt, which here is exp(-0.05 * dt): about 95.1%
        // is left after one second, whatever the step length. Linear motion is not damped.
        body->setDamping(0.0f, 1.0f - std::exp(-0.05f));
        m_World->addRigidBody(body.get());
        m_Bodies.push_back(std::move(body));
    }

    for (const JointPlan& joint : i_Layout.Joints)
    {
        // Joints refer to parts by their place in the layout, which is also the place in m_Bodies.
        // The indices are not checked here.
        btRigidBody& a = *m_Bodies[static_cast<std::size_t>(joint.Part)];
        btRigidBody& b = *m_Bodies[static_cast<std::size_t>(joint.Connected)];
        // The joint frame the engine's joints choose for the same axis.
        Engine::JointDescription description;
        description.Type = joint.Hinge ? Engine::JointType::Hinge : Engine::JointType::ConeTwist;
        description.SecondaryAxis = Engine::ConeTwistJoint().Description().SecondaryAxis;
        // The frames computed as the engine's joints compute them (the anchor taken from the part's
        // own space, the connected frame's turn normalised), so both worlds step alike bit for bit.
        const glm::quat frame = Engine::PhysicsInternal::JointFrameRotation(description, joint.Axis);
        const glm::quat connectedFrame = glm::normalize(frame);
        const btVector3& partPosition = a.getWorldTransform().getOrigin();
        // Not a no-op in floats, so it must not be simplified: with an anchor at 0.1 and a part at
        // 1000 the result is about 0.099976.
        const btVector3 anchor = (ToBullet(joint.Anchor) - partPosition) + partPosition;
        // Bodies are still unrotated here, so subtracting the origin is enough to turn a world
        // point into a body's local one, and both frames can share one rotation.
        const btTransform frameA(btQuaternion(frame.x, frame.y, frame.z, frame.w), anchor - partPosition);
        const btTransform frameB(
            btQuaternion(connectedFrame.x, connectedFrame.y, connectedFrame.z, connectedFrame.w),
            anchor - b.getWorldTransform().getOrigin());
        if (joint.Hinge)
        {
            auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB, false);
            hinge->setLimit(glm::radians(-BenchLayout::HingeLimit), glm::radians(BenchLayout::HingeLimit));
            m_Constraints.push_back(std::move(hinge));
        }
        else
        {
            auto cone = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
            cone->setLimit(glm::radians(BenchLayout::SwingSpan), glm::radians(BenchLayout::SwingSpan),
                           glm::radians(BenchLayout::TwistSpan));
            m_Constraints.push_back(std::move(cone));
        }
        // The flag turns off collisions between the two joined bodies, which may overlap at the
        // joint.
        m_World->addConstraint(m_Constraints.back().get(), true);
    }

    m_Poses.resize(m_Bodies.size());
}

PlainBulletScene::~PlainBulletScene()
{
    // Constraints go first because removing one also updates the two bodies it joins. Everything
    // must be out of the world before the members are destroyed: the objects are freed before
    // m_World, whose destructor still visits whatever it holds.
    for (auto& constraint : m_Constraints)
        m_World->removeConstraint(constraint.get());
    for (auto& trigger : m_Triggers)
        m_World->removeCollisionObject(trigger.get());
    for (auto& body : m_Bodies)
        m_World->removeRigidBody(body.get());
    m_World->removeCollisionObject(m_Floor.get());
}

void PlainBulletScene::Step(float i_Seconds)
{
    // Zero substeps selects Bullet's variable step: one step of exactly i_Seconds, with no time
    // carried over and no interpolation.
    m_World->stepSimulation(i_Seconds, 0, i_Seconds);
}

int PlainBulletScene::ReadBack()
{
    // Sleeping bodies have not moved, so their slot keeps the pose copied while they were awake.
    for (std::size_t i = 0; i < m_Bodies.size(); ++i)
        if (m_Bodies[i]->isActive())
            m_Poses[i] = m_Bodies[i]->getWorldTransform();
    int overlaps = 0;
    for (int i = 0; i < m_Dispatcher->getNumManifolds(); ++i)
    {
        const btPersistentManifold* manifold = m_Dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getBody0()->getUserIndex() != k_TriggerMark &&
            manifold->getBody1()->getUserIndex() != k_TriggerMark)
            continue;
        // A manifold can hold points that are still apart, so only a distance of zero or less
        // counts. It adds at most one: distances 0.01, -0.002 and -0.003 count once, at the second
        // point.
        for (int point = 0; point < manifold->getNumContacts(); ++point)
            if (manifold->getContactPoint(point).getDistance() <= 0.0f)
            {
                ++overlaps;
                break;
            }
    }
    return overlaps;
}

} // namespace Lumo::Bench
