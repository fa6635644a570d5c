#pragma once
// The rigid-body simulation of one scene, over Bullet. The application creates one after its
// Engine; it then steps in the engine's physics phase, once per engine physics step and with that
// step's length (slow motion, which shortens the step, simulates less time per step). Each step it
// takes up the objects moved by hand or by tweens, simulates, writes the poses of the moving
// bodies back to their objects, and delivers trigger and collision notices (see PhysicsReceiver).
// Components find it with PhysicsWorld::Of(GetScene()); game code uses it for ray casts and
// overlap tests:
//
//   if (auto hit = PhysicsWorld::Of(GetScene())->Raycast(origin, forward, 15.0f, m_TargetLayerMask))
//       aim = hit->Point;
//
// Queries see the world as the last physics step left it, plus colliders enabled since.
// Destroying the world first or the engine first are both fine.

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Lumo::Engine
{

class Collider;
class Engine;
class Joint;
class Rigidbody;
class Scene;
struct PhysicsSettings;

namespace PhysicsInternal
{
class WorldCore;
}

class PhysicsWorld
{
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    // Becomes the world of the engine's scene (taking in the physics components already enabled
    // there) and steps in its physics phase. A scene has at most one world.
    explicit PhysicsWorld(Engine& io_Engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // The world of a scene, or null when it has none.
    static PhysicsWorld* Of(const Scene& i_Scene);

    // One simulation step of this many seconds; the engine's physics phase calls it.
    void Step(float i_Seconds);

    void ApplySettings(const PhysicsSettings& i_Settings);
    glm::vec3 Gravity() const;
    void SetGravity(glm::vec3 i_Gravity);
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool i_HitTriggers);
    // The layer collision matrix; every pair collides until told otherwise. Layers outside 0..31
    // are refused with an error.
    bool LayersCollide(int i_LayerA, int i_LayerB) const;
    void SetLayersCollide(int i_LayerA, int i_LayerB, bool i_Collide);
    LayerMask CollisionMask(int i_Layer) const;

    // The nearest collider on a layer of the mask that the ray meets within the distance. A ray
    // that starts inside a collider does not hit that collider. A zero direction hits nothing.
    std::optional<RaycastHit> Raycast(glm::vec3 i_Origin, glm::vec3 i_Direction,
                                      float i_MaxDistance = Unlimited, LayerMask i_Mask = Layers::All,
                                      QueryTriggers i_Triggers = QueryTriggers::UseWorldSetting) const;
    // Every such collider, nearest first.
    std::vector<RaycastHit> RaycastAll(glm::vec3 i_Origin, glm::vec3 i_Direction,
                                       float i_MaxDistance = Unlimited, LayerMask i_Mask = Layers::All,
                                       QueryTriggers i_Triggers = QueryTriggers::UseWorldSetting) const;
    // The colliders on a layer of the mask that touch or lie inside the sphere, each once.
    std::vector<Collider*> OverlapSphere(glm::vec3 i_Center, float i_Radius, LayerMask i_Mask = Layers::All,
                                         QueryTriggers i_Triggers = QueryTriggers::UseWorldSetting) const;

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;

    PhysicsInternal::WorldCore& Core() const { return *m_Core; }

    std::unique_ptr<PhysicsInternal::WorldCore> m_Core;
    // Shared with the engine's phase handler, which may outlive the world.
    std::shared_ptr<PhysicsWorld*> m_StepTarget;
};

} // namespace Lumo::Engine
