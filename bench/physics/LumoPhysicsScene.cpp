/*
 * Builds a layout out of engine objects, all under one root: the floor, then the parts, then the
 * joints between them, then the triggers. The joints come after the parts because they look up
 * both bodies by index. Trigger callbacks add to a counter that TakeNotices reads and clears, and
 * destroying the root takes the whole scene down.
 */
#include "LumoPhysicsScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"

namespace Lumo::Bench
{

using namespace Lumo::Engine;

namespace
{
// One counter for the whole process: scenes alive at the same time add to the same number, and
// notices not taken carry over to the next scene.
int s_Notices = 0;

class TriggerCounter : public Component, public PhysicsReceiver
{
    void OnTriggerEnter(Collider&) override { ++s_Notices; }
    void OnTriggerStay(Collider&) override { ++s_Notices; }
    void OnTriggerExit(Collider&) override { ++s_Notices; }
};
} // namespace

LumoPhysicsScene::LumoPhysicsScene(Scene& io_Scene, const BenchLayout& i_Layout)
    : m_Scene(io_Scene), m_Root(io_Scene.CreateGameObject("Level"))
{
    Transform& root = m_Root.GetTransform();
    GameObject& floor = io_Scene.CreateGameObject("Floor", &root);
    floor.GetTransform().SetPosition(i_Layout.FloorPosition);
    floor.AddComponent<BoxCollider>().SetSize(i_Layout.FloorSize);

    // Kept in the order of the plan, with one entry per part, because the joints use the plan's
    // indices to find their objects.
    std::vector<GameObject*> parts;
    for (const PartPlan& plan : i_Layout.Parts)
    {
        GameObject& part = io_Scene.CreateGameObject("Part", &root);
        part.GetTransform().SetPosition(plan.Position);
        if (plan.Shape == PartShape::Box)
        {
            part.AddComponent<BoxCollider>().SetSize(plan.Size);
        }
        else
        {
            auto& capsule = part.AddComponent<CapsuleCollider>();
            capsule.SetRadius(plan.Radius);
            capsule.SetHeight(plan.Height);
            capsule.SetDirection(plan.Shape == PartShape::CapsuleX ? CapsuleDirection::X
                                                                   : CapsuleDirection::Y);
        }
        part.AddComponent<Rigidbody>().SetMass(plan.Mass);
        parts.push_back(&part);
    }

    for (const JointPlan& plan : i_Layout.Joints)
    {
        GameObject& part = *parts[static_cast<std::size_t>(plan.Part)];
        Rigidbody* connected = parts[static_cast<std::size_t>(plan.Connected)]->GetComponent<Rigidbody>();
        Joint* joint = nullptr;
        if (plan.Hinge)
        {
            auto& hinge = part.AddComponent<HingeJoint>();
            hinge.SetUseLimits(true);
            hinge.SetLimits(-BenchLayout::HingeLimit, BenchLayout::HingeLimit);
            joint = &hinge;
        }
        else
        {
            auto& cone = part.AddComponent<ConeTwistJoint>();
            cone.SetSpans(BenchLayout::SwingSpan, BenchLayout::SwingSpan, BenchLayout::TwistSpan);
            joint = &cone;
        }
        joint->SetConnectedBody(connected);
        // The plan gives the anchor in world space and the joint takes it relative to its part.
        // Subtracting the position is enough because parts start unrotated: an elbow at x 0.55 on
        // a lower arm at 0.72 gives -0.17.
        joint->SetAnchor(plan.Anchor - part.GetTransform().Position());
        joint->SetAxis(plan.Axis);
    }

    for (const TriggerPlan& plan : i_Layout.Triggers)
    {
        GameObject& trigger = io_Scene.CreateGameObject("Trigger", &root);
        trigger.GetTransform().SetPosition(plan.Position);
        auto& box = trigger.AddComponent<BoxCollider>();
        box.SetSize(plan.Size);
        box.SetIsTrigger(true);
        trigger.AddComponent<TriggerCounter>();
    }
}

LumoPhysicsScene::~LumoPhysicsScene()
{
    // Removes the objects at once rather than leaving them for later, so a new scene can be built
    // in the same engine right away without the old bodies.
    m_Scene.DestroyImmediate(m_Root);
}

int LumoPhysicsScene::TakeNotices()
{
    // Reading also resets, so calling this after each step gives the notices of that step alone.
    const int notices = s_Notices;
    s_Notices = 0;
    return notices;
}

} // namespace Lumo::Bench
