#include "engine/physics/internal/WorldCore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ConstraintBuilder.h"
#include "engine/physics/internal/Conversions.h"
#include "engine/physics/internal/ShapeBuilder.h"
#include "engine/physics/internal/ShapeFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
constexpr float k_ScaleTolerance = 1e-4f;
constexpr float k_LocalPoseTolerance = 1e-6f;

bool SameScale(glm::vec3 i_A, glm::vec3 i_B)
{
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(i_A[axis] - i_B[axis]) > k_ScaleTolerance * std::max(1.0f, std::abs(i_B[axis])))
            return false;
    return true;
}

// Whether the object matrix still has the squared axis scales the shape was built for (within
// twice the tolerance, as the squares double it): the check every collider gets every step.
inline bool SameScaleSquared(const glm::mat4& i_Matrix, glm::vec3 i_Squared)
{
    const glm::vec3 now(glm::dot(glm::vec3(i_Matrix[0]), glm::vec3(i_Matrix[0])),
                        glm::dot(glm::vec3(i_Matrix[1]), glm::vec3(i_Matrix[1])),
                        glm::dot(glm::vec3(i_Matrix[2]), glm::vec3(i_Matrix[2])));
    const glm::vec3 allowed = 2.0f * k_ScaleTolerance * glm::max(glm::vec3(1.0f), i_Squared);
    const glm::vec3 difference = glm::abs(now - i_Squared);
    return difference.x <= allowed.x && difference.y <= allowed.y && difference.z <= allowed.z;
}

bool SamePose(const btTransform& i_A, const btTransform& i_B)
{
    return (i_A.getOrigin() - i_B.getOrigin()).length2() <= k_LocalPoseTolerance * k_LocalPoseTolerance &&
           std::abs(std::abs(i_A.getRotation().dot(i_B.getRotation())) - 1.0f) <= k_LocalPoseTolerance;
}

int DepthOf(const Transform& i_Transform)
{
    int depth = 0;
    for (const Transform* parent = i_Transform.Parent(); parent != nullptr; parent = parent->Parent())
        ++depth;
    return depth;
}

// Bullet keeps (1 - damping)^dt of a velocity per step; a decay rate r keeps exp(-r dt).
float DampingOf(float i_Rate)
{
    return 1.0f - std::exp(-std::max(0.0f, i_Rate));
}

// A few object handles without a heap allocation: the receivers of one object told of a notice
// (there is one in a notice for every step a pair stays together).
class HandleSet
{
public:
    bool Contains(ObjectHandle i_Handle) const
    {
        return std::find(m_Inline.begin(), m_Inline.begin() + static_cast<std::ptrdiff_t>(m_InlineCount),
                         i_Handle) != m_Inline.begin() + static_cast<std::ptrdiff_t>(m_InlineCount) ||
               std::ranges::find(m_More, i_Handle) != m_More.end();
    }
    void Add(ObjectHandle i_Handle)
    {
        if (m_InlineCount < m_Inline.size())
            m_Inline[m_InlineCount++] = i_Handle;
        else
            m_More.push_back(i_Handle);
    }

private:
    std::array<ObjectHandle, 4> m_Inline;
    std::size_t m_InlineCount = 0;
    std::vector<ObjectHandle> m_More;
};

bool ChainIntact(const ColliderProxy& i_Collider)
{
    const std::vector<const Transform*>& chain = i_Collider.Chain;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i]->Parent() != chain[i + 1])
            return false;
    // A static collider's chain ends at its root.
    return i_Collider.Body != nullptr || chain.empty() || chain.back()->Parent() == nullptr;
}

btTransform ObjectTransform(const Transform& i_Transform)
{
    const Pose pose = ObjectPose(i_Transform);
    return ToBullet(pose.Position, pose.Rotation);
}
} // namespace

WorldCore::WorldCore()
{
    m_CollisionMasks.fill(Layers::All);
    m_Bullet.World().setGravity(ToBullet(m_Gravity));
}

WorldCore::~WorldCore()
{
    m_Joints.ForEach(
        [this](JointProxy& io_Joint)
        {
            RemoveConstraint(io_Joint);
            io_Joint.Owner->m_Core = nullptr;
            io_Joint.Owner->m_Proxy = nullptr;
        });
    m_Colliders.ForEach(
        [this](ColliderProxy& io_Collider)
        {
            if (io_Collider.Object)
                m_Bullet.World().removeCollisionObject(io_Collider.Object.get());
            io_Collider.Owner->m_Core = nullptr;
            io_Collider.Owner->m_Proxy = nullptr;
        });
    m_Bodies.ForEach(
        [this](BodyProxy& io_Body)
        {
            TakeOutOfWorld(io_Body);
            io_Body.Owner->m_Core = nullptr;
            io_Body.Owner->m_Proxy = nullptr;
        });
}

void WorldCore::Adopt(const Scene& i_Scene)
{
    for (Rigidbody* body : i_Scene.FindObjectsOfType<Rigidbody>())
        if (body->IsActiveAndEnabled() && body->m_Core == nullptr)
            AddBody(*body);
    for (Collider* collider : i_Scene.FindObjectsOfType<Collider>())
        if (collider->IsActiveAndEnabled() && collider->m_Core == nullptr)
            AddCollider(*collider);
    for (Joint* joint : i_Scene.FindObjectsOfType<Joint>())
        if (joint->IsActiveAndEnabled() && joint->m_Core == nullptr)
            AddJoint(*joint);
}

// --- Registration ----------------------------------------------------------------------------

void WorldCore::MarkCollider(ColliderProxy& io_Collider)
{
    io_Collider.NeedsResolve = true;
    m_Dirty = true;
    if (io_Collider.Pending)
        return;
    io_Collider.Pending = true;
    m_PendingColliders.push_back(&io_Collider);
}

void WorldCore::MarkBody(BodyProxy& io_Body)
{
    io_Body.NeedsBuild = true;
    m_Dirty = true;
    if (io_Body.Pending)
        return;
    io_Body.Pending = true;
    m_PendingBodies.push_back(&io_Body);
}

void WorldCore::MarkJoint(JointProxy& io_Joint)
{
    io_Joint.NeedsBuild = true;
    m_Dirty = true;
    if (io_Joint.Pending)
        return;
    io_Joint.Pending = true;
    m_PendingJoints.push_back(&io_Joint);
}

void WorldCore::AddCollider(Collider& io_Collider)
{
    ColliderProxy& proxy = m_Colliders.Add();
    proxy.Owner = &io_Collider;
    proxy.OwnerObject = &io_Collider.GetGameObject();
    proxy.Node = &io_Collider.GetTransform();
    io_Collider.m_Core = this;
    io_Collider.m_Proxy = &proxy;
    MarkCollider(proxy);
}

void WorldCore::RemoveCollider(Collider& io_Collider)
{
    ColliderProxy* proxy = io_Collider.m_Proxy;
    if (proxy == nullptr)
        return;
    const std::uint32_t id = proxy->Id;
    const std::uint32_t generation = proxy->Generation;
    const ObjectHandle owner = io_Collider.Handle();

    // The exits go out while the collider is still whole, so handlers can still ask it about its
    // body and object.
    std::vector<Notice> exits;
    m_Contacts.Forget(*proxy, m_Colliders, exits);
    Deliver(exits);

    proxy = m_Colliders.Find(id, generation);
    if (proxy == nullptr)
        return;
    Detach(*proxy);
    std::erase(m_PendingColliders, proxy);
    if (Object::IsAlive(owner))
    {
        io_Collider.m_Core = nullptr;
        io_Collider.m_Proxy = nullptr;
    }
    m_Colliders.Remove(*proxy);
}

void WorldCore::ColliderChanged(Collider& io_Collider)
{
    if (ColliderProxy* proxy = io_Collider.m_Proxy)
    {
        proxy->NeedsShape = true;
        MarkCollider(*proxy);
    }
}

void WorldCore::AddBody(Rigidbody& io_Body)
{
    BodyProxy& proxy = m_Bodies.Add();
    proxy.Owner = &io_Body;
    proxy.Node = &io_Body.GetTransform();
    io_Body.m_Core = this;
    io_Body.m_Proxy = &proxy;
    MarkBody(proxy);
    // Colliders below may belong to it now.
    for (Collider* collider : io_Body.GetGameObject().GetComponentsInChildren<Collider>())
        if (collider->m_Core == this && collider->m_Proxy != nullptr)
            MarkCollider(*collider->m_Proxy);
    m_OrderDirty = true;
}

void WorldCore::RemoveBody(Rigidbody& io_Body)
{
    BodyProxy* proxy = io_Body.m_Proxy;
    if (proxy == nullptr)
        return;
    for (JointProxy* joint : std::vector<JointProxy*>(proxy->Joints))
    {
        RemoveConstraint(*joint);
        MarkJoint(*joint);
    }
    // Its colliders keep naming it until they are placed again at the next flush.
    for (ColliderProxy* solid : proxy->Solids)
    {
        solid->Body = nullptr;
        MarkCollider(*solid);
    }
    for (ColliderProxy* trigger : proxy->Triggers)
    {
        std::erase(m_WokenStatics, trigger->Object.get());
        m_Bullet.World().removeCollisionObject(trigger->Object.get());
        trigger->Object.reset();
        trigger->Body = nullptr;
        MarkCollider(*trigger);
    }
    proxy->Solids.clear();
    proxy->Triggers.clear();
    TakeOutOfWorld(*proxy);
    std::erase(m_PendingBodies, proxy);
    std::erase(m_BodyOrder, proxy);
    io_Body.m_Core = nullptr;
    io_Body.m_Proxy = nullptr;
    m_Bodies.Remove(*proxy);
}

void WorldCore::BodyChanged(Rigidbody& io_Body)
{
    if (BodyProxy* proxy = io_Body.m_Proxy)
        MarkBody(*proxy);
}

void WorldCore::AddJoint(Joint& io_Joint)
{
    JointProxy& proxy = m_Joints.Add();
    proxy.Owner = &io_Joint;
    io_Joint.m_Core = this;
    io_Joint.m_Proxy = &proxy;
    MarkJoint(proxy);
}

void WorldCore::RemoveJoint(Joint& io_Joint)
{
    JointProxy* proxy = io_Joint.m_Proxy;
    if (proxy == nullptr)
        return;
    RemoveConstraint(*proxy);
    std::erase(m_PendingJoints, proxy);
    io_Joint.m_Core = nullptr;
    io_Joint.m_Proxy = nullptr;
    m_Joints.Remove(*proxy);
}

void WorldCore::JointChanged(Joint& io_Joint, bool i_FramesMoved)
{
    if (JointProxy* proxy = io_Joint.m_Proxy)
    {
        proxy->NeedsFrames = proxy->NeedsFrames || i_FramesMoved;
        MarkJoint(*proxy);
    }
}

BodyProxy* WorldCore::LiveBody(const Rigidbody& i_Body)
{
    if (i_Body.m_Core != this || i_Body.m_Proxy == nullptr)
        return nullptr;
    Flush();
    return i_Body.m_Proxy->Built ? i_Body.m_Proxy : nullptr;
}

// --- Flush -------------------------------------------------------------------------------------

void WorldCore::Flush()
{
    if (!m_Dirty)
        return;
    m_Dirty = false;
    if (m_FilterDirty)
        RefilterEverything();

    std::vector<ColliderProxy*> colliders;
    colliders.swap(m_PendingColliders);
    for (ColliderProxy* collider : colliders)
    {
        collider->Pending = false;
        Resolve(*collider);
    }
    std::vector<BodyProxy*> bodies;
    bodies.swap(m_PendingBodies);
    for (BodyProxy* body : bodies)
    {
        body->Pending = false;
        Build(*body);
    }
    // Joints waiting for a body stay in the list and are tried again at every flush.
    std::vector<JointProxy*> joints;
    joints.swap(m_PendingJoints);
    for (JointProxy* joint : joints)
    {
        joint->Pending = false;
        BuildJoint(*joint);
        if (joint->NeedsBuild && !joint->Pending)
        {
            joint->Pending = true;
            m_PendingJoints.push_back(joint);
        }
    }
    if (m_OrderDirty)
        SortBodies();
    m_AabbsStale = true;
}

BodyProxy* WorldCore::NearestBody(const Collider& i_Collider, std::vector<const Transform*>& o_Chain) const
{
    o_Chain.clear();
    for (const Transform* transform = &i_Collider.GetTransform(); transform != nullptr;
         transform = transform->Parent())
    {
        o_Chain.push_back(transform);
        const Rigidbody* body = transform->GetGameObject().GetComponent<Rigidbody>();
        if (body != nullptr && body->m_Core == this && body->m_Proxy != nullptr)
            return body->m_Proxy;
    }
    return nullptr;
}

void WorldCore::Resolve(ColliderProxy& io_Collider)
{
    if (!io_Collider.NeedsResolve)
        return;
    const Collider& owner = *io_Collider.Owner;
    std::vector<const Transform*> chain;
    BodyProxy* const body = NearestBody(owner, chain);
    const int layer = owner.GetGameObject().Layer();
    const bool trigger = owner.IsTrigger();
    const glm::vec3 scale = AxisScale(owner.GetTransform().LocalToWorldMatrix());
    io_Collider.NeedsResolve = false;
    io_Collider.EverResolved = true;

    const bool placed =
        io_Collider.Object != nullptr ||
        (io_Collider.Body != nullptr &&
         std::ranges::find(io_Collider.Body->Solids, &io_Collider) != io_Collider.Body->Solids.end());
    if (placed && !io_Collider.NeedsShape && body == io_Collider.Body && layer == io_Collider.Layer &&
        trigger == io_Collider.IsTrigger && SameScale(scale, io_Collider.ShapeScale))
    {
        io_Collider.Chain = std::move(chain);
        return;
    }

    Detach(io_Collider);
    io_Collider.Chain = std::move(chain);
    io_Collider.Layer = layer;
    io_Collider.IsTrigger = trigger;
    io_Collider.Body = body;
    io_Collider.AttachedBody = body != nullptr ? body->Owner : nullptr;
    if (io_Collider.NeedsShape || !SameScale(scale, io_Collider.ShapeScale) || !io_Collider.Shape)
    {
        BuiltShape built = PhysicsInternal::BuildShape(owner.Geometry(), scale);
        io_Collider.Shape = std::move(built.Shape);
        io_Collider.ShapeCenter = built.Center;
        io_Collider.ShapeVolume = built.Volume;
        io_Collider.ShapeScale = scale;
        io_Collider.ShapeScaleSquared = scale * scale;
        io_Collider.SeenLocalScale = io_Collider.Node->LocalScale();
        io_Collider.NeedsShape = false;
    }
    if (body != nullptr)
        io_Collider.LocalPose = LocalPoseOf(io_Collider);
    if (body != nullptr && !trigger)
    {
        body->Solids.push_back(&io_Collider);
        TakeOutOfWorld(*body);
        MarkBody(*body);
        return;
    }
    PlaceOwnObject(io_Collider);
    if (body != nullptr)
        body->Triggers.push_back(&io_Collider);
}

void WorldCore::Detach(ColliderProxy& io_Collider)
{
    if (io_Collider.Object)
    {
        std::erase(m_WokenStatics, io_Collider.Object.get());
        m_Bullet.World().removeCollisionObject(io_Collider.Object.get());
        io_Collider.Object.reset();
        if (io_Collider.Body != nullptr)
            std::erase(io_Collider.Body->Triggers, &io_Collider);
    }
    else if (io_Collider.Body != nullptr)
    {
        // The body's shape may use this collider's shape: take it out before the shape changes.
        std::erase(io_Collider.Body->Solids, &io_Collider);
        TakeOutOfWorld(*io_Collider.Body);
        MarkBody(*io_Collider.Body);
    }
    io_Collider.Body = nullptr;
}

btTransform WorldCore::ShapeTransform(const ColliderProxy& i_Collider)
{
    const Pose frame = ShapeWorldPose(*i_Collider.Owner);
    return ToBullet(frame.Position + frame.Rotation * i_Collider.ShapeCenter, frame.Rotation);
}

btTransform WorldCore::LocalPoseOf(const ColliderProxy& i_Collider) const
{
    return ObjectTransform(*i_Collider.Body->Node).inverse() * ShapeTransform(i_Collider);
}

LayerMask WorldCore::MaskOfGroup(LayerMask i_Group) const
{
    LayerMask mask = Layers::None;
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (Layers::Contains(i_Group, layer))
            mask |= m_CollisionMasks[static_cast<std::size_t>(layer)];
    return mask;
}

void WorldCore::AddObject(btCollisionObject& io_Object, LayerMask i_Group)
{
    m_Bullet.World().addCollisionObject(&io_Object, static_cast<int>(i_Group),
                                        static_cast<int>(MaskOfGroup(i_Group)));
}

void WorldCore::PlaceOwnObject(ColliderProxy& io_Collider)
{
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(io_Collider.Shape.get());
    object->setUserPointer(&io_Collider);
    object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    object->setUserIndex2(static_cast<int>(io_Collider.Id));
    object->setUserIndex3(-1);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (io_Collider.IsTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    if (io_Collider.Body != nullptr)
    {
        object->setWorldTransform(ObjectTransform(*io_Collider.Body->Node) * io_Collider.LocalPose);
    }
    else
    {
        object->setWorldTransform(ShapeTransform(io_Collider));
        io_Collider.PlacedMatrix = io_Collider.Owner->GetTransform().LocalToWorldMatrix();
    }
    io_Collider.Object = std::move(object);
    AddObject(*io_Collider.Object, Layers::Bit(io_Collider.Layer));
    if (io_Collider.Body == nullptr)
        WakeStatic(*io_Collider.Object);
}

void WorldCore::WakeStatic(btCollisionObject& io_Object)
{
    io_Object.setActivationState(ACTIVE_TAG);
    if (std::ranges::find(m_WokenStatics, &io_Object) == m_WokenStatics.end())
        m_WokenStatics.push_back(&io_Object);
}

void WorldCore::TakeOutOfWorld(BodyProxy& io_Body)
{
    if (!io_Body.Body)
        return;
    if (io_Body.InWorld)
    {
        m_Bullet.World().removeRigidBody(io_Body.Body.get());
        io_Body.InWorld = false;
    }
    io_Body.Body->setCollisionShape(&io_Body.Empty);
    io_Body.Compound.reset();
}

void WorldCore::BuildShape(BodyProxy& io_Body)
{
    io_Body.Compound.reset();
    if (io_Body.Solids.empty())
    {
        io_Body.CenterFrame.setIdentity();
        io_Body.Body->setCollisionShape(&io_Body.Empty);
        return;
    }
    if (io_Body.Solids.size() == 1)
    {
        io_Body.CenterFrame = io_Body.Solids.front()->LocalPose;
        io_Body.Body->setCollisionShape(io_Body.Solids.front()->Shape.get());
        return;
    }
    // The centre of mass sits at the volume-weighted mean of the parts' centres.
    glm::vec3 center(0.0f);
    float total = 0.0f;
    for (const ColliderProxy* solid : io_Body.Solids)
    {
        center += solid->ShapeVolume * ToGlm(solid->LocalPose.getOrigin());
        total += solid->ShapeVolume;
    }
    io_Body.CenterFrame = btTransform(btQuaternion::getIdentity(), ToBullet(center / total));
    const btTransform toCenter = io_Body.CenterFrame.inverse();
    io_Body.Compound =
        std::make_unique<btCompoundShape>(io_Body.Solids.size() > 8, static_cast<int>(io_Body.Solids.size()));
    for (const ColliderProxy* solid : io_Body.Solids)
        io_Body.Compound->addChildShape(toCenter * solid->LocalPose, solid->Shape.get());
    io_Body.Body->setCollisionShape(io_Body.Compound.get());
}

void WorldCore::Build(BodyProxy& io_Body)
{
    if (!io_Body.NeedsBuild)
        return;
    io_Body.NeedsBuild = false;
    const Rigidbody& owner = *io_Body.Owner;
    const bool first = !io_Body.Built;
    if (first)
    {
        io_Body.Body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(owner.Mass(), nullptr, &io_Body.Empty));
    }
    TakeOutOfWorld(io_Body);
    const btTransform oldCenter = io_Body.CenterFrame;
    BuildShape(io_Body);

    btRigidBody& body = *io_Body.Body;
    io_Body.IsKinematic = owner.IsKinematic();
    if (io_Body.IsKinematic)
    {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        // Mass 0 marks a body static; a kinematic one must not be, or it stops being moved.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    else
    {
        btVector3 inertia(1.0f, 1.0f, 1.0f);
        if (io_Body.Solids.empty())
            inertia *= owner.Mass();
        else
            body.getCollisionShape()->calculateLocalInertia(owner.Mass(), inertia);
        body.setMassProps(owner.Mass(), inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    body.updateInertiaTensor();
    body.setDamping(DampingOf(owner.Drag()), DampingOf(owner.AngularDrag()));
    if (owner.UseGravity())
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(owner.UseGravity() ? ToBullet(m_Gravity) : btVector3(0.0f, 0.0f, 0.0f));

    const Transform& transform = owner.GetTransform();
    const btTransform objectWorld = ObjectTransform(transform);
    body.setWorldTransform(objectWorld * io_Body.CenterFrame);
    body.setInterpolationWorldTransform(body.getWorldTransform());
    if (first && !io_Body.IsKinematic)
    {
        body.setLinearVelocity(ToBullet(owner.m_Velocity));
        body.setAngularVelocity(ToBullet(owner.m_AngularVelocity));
    }
    io_Body.LastPose = ObjectPose(transform);
    RememberPlace(io_Body);
    if (first)
    {
        io_Body.Parent = transform.Parent();
        io_Body.Depth = DepthOf(transform);
        m_OrderDirty = true;
    }

    LayerMask group = Layers::None;
    for (const ColliderProxy* solid : io_Body.Solids)
        group |= Layers::Bit(solid->Layer);
    if (group == Layers::None)
        group = Layers::Bit(owner.GetGameObject().Layer());
    // A body without solid colliders has nothing to touch.
    const LayerMask mask = io_Body.Solids.empty() ? Layers::None : MaskOfGroup(group);
    // A body of one collider is, to every lookup, that collider.
    if (io_Body.Solids.size() == 1)
    {
        body.setUserPointer(io_Body.Solids.front());
        body.setUserIndex(static_cast<int>(ObjectKind::Collider));
        body.setUserIndex2(static_cast<int>(io_Body.Solids.front()->Id));
    }
    else
    {
        body.setUserPointer(&io_Body);
        body.setUserIndex(static_cast<int>(ObjectKind::Body));
        body.setUserIndex2(-1);
    }
    body.setUserIndex3(-1);
    m_Bullet.World().addRigidBody(&body, static_cast<int>(group), static_cast<int>(mask));
    io_Body.InWorld = true;
    io_Body.Built = true;
    UpdateTriggers(io_Body, objectWorld);
    if (!(io_Body.CenterFrame == oldCenter))
        for (JointProxy* joint : io_Body.Joints)
            MarkJoint(*joint);
}

void WorldCore::RemoveConstraint(JointProxy& io_Joint)
{
    if (io_Joint.Constraint)
    {
        m_Bullet.World().removeConstraint(io_Joint.Constraint.get());
        io_Joint.Constraint.reset();
        std::erase(m_Breakable, &io_Joint);
    }
    for (BodyProxy* body : {io_Joint.BodyA, io_Joint.BodyB})
    {
        if (body == nullptr)
            continue;
        std::erase(body->Joints, &io_Joint);
        if (body->Body && !body->IsKinematic)
            body->Body->activate(true);
    }
    io_Joint.BodyA = nullptr;
    io_Joint.BodyB = nullptr;
}

void WorldCore::BuildJoint(JointProxy& io_Joint)
{
    if (!io_Joint.NeedsBuild)
        return;
    Joint& joint = *io_Joint.Owner;
    if (joint.IsBroken())
    {
        io_Joint.NeedsBuild = false;
        return;
    }
    // A joint set up wrongly waits, reported once, until its object gets a body or it is
    // connected elsewhere.
    const Rigidbody* ownBody = joint.GetComponent<Rigidbody>();
    const Rigidbody* connected = joint.ConnectedBody();
    if (ownBody == nullptr || connected == ownBody)
    {
        if (!io_Joint.ReportedMisuse && ownBody == nullptr)
            Log::Error("The joint on '{}' needs a Rigidbody on the same object; it does nothing.",
                       joint.GetGameObject().Name());
        else if (!io_Joint.ReportedMisuse)
            Log::Error("The joint on '{}' is connected to its own body; it does nothing.",
                       joint.GetGameObject().Name());
        io_Joint.ReportedMisuse = true;
        return;
    }
    BodyProxy* const a = ownBody->m_Core == this ? ownBody->m_Proxy : nullptr;
    BodyProxy* const b = connected != nullptr && connected->m_Core == this ? connected->m_Proxy : nullptr;
    // Waits (NeedsBuild stays set) until both bodies are in the world.
    if (a == nullptr || !a->Built || (connected != nullptr && (b == nullptr || !b->Built)))
        return;
    RemoveConstraint(io_Joint);

    const JointDescription description = joint.Description();
    if (io_Joint.NeedsFrames)
    {
        const Transform& transformA = ownBody->GetTransform();
        const Pose poseA = ObjectPose(transformA);
        const glm::quat inverseA = glm::inverse(poseA.Rotation);
        const glm::vec3 anchorWorld = transformA.TransformPoint(joint.Anchor());
        const glm::quat frameInA = JointFrameRotation(description, joint.Axis());
        const glm::quat frameWorld = poseA.Rotation * frameInA;
        io_Joint.FrameA = ToBullet(inverseA * (anchorWorld - poseA.Position), frameInA);

        const bool computeConnected = joint.m_AutoConfigureConnectedAnchor && !joint.m_ConnectedAnchorKnown;
        if (connected != nullptr)
        {
            const Transform& transformB = connected->GetTransform();
            const Pose poseB = ObjectPose(transformB);
            const glm::quat inverseB = glm::inverse(poseB.Rotation);
            // Worked out, the connected anchor is the own anchor's world point itself, used as such
            // (a round trip through the connected body's space would only add rounding).
            if (computeConnected)
                joint.m_ConnectedAnchor = transformB.InverseTransformPoint(anchorWorld);
            const glm::vec3 connectedWorld =
                computeConnected ? anchorWorld : transformB.TransformPoint(joint.m_ConnectedAnchor);
            io_Joint.FrameB =
                ToBullet(inverseB * (connectedWorld - poseB.Position), glm::normalize(inverseB * frameWorld));
        }
        else
        {
            if (computeConnected)
                joint.m_ConnectedAnchor = anchorWorld;
            io_Joint.FrameB = ToBullet(joint.m_ConnectedAnchor, frameWorld);
        }
        joint.m_ConnectedAnchorKnown = true;
        io_Joint.NeedsFrames = false;
    }

    const btTransform frameA = a->CenterFrame.inverse() * io_Joint.FrameA;
    const btTransform frameB = b != nullptr ? b->CenterFrame.inverse() * io_Joint.FrameB : io_Joint.FrameB;
    io_Joint.Constraint = MakeConstraint(
        description, *a->Body, b != nullptr ? *b->Body : btTypedConstraint::getFixedBody(), frameA, frameB);
    m_Bullet.World().addConstraint(io_Joint.Constraint.get(), !joint.EnableCollision());
    if (joint.BreakForce() > 0.0f)
        m_Breakable.push_back(&io_Joint);
    io_Joint.BodyA = a;
    io_Joint.BodyB = b;
    a->Joints.push_back(&io_Joint);
    if (b != nullptr)
        b->Joints.push_back(&io_Joint);
    a->Body->activate(true);
    if (b != nullptr)
        b->Body->activate(true);
    io_Joint.NeedsBuild = false;
}

void WorldCore::RefilterEverything()
{
    m_FilterDirty = false;
    m_Colliders.ForEach(
        [this](ColliderProxy& io_Collider)
        {
            if (!io_Collider.Object)
                return;
            m_Bullet.World().removeCollisionObject(io_Collider.Object.get());
            AddObject(*io_Collider.Object, Layers::Bit(io_Collider.Layer));
            if (io_Collider.Body == nullptr)
                WakeStatic(*io_Collider.Object);
        });
    m_Bodies.ForEach(
        [this](BodyProxy& io_Body)
        {
            if (io_Body.Built)
                MarkBody(io_Body);
        });
}

void WorldCore::SortBodies()
{
    m_BodyOrder.clear();
    m_Bodies.ForEach([this](BodyProxy& io_Body) { m_BodyOrder.push_back(&io_Body); });
    std::stable_sort(m_BodyOrder.begin(), m_BodyOrder.end(),
                     [](const BodyProxy* i_A, const BodyProxy* i_B) { return i_A->Depth < i_B->Depth; });
    m_OrderDirty = false;
}

// --- Step --------------------------------------------------------------------------------------

void WorldCore::Step(float i_Seconds)
{
    Flush();
    if (!(i_Seconds > 0.0f))
        return;
    TakeUpSceneChanges();

    // Bullet compares the impulse of one step, which a slow-motion step makes smaller.
    for (JointProxy* joint : m_Breakable)
        joint->Constraint->setBreakingImpulseThreshold(joint->Owner->BreakForce() * i_Seconds);

    // One simulation step of exactly the engine's step: no sub-steps, no interpolation.
    m_Bullet.World().stepSimulation(i_Seconds, 0, i_Seconds);

    for (BodyProxy* body : m_BodyOrder)
        if (body->InWorld)
            PushBody(*body);
    for (btCollisionObject* object : m_WokenStatics)
        object->setActivationState(ISLAND_SLEEPING);
    m_WokenStatics.clear();
    m_AabbsStale = true;

    // Everything that reads Bullet's state is done before any game code runs.
    std::vector<Notice> notices;
    notices.swap(m_Notices);
    notices.clear();
    m_Sweep.Sweep(m_Bullet.World(), m_Bullet.Filter(), m_Bodies, m_Contacts);
    m_Contacts.Update(m_Bullet.Dispatcher(), m_Colliders, notices);
    m_Sweep.Order(notices, m_Colliders, m_Contacts);
    std::vector<ObjectHandle> broken;
    for (JointProxy* joint : std::vector<JointProxy*>(m_Breakable))
    {
        if (joint->Constraint->isEnabled())
            continue;
        RemoveConstraint(*joint);
        joint->Owner->m_Broken = true;
        broken.push_back(joint->Owner->Handle());
    }

    Deliver(notices);
    notices.swap(m_Notices);

    for (const ObjectHandle handle : broken)
    {
        auto* joint = static_cast<Joint*>(Object::Resolve(handle));
        if (joint == nullptr)
            continue;
        for (Component* component : joint->GetGameObject().GetComponents<Component>())
        {
            auto* receiver = dynamic_cast<PhysicsReceiver*>(component);
            if (receiver != nullptr && component->IsActiveAndEnabled() && Object::IsAlive(handle))
                receiver->OnJointBreak(*joint);
        }
        if (Object::IsAlive(handle))
            joint->GetScene().Destroy(*joint);
    }
}

void WorldCore::TakeUpSceneChanges()
{
    m_Colliders.ForEach([this](ColliderProxy& io_Collider) { CheckCollider(io_Collider); });
    Flush();
    for (BodyProxy* body : m_BodyOrder)
        if (body->InWorld)
            PullBody(*body);
    // A body moved by hand may have found its shape rescaled.
    Flush();
    if (m_OrderDirty)
        SortBodies();
}

void WorldCore::CheckCollider(ColliderProxy& io_Collider)
{
    if (io_Collider.NeedsResolve)
        return;
    if (io_Collider.OwnerObject->Layer() != io_Collider.Layer || !ChainIntact(io_Collider))
    {
        MarkCollider(io_Collider);
        return;
    }
    if (io_Collider.Body == nullptr)
    {
        const glm::mat4& matrix = io_Collider.Node->LocalToWorldMatrix();
        if (matrix == io_Collider.PlacedMatrix || !io_Collider.Object)
            return;
        if (!SameScaleSquared(matrix, io_Collider.ShapeScaleSquared))
        {
            MarkCollider(io_Collider);
            return;
        }
        io_Collider.Object->setWorldTransform(ShapeTransform(io_Collider));
        io_Collider.PlacedMatrix = matrix;
        WakeStatic(*io_Collider.Object);
        return;
    }
    if (io_Collider.Chain.size() < 2)
    {
        // On the body's object: its own scale here, its parents' through the body (PullBody).
        if (io_Collider.Node->LocalScale() != io_Collider.SeenLocalScale)
            CheckScale(io_Collider);
        return;
    }
    if (!SameScaleSquared(io_Collider.Node->LocalToWorldMatrix(), io_Collider.ShapeScaleSquared))
    {
        MarkCollider(io_Collider);
        return;
    }
    // On a descendant of the body's object, which may have moved relative to the body.
    BodyProxy& body = *io_Collider.Body;
    const btTransform local = LocalPoseOf(io_Collider);
    if (SamePose(local, io_Collider.LocalPose))
        return;
    io_Collider.LocalPose = local;
    if (io_Collider.IsTrigger)
    {
        UpdateTriggers(body, ObjectTransform(*body.Node));
        return;
    }
    if (!body.IsKinematic || !body.InWorld)
    {
        MarkBody(body);
        return;
    }
    // A kinematic body is placed from its object every step, so its parts can simply follow.
    if (body.Compound)
    {
        const auto index = std::ranges::find(body.Solids, &io_Collider) - body.Solids.begin();
        body.Compound->updateChildTransform(static_cast<int>(index), body.CenterFrame.inverse() * local);
    }
    else
    {
        body.CenterFrame = local;
    }
}

void WorldCore::UpdateTriggers(const BodyProxy& i_Body, const btTransform& i_ObjectWorld)
{
    for (ColliderProxy* trigger : i_Body.Triggers)
        if (trigger->Object)
            trigger->Object->setWorldTransform(i_ObjectWorld * trigger->LocalPose);
}

void WorldCore::CheckScale(ColliderProxy& io_Collider)
{
    io_Collider.SeenLocalScale = io_Collider.Node->LocalScale();
    if (!SameScaleSquared(io_Collider.Node->LocalToWorldMatrix(), io_Collider.ShapeScaleSquared))
        MarkCollider(io_Collider);
}

void WorldCore::RememberPlace(BodyProxy& io_Body)
{
    const Transform& transform = *io_Body.Node;
    io_Body.SeenLocalPosition = transform.LocalPosition();
    io_Body.SeenLocalRotation = transform.LocalRotation();
    io_Body.SeenParentMatrix =
        transform.Parent() != nullptr ? transform.Parent()->LocalToWorldMatrix() : glm::mat4(1.0f);
}

bool WorldCore::StillInPlace(const BodyProxy& i_Body)
{
    // Bit for bit: a difference in a zero's sign only costs a teleport to where it is.
    const Transform& transform = *i_Body.Node;
    return transform.LocalPosition() == i_Body.SeenLocalPosition &&
           transform.LocalRotation() == i_Body.SeenLocalRotation &&
           (transform.Parent() == nullptr || std::memcmp(&transform.Parent()->LocalToWorldMatrix(),
                                                         &i_Body.SeenParentMatrix, sizeof(glm::mat4)) == 0);
}

void WorldCore::PullBody(BodyProxy& io_Body)
{
    Transform& transform = *io_Body.Node;
    if (transform.Parent() != io_Body.Parent)
    {
        io_Body.Parent = transform.Parent();
        io_Body.Depth = DepthOf(transform);
        m_OrderDirty = true;
    }
    btRigidBody& body = *io_Body.Body;
    const bool moveAsked = io_Body.HasMovePosition || io_Body.HasMoveRotation;

    if (io_Body.IsKinematic)
    {
        Pose target = ObjectPose(transform);
        if (io_Body.HasMovePosition)
            target.Position = io_Body.MoveTarget.Position;
        if (io_Body.HasMoveRotation)
            target.Rotation = io_Body.MoveTarget.Rotation;
        // Set every step: Bullet derives the kinematic velocity from the change.
        const btTransform objectWorld = ToBullet(target.Position, target.Rotation);
        if (io_Body.Owner->SweepsTriggers())
            m_Sweep.Plan(io_Body, body.getWorldTransform() * io_Body.CenterFrame.inverse(), objectWorld);
        body.setWorldTransform(objectWorld * io_Body.CenterFrame);
        io_Body.LastPose = target;
        UpdateTriggers(io_Body, objectWorld);
        if (!StillInPlace(io_Body))
            NoticeParentsMoved(io_Body);
        return;
    }
    if (moveAsked)
    {
        Pose target = ObjectPose(transform);
        if (io_Body.HasMovePosition)
            target.Position = io_Body.MoveTarget.Position;
        if (io_Body.HasMoveRotation)
            target.Rotation = io_Body.MoveTarget.Rotation;
        io_Body.HasMovePosition = false;
        io_Body.HasMoveRotation = false;
        m_PoseWriter.Write(transform, target);
    }
    else if (StillInPlace(io_Body))
    {
        return;
    }
    // Moved by hand: teleport, keeping the velocity. A move of a parent may have scaled it too.
    const Pose pose = ObjectPose(transform);
    const btTransform objectWorld = ToBullet(pose.Position, pose.Rotation);
    body.setWorldTransform(objectWorld * io_Body.CenterFrame);
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.activate(true);
    UpdateTriggers(io_Body, objectWorld);
    NoticeParentsMoved(io_Body);
}

void WorldCore::NoticeParentsMoved(BodyProxy& io_Body)
{
    RememberPlace(io_Body);
    for (ColliderProxy* part : io_Body.Solids)
        CheckScale(*part);
    for (ColliderProxy* trigger : io_Body.Triggers)
        CheckScale(*trigger);
}

void WorldCore::PushBody(BodyProxy& io_Body)
{
    Transform& transform = *io_Body.Node;
    if (io_Body.IsKinematic)
    {
        if (io_Body.HasMovePosition || io_Body.HasMoveRotation)
        {
            io_Body.HasMovePosition = false;
            io_Body.HasMoveRotation = false;
            m_PoseWriter.Write(transform, io_Body.LastPose);
        }
        return;
    }
    const btRigidBody& body = *io_Body.Body;
    if (!body.isActive())
        return;
    const btTransform objectWorld = body.getWorldTransform() * io_Body.CenterFrame.inverse();
    m_PoseWriter.Write(transform, {ToGlm(objectWorld.getOrigin()), ToGlm(objectWorld.getRotation())});
    RememberPlace(io_Body);
    UpdateTriggers(io_Body, objectWorld);
}

// --- Notices -----------------------------------------------------------------------------------

void WorldCore::Deliver(const std::vector<Notice>& i_Notices)
{
    for (const Notice& notice : i_Notices)
    {
        if (notice.Kind == NoticeKind::TriggerEnter)
        {
            if (m_Colliders.Find(notice.IdA, notice.GenerationA) == nullptr ||
                m_Colliders.Find(notice.IdB, notice.GenerationB) == nullptr)
                continue;
            // Announced before the handlers run, so an exit caused by one of them goes out too.
            m_Contacts.MarkAnnounced(notice.IdA, notice.IdB);
        }
        // Not held any more: a collider left meanwhile, and its exit went out then.
        if (notice.PassedThrough && !m_Contacts.Release(notice.IdA, notice.IdB, m_Colliders))
            continue;
        DeliverSide(notice, true);
        DeliverSide(notice, false);
    }
}

void WorldCore::DeliverSide(const Notice& i_Notice, bool i_ToA)
{
    if (!(i_ToA ? i_Notice.ReceiversA : i_Notice.ReceiversB))
        return;
    const std::uint32_t selfId = i_ToA ? i_Notice.IdA : i_Notice.IdB;
    const std::uint32_t selfGeneration = i_ToA ? i_Notice.GenerationA : i_Notice.GenerationB;
    const std::uint32_t otherId = i_ToA ? i_Notice.IdB : i_Notice.IdA;
    const std::uint32_t otherGeneration = i_ToA ? i_Notice.GenerationB : i_Notice.GenerationA;
    std::uint64_t generation = PhysicsReceiver::Generation();
    // Who has been told: a handler may add or remove receivers, or remove either collider, so
    // everything is looked up again before each call and a changed list is walked anew.
    HandleSet told;
    std::size_t next = 0;
    for (;;)
    {
        ColliderProxy* self = m_Colliders.Find(selfId, selfGeneration);
        const ColliderProxy* other = m_Colliders.Find(otherId, otherGeneration);
        if (self == nullptr || other == nullptr)
            return;
        const std::vector<ReceiverList::Entry>& receivers = self->Receivers.Current(*self->OwnerObject);
        if (PhysicsReceiver::Generation() != generation)
        {
            generation = PhysicsReceiver::Generation();
            next = 0;
        }
        if (next >= receivers.size())
            return;
        const ReceiverList::Entry entry = receivers[next++];
        if (!Object::IsAlive(entry.Handle) || told.Contains(entry.Handle))
            continue;
        if (!entry.Owner->IsActiveAndEnabled())
            continue;
        told.Add(entry.Handle);
        switch (i_Notice.Kind)
        {
        case NoticeKind::TriggerEnter:
            entry.Receiver->OnTriggerEnter(*other->Owner);
            break;
        case NoticeKind::TriggerStay:
            entry.Receiver->OnTriggerStay(*other->Owner);
            break;
        case NoticeKind::TriggerExit:
            entry.Receiver->OnTriggerExit(*other->Owner);
            break;
        case NoticeKind::CollisionEnter:
        {
            Collision collision;
            collision.Collider = other->Owner;
            collision.Rigidbody = other->AttachedBody.Get();
            collision.ThisCollider = self->Owner;
            collision.Point = i_Notice.Point;
            collision.Normal = i_ToA ? i_Notice.NormalTowardA : -i_Notice.NormalTowardA;
            entry.Receiver->OnCollisionEnter(collision);
            break;
        }
        }
    }
}

// --- Settings and queries ------------------------------------------------------------------------

void WorldCore::SetGravity(glm::vec3 i_Gravity)
{
    m_Gravity = i_Gravity;
    m_Bullet.World().setGravity(ToBullet(i_Gravity));
    // Bullet only passes the change to awake bodies.
    m_Bodies.ForEach(
        [this](BodyProxy& io_Body)
        {
            if (io_Body.Built && io_Body.Owner->UseGravity())
            {
                io_Body.Body->setGravity(ToBullet(m_Gravity));
                if (!io_Body.IsKinematic)
                    io_Body.Body->activate(true);
            }
        });
}

void WorldCore::SetLayersCollide(int i_LayerA, int i_LayerB, bool i_Collide)
{
    auto& maskA = m_CollisionMasks[static_cast<std::size_t>(i_LayerA)];
    auto& maskB = m_CollisionMasks[static_cast<std::size_t>(i_LayerB)];
    const LayerMask oldA = maskA;
    const LayerMask oldB = maskB;
    if (i_Collide)
    {
        maskA |= Layers::Bit(i_LayerB);
        maskB |= Layers::Bit(i_LayerA);
    }
    else
    {
        maskA &= ~Layers::Bit(i_LayerB);
        maskB &= ~Layers::Bit(i_LayerA);
    }
    if (maskA == oldA && maskB == oldB)
        return;
    m_FilterDirty = true;
    m_Dirty = true;
}

void WorldCore::RefreshAabbs()
{
    Flush();
    if (!m_AabbsStale)
        return;
    m_Bullet.World().updateAabbs();
    m_AabbsStale = false;
}

std::optional<RaycastHit> WorldCore::Raycast(glm::vec3 i_Origin, glm::vec3 i_Direction, float i_Distance,
                                             QueryFilter i_Filter)
{
    RefreshAabbs();
    return RayClosest(m_Bullet.World(), i_Origin, i_Direction, i_Distance, i_Filter);
}

std::vector<RaycastHit> WorldCore::RaycastAll(glm::vec3 i_Origin, glm::vec3 i_Direction, float i_Distance,
                                              QueryFilter i_Filter)
{
    RefreshAabbs();
    return RayAll(m_Bullet.World(), i_Origin, i_Direction, i_Distance, i_Filter);
}

std::vector<Collider*> WorldCore::OverlapSphere(glm::vec3 i_Center, float i_Radius, QueryFilter i_Filter)
{
    RefreshAabbs();
    return SphereOverlap(m_Bullet.World(), i_Center, i_Radius, i_Filter);
}

} // namespace Lumo::Engine::PhysicsInternal
