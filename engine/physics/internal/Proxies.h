#pragma once
// The world's records of its bodies, colliders and joints: the Bullet objects made for each
// component and what the world needs to keep them in step with the scene. Bullet objects point
// back to these records through their user pointer and user index (ObjectKind); an object that is
// one collider also carries that collider's number (user index 2) and a receiver hint (user index
// 3, see ContactTracker).

#include "engine/core/Ref.h"
#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/Pose.h"
#include "engine/physics/internal/ReceiverList.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

namespace Lumo::Engine
{
class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Engine::PhysicsInternal
{

struct BodyProxy;
struct JointProxy;

enum class ObjectKind : int
{
    Body = 1,    // a BodyProxy's rigid body (one of several colliders, or of none)
    Collider = 2 // a ColliderProxy's own object (static colliders, triggers), or the rigid body
                 // of a body whose shape is that one collider
};

struct ColliderProxy
{
    // What the contact tracker reads for every touching pair comes first, in one cache line.
    std::uint32_t Id = 0;
    std::uint32_t Generation = 0;
    bool IsTrigger = false;
    // Whether the collider was last checked while it could not move by itself (static, or on a
    // sleeping body), with its transform's change count then: while that count stays, the
    // per-step check has nothing to find.
    bool Seen = false;
    int Layer = 0;
    std::uint32_t PairCount = 0; // pairs the contact tracker holds for it
    std::uint32_t SeenChanges = 0;
    BodyProxy* Body = nullptr;
    // The owner's object and transform, kept at hand for the per-step checks.
    const GameObject* OwnerObject = nullptr;
    ReceiverList Receivers;
    Collider* Owner = nullptr;
    Transform* Node = nullptr;

    // Set when the collider was first taken in and after anything that may change where it
    // belongs; the next flush works it out again.
    bool NeedsResolve = true;
    bool NeedsShape = true;
    bool Pending = false;
    bool EverResolved = false;

    // What AttachedRigidbody answers. It outlives Body while a body that went away is replaced at
    // the next flush, so exit notices sent meanwhile still name the body the collider moved with.
    Ref<Rigidbody> AttachedBody;
    // The transforms from the collider's object up to its body's object (or to its root, for a
    // static collider), to notice re-parenting.
    std::vector<const Transform*> Chain;

    std::unique_ptr<btCollisionShape> Shape;
    // The collider's own Bullet object: static colliders and triggers. Solid colliders of a body
    // are part of the body's shape instead.
    std::unique_ptr<btCollisionObject> Object;
    glm::vec3 ShapeScale{1.0f};
    glm::vec3 ShapeScaleSquared{1.0f}; // compared each step without square roots
    // The object's own scale when the shape was made: on a body's object, the per-step check
    // compares only this (the body notices moves of the parents).
    glm::vec3 SeenLocalScale{1.0f};
    // The shape's origin in the collider's frame, and its volume (see ShapeBuilder).
    glm::vec3 ShapeCenter{0.0f};
    float ShapeVolume = 0.0f;
    // Pose of the shape relative to the body's object, for attached colliders.
    btTransform LocalPose = btTransform::getIdentity();
    // The object matrix a static collider was last placed from.
    glm::mat4 PlacedMatrix{0.0f};
};

struct BodyProxy
{
    std::uint32_t Id = 0;
    std::uint32_t Generation = 0;
    Rigidbody* Owner = nullptr;
    Transform* Node = nullptr; // the owner's transform, kept at hand for the per-step sync

    bool NeedsBuild = true;
    bool Pending = false;
    bool Built = false; // the Bullet body exists and has been given its start state
    bool InWorld = false;
    bool IsKinematic = false;
    // Active at the last write-back (a body starts awake).
    bool Awake = true;
    // Asleep and in place at the last write-back, with the transform's change count then (see
    // ColliderProxy::Seen): while it stays, nothing moved the body by hand.
    bool Seen = false;
    bool HasMovePosition = false;
    bool HasMoveRotation = false;
    std::uint32_t SeenChanges = 0;

    std::unique_ptr<btRigidBody> Body;
    std::unique_ptr<btCompoundShape> Compound;
    btEmptyShape Empty;
    std::vector<ColliderProxy*> Solids; // the body's shape: one collider, or the compound's children in order
    std::vector<ColliderProxy*> Triggers;
    std::vector<JointProxy*> Joints;
    // The Bullet body's frame (its centre of mass) relative to the object's.
    btTransform CenterFrame = btTransform::getIdentity();

    // Where the object was when the body last took or gave its pose, as the transform holds it
    // (local values and the parent's matrix): anything else means a move by hand. Comparing
    // these needs no world matrix, which untouched objects then never recompute.
    glm::vec3 SeenLocalPosition{0.0f};
    glm::quat SeenLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat4 SeenParentMatrix{1.0f};
    // A kinematic body's pose for its last step.
    Pose LastPose;
    Pose MoveTarget;
    const Transform* Parent = nullptr;
    int Depth = 0;
};

struct JointProxy
{
    std::uint32_t Id = 0;
    std::uint32_t Generation = 0;
    Joint* Owner = nullptr;

    bool NeedsBuild = true;
    bool NeedsFrames = true;
    bool Pending = false;
    bool ReportedMisuse = false;

    BodyProxy* BodyA = nullptr;
    BodyProxy* BodyB = nullptr; // null: tied to the world
    std::unique_ptr<btTypedConstraint> Constraint;
    // The joint frames in the rigid frames of the objects of A and of B (the world without B).
    btTransform FrameA = btTransform::getIdentity();
    btTransform FrameB = btTransform::getIdentity();
};

} // namespace Lumo::Engine::PhysicsInternal
