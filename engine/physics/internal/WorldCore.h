#pragma once
// The working part of a PhysicsWorld. It keeps a record for every enabled body, collider and joint
// of the scene and the Bullet objects made for them, and does the bookkeeping the components rely
// on: where each collider belongs (its nearest body, or static), rebuilding a body's shape when
// its colliders change, joints once both bodies exist, keeping transforms and bodies in step
// around each simulation step, and the notices.
//
// Registration is immediate, building is deferred: enabling a tree of objects only queues work,
// and Flush (run before each step, each query and each call that reads or pushes a body) builds
// it in one go once every component of the tree has been enabled. Removal is immediate, so no
// Bullet object ever outlives the component it was made for.

#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PoseWriter.h"
#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/ProxyTable.h"
#include "engine/physics/internal/Queries.h"
#include "engine/physics/internal/TriggerSweep.h"

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace Lumo::Engine
{
class Scene;
}

namespace Lumo::Engine::PhysicsInternal
{

class WorldCore
{
public:
    WorldCore();
    WorldCore(const WorldCore&) = delete;
    WorldCore& operator=(const WorldCore&) = delete;
    // Lets go of every component still registered.
    ~WorldCore();

    // Takes in the physics components already enabled in the scene.
    void Adopt(const Scene& i_Scene);

    void AddCollider(Collider& io_Collider);
    // Announces the exits of the collider's trigger pairs, then takes it out.
    void RemoveCollider(Collider& io_Collider);
    void ColliderChanged(Collider& io_Collider);
    void AddBody(Rigidbody& io_Body);
    void RemoveBody(Rigidbody& io_Body);
    void BodyChanged(Rigidbody& io_Body);
    void AddJoint(Joint& io_Joint);
    void RemoveJoint(Joint& io_Joint);
    void JointChanged(Joint& io_Joint, bool i_FramesMoved);

    void Flush();
    // The body's record once it is built, or null when it is not in this world.
    BodyProxy* LiveBody(const Rigidbody& i_Body);

    void Step(float i_Seconds);

    glm::vec3 Gravity() const { return m_Gravity; }
    void SetGravity(glm::vec3 i_Gravity);
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool i_HitTriggers) { m_QueriesHitTriggers = i_HitTriggers; }
    LayerMask CollisionMask(int i_Layer) const { return m_CollisionMasks[static_cast<std::size_t>(i_Layer)]; }
    void SetLayersCollide(int i_LayerA, int i_LayerB, bool i_Collide);

    std::optional<RaycastHit> Raycast(glm::vec3 i_Origin, glm::vec3 i_Direction, float i_Distance,
                                      QueryFilter i_Filter);
    std::vector<RaycastHit> RaycastAll(glm::vec3 i_Origin, glm::vec3 i_Direction, float i_Distance,
                                       QueryFilter i_Filter);
    std::vector<Collider*> OverlapSphere(glm::vec3 i_Center, float i_Radius, QueryFilter i_Filter);

private:
    void MarkCollider(ColliderProxy& io_Collider);
    void MarkBody(BodyProxy& io_Body);
    void MarkJoint(JointProxy& io_Joint);

    // Flush steps (WorldCoreBuild.cpp).
    void Resolve(ColliderProxy& io_Collider);
    void Detach(ColliderProxy& io_Collider);
    void PlaceOwnObject(ColliderProxy& io_Collider);
    void WakeStatic(btCollisionObject& io_Object);
    void Build(BodyProxy& io_Body);
    void BuildShape(BodyProxy& io_Body);
    void TakeOutOfWorld(BodyProxy& io_Body);
    void BuildJoint(JointProxy& io_Joint);
    void RemoveConstraint(JointProxy& io_Joint);
    void RefilterEverything();

    // Step stages (WorldCoreStep.cpp).
    void TakeUpSceneChanges();
    void CheckCollider(ColliderProxy& io_Collider);
    void TakeUpCollider(ColliderProxy& io_Collider);
    void CheckScale(ColliderProxy& io_Collider);
    static void RememberPlace(BodyProxy& io_Body);
    static bool StillInPlace(const BodyProxy& i_Body);
    // The object was moved or re-parented other than by the body: its scale may have changed.
    void NoticeParentsMoved(BodyProxy& io_Body);
    void PullBody(BodyProxy& io_Body);
    void PushBody(BodyProxy& io_Body);
    void UpdateTriggers(const BodyProxy& i_Body, const btTransform& i_ObjectWorld);
    // Joints whose constraint broke in the step: out of the world, marked broken.
    std::vector<ObjectHandle> TakeOutBrokenJoints();

    // Notice stages (WorldCoreNotices.cpp).
    void Deliver(const std::vector<Notice>& i_Notices);
    // Tells the receivers on each broken joint's object, then destroys the joint.
    void DeliverJointBreaks(const std::vector<ObjectHandle>& i_Broken);
    void DeliverSide(const Notice& i_Notice, bool i_ToA);

    void AddObject(btCollisionObject& io_Object, LayerMask i_Group);
    LayerMask MaskOfGroup(LayerMask i_Group) const;
    // Where the collider's Bullet shape sits in the world, and relative to its body's object.
    static btTransform ShapeTransform(const ColliderProxy& i_Collider);
    btTransform LocalPoseOf(const ColliderProxy& i_Collider) const;
    BodyProxy* NearestBody(const Collider& i_Collider, std::vector<const Transform*>& o_Chain) const;
    void SortBodies();
    void RefreshAabbs();

    BulletWorld m_Bullet;
    ProxyTable<ColliderProxy> m_Colliders;
    ProxyTable<BodyProxy> m_Bodies;
    ProxyTable<JointProxy> m_Joints;
    ContactTracker m_Contacts;
    TriggerSweep m_Sweep;
    PoseWriter m_PoseWriter;

    std::vector<ColliderProxy*> m_PendingColliders;
    std::vector<BodyProxy*> m_PendingBodies;
    std::vector<JointProxy*> m_PendingJoints;
    bool m_Dirty = false;
    bool m_FilterDirty = false;

    std::vector<JointProxy*> m_Breakable; // joints acting with a break force
    std::vector<BodyProxy*> m_BodyOrder;  // parents before children, for writing poses back
    bool m_OrderDirty = false;
    // Static colliders (triggers too) are kept asleep, so Bullet leaves their pairs with sleeping
    // bodies as they were, overlaps included; one that was placed or moved is awake for one step
    // so that those pairs are brought up to date.
    std::vector<btCollisionObject*> m_WokenStatics;
    bool m_AabbsStale = false;
    std::vector<Notice> m_Notices;
    std::vector<Notice> m_Exits;

    glm::vec3 m_Gravity{0.0f, -9.81f, 0.0f};
    bool m_QueriesHitTriggers = true;
    std::array<LayerMask, Layers::Count> m_CollisionMasks;
};

} // namespace Lumo::Engine::PhysicsInternal
