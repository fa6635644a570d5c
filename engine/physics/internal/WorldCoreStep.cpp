/*
 * Runs one physics step: scene changes go into Bullet, Bullet simulates, and the results come back
 * as transforms and notices. Colliders are compared with the state remembered for them, then
 * bodies are pulled from their objects, with a flush after each pass to take up what was marked.
 * After the simulation, moved bodies are written back to the scene, and contacts and broken joints
 * are gathered before any handler runs. Change counts and remembered local poses let resting
 * objects be skipped, and they tell a move made by hand from one the simulation wrote.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Conversions.h"
#include "engine/physics/internal/ShapeFrame.h"
#include "engine/physics/internal/WorldChecks.h"
#include "engine/physics/internal/WorldCore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Lumo::Engine::PhysicsInternal
{

namespace
{
// Used squared against a squared distance, and as it is against the rotation's dot product.
constexpr float k_LocalPoseTolerance = 1e-6f;

// A quaternion and its negation are the same rotation, hence the inner abs: a dot product of -1
// gives |1 - 1| = 0 and counts as equal.
bool SamePose(const btTransform& i_A, const btTransform& i_B)
{
    return (i_A.getOrigin() - i_B.getOrigin()).length2() <= k_LocalPoseTolerance * k_LocalPoseTolerance &&
           std::abs(std::abs(i_A.getRotation().dot(i_B.getRotation())) - 1.0f) <= k_LocalPoseTolerance;
}

// Tells whether the hierarchy still matches the recorded chain, where each entry's parent must be
// the next entry. For {c, b, a}, c's parent must be b and b's must be a. Writing i + 1 < size
// keeps an empty chain from wrapping below zero.
bool ChainIntact(const ColliderProxy& i_Collider)
{
    const std::vector<const Transform*>& chain = i_Collider.Chain;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i]->Parent() != chain[i + 1])
            return false;
    // A static collider's chain ends at its root.
    return i_Collider.Body != nullptr || chain.empty() || chain.back()->Parent() == nullptr;
}
} // namespace

void WorldCore::Step(float i_Seconds)
{
    Flush();
    // Written as a negated comparison so that a NaN step returns here as well as zero and negative
    // ones; pending changes have been flushed by then.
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
    // Read before the list is cleared, because the contact update further down still needs to
    // know.
    const bool staticsMoved = !m_WokenStatics.empty();
    for (btCollisionObject* object : m_WokenStatics)
        object->setActivationState(ISLAND_SLEEPING);
    m_WokenStatics.clear();
    m_AabbsStale = true;

    // Everything that reads Bullet's state is done before any game code runs.
    std::vector<Notice> notices;
    // The list leaves the member while handlers run and is swapped back after Deliver, so its
    // storage is reused from step to step and nothing done by a handler through m_Notices touches
    // the list being walked.
    notices.swap(m_Notices);
    notices.clear();
    m_Sweep.Sweep(m_Bullet.World(), m_Bullet.Filter(), m_Bodies, m_Contacts);
    m_Contacts.Update(m_Bullet.Dispatcher(), m_Colliders, staticsMoved, notices);
    m_Sweep.Order(notices, m_Colliders, m_Contacts);
    const std::vector<ObjectHandle> broken = TakeOutBrokenJoints();

    Deliver(notices);
    notices.swap(m_Notices);
    DeliverJointBreaks(broken);
}

std::vector<ObjectHandle> WorldCore::TakeOutBrokenJoints()
{
    std::vector<ObjectHandle> broken;
    // Walks a copy, so m_Breakable may change while constraints are taken out.
    for (JointProxy* joint : std::vector<JointProxy*>(m_Breakable))
    {
        // Bullet disables a constraint whose impulse went over its breaking threshold.
        if (joint->Constraint->isEnabled())
            continue;
        RemoveConstraint(*joint);
        joint->Owner->m_Broken = true;
        // Handles, not pointers: a contact handler may destroy the joint before its break is
        // delivered.
        broken.push_back(joint->Owner->Handle());
    }
    return broken;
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
    // A static collider or one on a sleeping body changes only when its transform does.
    const bool still =
        io_Collider.Body == nullptr || (!io_Collider.Body->Awake && !io_Collider.Body->IsKinematic);
    if (still && io_Collider.Seen && io_Collider.Node->ChangeCount() == io_Collider.SeenChanges)
        return;
    // Cleared first, so a collider that is marked or not still gets the full comparison again next
    // time.
    io_Collider.Seen = false;
    TakeUpCollider(io_Collider);
    if (!still || io_Collider.NeedsResolve)
        return;
    // An up-to-date matrix is what lets every later change above reach the count.
    io_Collider.Node->LocalToWorldMatrix();
    io_Collider.Seen = true;
    io_Collider.SeenChanges = io_Collider.Node->ChangeCount();
}

void WorldCore::TakeUpCollider(ColliderProxy& io_Collider)
{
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
    // Compared before the pose, since a changed scale calls for a new shape and moving the old one
    // would not do.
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
    // The mark is taken up by the flush that follows the collider pass, before bodies are pulled.
    if (!body.IsKinematic || !body.InWorld)
    {
        MarkBody(body);
        return;
    }
    // A kinematic body is placed from its object every step, so its parts can simply follow.
    if (body.Compound)
    {
        // The position in Solids doubles as the compound's child index, so both must keep the same
        // order.
        const auto index =
            std::find(body.Solids.begin(), body.Solids.end(), &io_Collider) - body.Solids.begin();
        // Children are placed relative to the centre frame: unrotated, with the centre at (0, 1,
        // 0) and the part at (0, 3, 0), the child goes to (0, 2, 0).
        body.Compound->updateChildTransform(static_cast<int>(index), body.CenterFrame.inverse() * local);
    }
    else
    {
        body.CenterFrame = local;
    }
}

// Triggers have collision objects of their own, placed from the object's pose and not from the
// body's centre frame.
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

// Brings a body to where its object is. A kinematic body is placed on each call that gets past the
// first check; another one is teleported only if a move was asked for or its place differs from
// the remembered one.
void WorldCore::PullBody(BodyProxy& io_Body)
{
    Transform& transform = *io_Body.Node;
    if (io_Body.Seen && !io_Body.HasMovePosition && !io_Body.HasMoveRotation &&
        transform.ChangeCount() == io_Body.SeenChanges)
        return;
    io_Body.Seen = false;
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
        // Planned before the new transform is set, because the start of the sweep is read from the
        // body's current one.
        if (io_Body.Owner->SweepsTriggers())
            m_Sweep.Plan(io_Body, body.getWorldTransform() * io_Body.CenterFrame.inverse(), objectWorld);
        body.setWorldTransform(objectWorld * io_Body.CenterFrame);
        // Kept for PushBody, which writes it to the object after the step if a move was asked for;
        // the move flags therefore stay set here.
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
        // Written to the object first, so an asked move then takes the same path as one made by
        // hand.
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
    // Bullet keeps a separate interpolation transform, which would otherwise still hold the old
    // place.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.activate(true);
    UpdateTriggers(io_Body, objectWorld);
    NoticeParentsMoved(io_Body);
}

void WorldCore::NoticeParentsMoved(BodyProxy& io_Body)
{
    // Without this the next step would see the same difference and teleport the body again.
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
    {
        // Lets CheckCollider skip this body's colliders for as long as their change counts stay
        // the same.
        io_Body.Awake = false;
        if (!io_Body.Seen)
        {
            // In place (taken up before the step, not moved by it); see CheckCollider.
            transform.LocalToWorldMatrix();
            io_Body.Seen = true;
            io_Body.SeenChanges = transform.ChangeCount();
        }
        return;
    }
    io_Body.Awake = true;
    io_Body.Seen = false;
    // Undoes the centre frame: unrotated, a body at (5, 2, 0) with its centre at (0, 1, 0) puts
    // the object at (5, 1, 0).
    const btTransform objectWorld = body.getWorldTransform() * io_Body.CenterFrame.inverse();
    m_PoseWriter.Write(transform, {ToGlm(objectWorld.getOrigin()), ToGlm(objectWorld.getRotation())});
    // Must follow the write, so that StillInPlace does not take the simulation's own motion for a
    // move by hand.
    RememberPlace(io_Body);
    UpdateTriggers(io_Body, objectWorld);
}

} // namespace Lumo::Engine::PhysicsInternal
