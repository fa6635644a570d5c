/*
 * Turns queued records into Bullet objects. Flush works in three stages that feed each other:
 * Resolve finds a collider's body and shape and marks the body, Build assembles the body and marks
 * its joints if the centre of mass moved, and BuildJoint links bodies that are built. Shapes
 * belong to the collider records and Bullet holds plain pointers to them, so a body or object is
 * taken out of the world before a shape it uses is replaced. Poses are kept relative to the
 * object, and CenterFrame leads from there to Bullet's centre of mass.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ConstraintBuilder.h"
#include "engine/physics/internal/Conversions.h"
#include "engine/physics/internal/ShapeBuilder.h"
#include "engine/physics/internal/ShapeFrame.h"
#include "engine/physics/internal/WorldChecks.h"
#include "engine/physics/internal/WorldCore.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
// Bullet keeps (1 - damping)^dt of a velocity per step; a decay rate r keeps exp(-r dt).
float DampingOf(float i_Rate)
{
    // A rate of 0.5 gives 1 - exp(-0.5), about 0.39. Over a step of 0.02 s Bullet then keeps
    // 0.61^0.02, about 0.99 of the velocity, the same as exp(-0.5 * 0.02). Negative rates count as
    // 0, which means no damping.
    return 1.0f - std::exp(-std::max(0.0f, i_Rate));
}
} // namespace

void WorldCore::Flush()
{
    if (!m_Dirty)
        return;
    m_Dirty = false;
    // Runs before the lists are taken, so the bodies it marks are rebuilt in this flush.
    if (m_FilterDirty)
        RefilterEverything();

    std::vector<ColliderProxy*> colliders;
    // The list is swapped out so that marks made while it is worked through go into the member
    // list and do not disturb the loop.
    colliders.swap(m_PendingColliders);
    for (ColliderProxy* collider : colliders)
    {
        collider->Pending = false;
        Resolve(*collider);
    }
    std::vector<BodyProxy*> bodies;
    // Taken after the colliders are resolved, so it includes the bodies they marked.
    bodies.swap(m_PendingBodies);
    for (BodyProxy* body : bodies)
    {
        body->Pending = false;
        Build(*body);
    }
    // Joints waiting for a body stay in the list and are tried again at every flush.
    std::vector<JointProxy*> joints;
    // Taken after the bodies are built, so it includes joints whose body got a new centre of mass.
    joints.swap(m_PendingJoints);
    for (JointProxy* joint : joints)
    {
        joint->Pending = false;
        BuildJoint(*joint);
        if (joint->NeedsBuild && !joint->Pending)
        {
            // Queued by hand and not through MarkJoint, which would set m_Dirty and make each
            // later call flush again for a joint that is still waiting.
            joint->Pending = true;
            m_PendingJoints.push_back(joint);
        }
    }
    // Comes after the builds, since Build sets the depth the order is based on.
    if (m_OrderDirty)
        SortBodies();
    m_AabbsStale = true;
}

// The chain runs from the collider's transform up to the body's, both included, or up to the root
// if there is no body. With a body two levels above the collider it has three entries. A Rigidbody
// that is not registered in this world is passed over and the search goes on above it.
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

// Puts a collider where it belongs: a solid one with a body becomes part of that body's shape,
// while a trigger or a static collider gets a collision object of its own.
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

    // Placed means it has its own object or is listed among its body's solids. After RemoveBody it
    // is neither, so it is placed again even if nothing else differs.
    const bool placed = io_Collider.Object != nullptr ||
                        (io_Collider.Body != nullptr &&
                         std::find(io_Collider.Body->Solids.begin(), io_Collider.Body->Solids.end(),
                                   &io_Collider) != io_Collider.Body->Solids.end());
    // With nothing changed the body stays in the world as it is, and just the chain of parents is
    // renewed.
    if (placed && !io_Collider.NeedsShape && body == io_Collider.Body && layer == io_Collider.Layer &&
        trigger == io_Collider.IsTrigger && SameScale(scale, io_Collider.ShapeScale))
    {
        io_Collider.Chain = std::move(chain);
        return;
    }

    // Has to run while Body and Shape still have their old values: it takes the collider out of
    // the old body, and that body or the object still points at the old shape.
    Detach(io_Collider);
    io_Collider.Chain = std::move(chain);
    io_Collider.Layer = layer;
    io_Collider.IsTrigger = trigger;
    io_Collider.Body = body;
    io_Collider.AttachedBody = body != nullptr ? body->Owner : nullptr;
    // A change of layer, body or trigger flag alone keeps the shape.
    if (io_Collider.NeedsShape || !SameScale(scale, io_Collider.ShapeScale) || !io_Collider.Shape)
    {
        BuiltShape built = PhysicsInternal::BuildShape(owner.Geometry(), scale);
        io_Collider.Shape = std::move(built.Shape);
        io_Collider.ShapeCenter = built.Center;
        io_Collider.ShapeVolume = built.Volume;
        io_Collider.ShapeScale = scale;
        // Kept squared for SameScaleSquared, which compares without taking roots: a scale of 2 is
        // stored as 4.
        io_Collider.ShapeScaleSquared = scale * scale;
        io_Collider.SeenLocalScale = io_Collider.Node->LocalScale();
        io_Collider.NeedsShape = false;
    }
    // Needs the new Body and ShapeCenter, so it follows both.
    if (body != nullptr)
        io_Collider.LocalPose = LocalPoseOf(io_Collider);
    if (body != nullptr && !trigger)
    {
        body->Solids.push_back(&io_Collider);
        // The body leaves the world until Flush builds it again with the new part.
        TakeOutOfWorld(*body);
        MarkBody(*body);
        return;
    }
    PlaceOwnObject(io_Collider);
    if (body != nullptr)
        body->Triggers.push_back(&io_Collider);
}

// A collider with its own object is static or a trigger; one without is a solid in its body's
// shape. Calling this on a collider that is not placed changes nothing.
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
    // The shape's centre is turned with the object before it is added: a centre of (0, 1, 0) on an
    // object turned 90 degrees about z moves the shape by (-1, 0, 0).
    const Pose frame = ShapeWorldPose(*i_Collider.Owner);
    return ToBullet(frame.Position + frame.Rotation * i_Collider.ShapeCenter, frame.Rotation);
}

// The collider must have a body. The pose is relative to the body's object and not to its centre
// of mass: an unrotated object at x = 10 with the shape at x = 12 gives an offset of 2.
btTransform WorldCore::LocalPoseOf(const ColliderProxy& i_Collider) const
{
    return ObjectTransform(*i_Collider.Body->Node).inverse() * ShapeTransform(i_Collider);
}

// Joins the masks of the layers in the group, so a body with parts on layers 1 and 3 may meet
// whatever either of them may meet.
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
    // The pointer and the kind in the user index belong together: the kind tells which record type
    // the pointer leads to. Build writes the same pair on bodies.
    object->setUserPointer(&io_Collider);
    object->setUserIndex(static_cast<int>(ObjectKind::Collider));
    object->setUserIndex2(static_cast<int>(io_Collider.Id));
    object->setUserIndex3(-1);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Overlaps are still found, but Bullet does not push anything apart.
    if (io_Collider.IsTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // A trigger on a body is placed from the body's object and its local pose. A static collider
    // is placed from its own transform, and the matrix used is remembered in PlacedMatrix.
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
    // The object is listed once, however often it is woken. Whoever destroys it must erase it from
    // this list first, as Detach and RemoveBody do.
    if (std::find(m_WokenStatics.begin(), m_WokenStatics.end(), &io_Object) == m_WokenStatics.end())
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
    // The body is left with its own empty shape, so it points at neither the compound freed below
    // nor a collider's shape that may soon be replaced. The btRigidBody itself stays and keeps its
    // velocity for the next Build.
    io_Body.Body->setCollisionShape(&io_Body.Empty);
    io_Body.Compound.reset();
}

// The body must be out of the world, because its shape and its centre of mass change here.
void WorldCore::BuildShape(BodyProxy& io_Body)
{
    io_Body.Compound.reset();
    if (io_Body.Solids.empty())
    {
        io_Body.CenterFrame.setIdentity();
        io_Body.Body->setCollisionShape(&io_Body.Empty);
        return;
    }
    // A single collider needs no compound. Bullet's body then takes on the shape's own position
    // and rotation, and CenterFrame records them.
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
        // Volumes 1 at x = 0 and 3 at x = 4 give (0 + 12) / 4, a centre at x = 3. The children
        // added below then sit at -3 and 1 around it.
        center += solid->ShapeVolume * ToGlm(solid->LocalPose.getOrigin());
        total += solid->ShapeVolume;
    }
    io_Body.CenterFrame = btTransform(btQuaternion::getIdentity(), ToBullet(center / total));
    const btTransform toCenter = io_Body.CenterFrame.inverse();
    // The first argument turns on Bullet's tree over the children, here from nine parts on. The
    // compound does not own its children; they stay with the collider records.
    io_Body.Compound =
        std::make_unique<btCompoundShape>(io_Body.Solids.size() > 8, static_cast<int>(io_Body.Solids.size()));
    for (const ColliderProxy* solid : io_Body.Solids)
        io_Body.Compound->addChildShape(toCenter * solid->LocalPose, solid->Shape.get());
    io_Body.Body->setCollisionShape(io_Body.Compound.get());
}

// Creates the body on the first call and brings it up to date on later ones. Either way it is
// taken out and added again, since Bullet reads the filter group and mask when a body is added.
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
    // Copied before BuildShape overwrites it; the end of this method compares the two.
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
        // Kept from falling asleep, so its moves are taken up in each step.
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    else
    {
        // Without colliders there is no shape to derive an inertia from, so each axis gets the
        // mass itself: a mass of 2 gives (2, 2, 2).
        btVector3 inertia(1.0f, 1.0f, 1.0f);
        if (io_Body.Solids.empty())
            inertia *= owner.Mass();
        else
            body.getCollisionShape()->calculateLocalInertia(owner.Mass(), inertia);
        body.setMassProps(owner.Mass(), inertia);
        // Clears what an earlier build as a kinematic body may have set. The sleep state and timer
        // below are reset for the same reason, so the changed body starts awake.
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    body.updateInertiaTensor();
    body.setDamping(DampingOf(owner.Drag()), DampingOf(owner.AngularDrag()));
    // With the flag set Bullet leaves the body out when the world's gravity is handed to bodies,
    // which would otherwise overwrite the zero set below.
    if (owner.UseGravity())
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(owner.UseGravity() ? ToBullet(m_Gravity) : btVector3(0.0f, 0.0f, 0.0f));

    const Transform& transform = owner.GetTransform();
    const btTransform objectWorld = ObjectTransform(transform);
    // Bullet's transform is that of the centre of mass: an unrotated object at x = 10 with its
    // centre at 3 puts the body at x = 13.
    body.setWorldTransform(objectWorld * io_Body.CenterFrame);
    // Bullet derives a kinematic body's velocity from the difference between these two transforms,
    // so leaving the old one would turn this placement into a sudden motion.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // The velocity stored in the component is handed over once. On a rebuild the btRigidBody still
    // has its current velocity, which must not be replaced.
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
    // With no solids there is no layer to collect, so the object's own layer stands in.
    if (group == Layers::None)
        group = Layers::Bit(owner.GetGameObject().Layer());
    // A body without solid colliders has nothing to touch.
    const LayerMask mask = io_Body.Solids.empty() ? Layers::None : MaskOfGroup(group);
    // A body of one collider is, to every lookup, that collider.
    if (io_Body.Solids.size() == 1)
    {
        // For the lookup by user pointer the body carries the collider's record here, and its own
        // record in the other branch. The number of solids decides, so a change in it has to come
        // through Build.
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
    // A constraint's frames are measured from the centre of mass, so a joint made for the old
    // centre has to be made again.
    if (!(io_Body.CenterFrame == oldCenter))
        for (JointProxy* joint : io_Body.Joints)
            MarkJoint(*joint);
}

// Works on a joint that was never built too, where the constraint and both bodies are null.
// NeedsBuild is left alone, so a caller that wants the joint back must mark it.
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
        // A body that fell asleep while held by the joint would otherwise stay hanging after it is
        // gone.
        if (body->Body && !body->IsKinematic)
            body->Body->activate(true);
    }
    io_Joint.BodyA = nullptr;
    io_Joint.BodyB = nullptr;
}

// NeedsBuild tells Flush the outcome: cleared, the joint is done with; still set, the joint goes
// back into the queue.
void WorldCore::BuildJoint(JointProxy& io_Joint)
{
    if (!io_Joint.NeedsBuild)
        return;
    Joint& joint = *io_Joint.Owner;
    if (joint.IsBroken())
    {
        // A broken joint leaves the queue for good and is not built again.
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
    // A body registered in another world counts as missing here.
    BodyProxy* const a = ownBody->m_Core == this ? ownBody->m_Proxy : nullptr;
    BodyProxy* const b = connected != nullptr && connected->m_Core == this ? connected->m_Proxy : nullptr;
    // Waits (NeedsBuild stays set) until both bodies are in the world.
    if (a == nullptr || !a->Built || (connected != nullptr && (b == nullptr || !b->Built)))
        return;
    RemoveConstraint(io_Joint);

    const JointDescription description = joint.Description();
    // The frames are kept relative to the objects and not to the centres of mass. A body whose
    // shape changed thus gets a new constraint from the same frames, and the joint keeps its rest
    // pose.
    if (io_Joint.NeedsFrames)
    {
        const Transform& transformA = ownBody->GetTransform();
        const Pose poseA = ObjectPose(transformA);
        const glm::quat inverseA = glm::inverse(poseA.Rotation);
        const glm::vec3 anchorWorld = transformA.TransformPoint(joint.Anchor());
        const glm::quat frameInA = JointFrameRotation(description, joint.Axis());
        const glm::quat frameWorld = poseA.Rotation * frameInA;
        // The anchor's world point already includes the scale, so the frame is taken back by
        // position and rotation alone: an anchor at x = 7 on an unrotated body at x = 5 gives 2.
        io_Joint.FrameA = ToBullet(inverseA * (anchorWorld - poseA.Position), frameInA);

        // Worked out once. Later rebuilds find m_ConnectedAnchorKnown set and use the stored
        // anchor, even if the bodies have moved apart meanwhile.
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
            // Taking A's world rotation into B's space makes the two frames agree in the world at
            // this moment, so the joint counts the present rotation between the bodies as its
            // zero. Normalizing removes the rounding of the product.
            io_Joint.FrameB =
                ToBullet(inverseB * (connectedWorld - poseB.Position), glm::normalize(inverseB * frameWorld));
        }
        else
        {
            // Without a connected body the anchor is a point in the world, and frame B is a world
            // pose.
            if (computeConnected)
                joint.m_ConnectedAnchor = anchorWorld;
            io_Joint.FrameB = ToBullet(joint.m_ConnectedAnchor, frameWorld);
        }
        joint.m_ConnectedAnchorKnown = true;
        io_Joint.NeedsFrames = false;
    }

    // Moves the frame from the object to the centre of mass, which Bullet measures from: an anchor
    // at 2 with the centre at 3, unrotated, becomes -1.
    const btTransform frameA = a->CenterFrame.inverse() * io_Joint.FrameA;
    const btTransform frameB = b != nullptr ? b->CenterFrame.inverse() * io_Joint.FrameB : io_Joint.FrameB;
    io_Joint.Constraint = MakeConstraint(
        description, *a->Body, b != nullptr ? *b->Body : btTypedConstraint::getFixedBody(), frameA, frameB);
    // The second argument switches off collisions between the linked bodies, hence the negation.
    m_Bullet.World().addConstraint(io_Joint.Constraint.get(), !joint.EnableCollision());
    // A break force of 0 or less leaves the joint out of the list of joints that can break.
    if (joint.BreakForce() > 0.0f)
        m_Breakable.push_back(&io_Joint);
    io_Joint.BodyA = a;
    io_Joint.BodyB = b;
    // Lets RemoveBody and Build reach the joint from either body; RemoveConstraint undoes it.
    a->Joints.push_back(&io_Joint);
    if (b != nullptr)
        b->Joints.push_back(&io_Joint);
    a->Body->activate(true);
    if (b != nullptr)
        b->Body->activate(true);
    io_Joint.NeedsBuild = false;
}

// Bullet stores group and mask with the object when it is added, so changed masks reach objects
// already in the world by adding them again.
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
            // Build adds a body with fresh masks. Bodies not built yet get them on their first
            // build.
            if (io_Body.Built)
                MarkBody(io_Body);
        });
}

void WorldCore::SortBodies()
{
    // Filled anew from the table, so bodies added since the last sort are included. RemoveBody can
    // erase an entry without sorting, as the rest stays in order.
    m_BodyOrder.clear();
    m_Bodies.ForEach([this](BodyProxy& io_Body) { m_BodyOrder.push_back(&io_Body); });
    std::stable_sort(m_BodyOrder.begin(), m_BodyOrder.end(),
                     [](const BodyProxy* i_A, const BodyProxy* i_B) { return i_A->Depth < i_B->Depth; });
    m_OrderDirty = false;
}

} // namespace Lumo::Engine::PhysicsInternal
