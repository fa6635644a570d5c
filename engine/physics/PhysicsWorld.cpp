/*
 * Links each scene to its physics world and stands in front of WorldCore, which does the
 * simulating and the queries. Layers, directions and radii are checked here before the core sees
 * them. The constructor enters the world in a static list, hooks it into the engine's physics
 * phase and then adopts the scene's components; the destructor clears the pointer shared with the
 * phase handler and leaves the list.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/WorldCore.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

namespace Lumo::Engine
{

namespace
{
// Being a function-local static, the list is built on first use, whatever the order of other
// statics. It owns neither the scenes nor the worlds it points to.
std::vector<std::pair<const Scene*, PhysicsWorld*>>& Worlds()
{
    static std::vector<std::pair<const Scene*, PhysicsWorld*>> s_Worlds;
    return s_Worlds;
}

bool ValidLayer(int i_Layer)
{
    if (i_Layer >= 0 && i_Layer < Layers::Count)
        return true;
    Log::Error("Physics layer {} is outside 0..{}.", i_Layer, Layers::Count - 1);
    return false;
}

// The query's direction made unit and its reach cut to what Bullet can cast; empty when the
// query can hit nothing.
std::optional<std::pair<glm::vec3, float>> RayOf(glm::vec3 i_Direction, float i_MaxDistance)
{
    constexpr float longestRay = 1.0e6f;
    const float length = glm::length(i_Direction);
    // The negated comparisons also turn away NaN, which a test for <= 0 would let through.
    if (!(length > 0.0f) || !(i_MaxDistance > 0.0f))
        return std::nullopt;
    // Dividing by the length keeps the reach independent of it: direction (0, 0, 2) with distance
    // 15 reaches 15 units, not 30. The default infinite distance becomes 1,000,000.
    return std::pair{i_Direction / length, std::min(i_MaxDistance, longestRay)};
}
} // namespace

PhysicsWorld::PhysicsWorld(Engine& io_Engine)
    : m_Core(std::make_unique<PhysicsInternal::WorldCore>()),
      m_StepTarget(std::make_shared<PhysicsWorld*>(this))
{
    const Scene* scene = &io_Engine.GetScene();
    if (Of(*scene) != nullptr)
        Log::Error("The scene has a physics world already; the new one takes its place for components "
                   "enabled from now on.");
    // Dropping an older entry first keeps one entry per scene, so Of finds the new world.
    std::erase_if(Worlds(), [scene](const auto& i_Entry) { return i_Entry.first == scene; });
    Worlds().emplace_back(scene, this);
    // The handler holds the shared pointer cell instead of this, so a handler that outlives the
    // world reads null and does nothing.
    io_Engine.AddPhaseHandler(FramePhase::PhysicsStep,
                              [target = m_StepTarget]
                              {
                                  if (PhysicsWorld* world = *target)
                                      world->Step(Time::FixedDeltaTime());
                              });
    // Comes after the list entry, so a lookup through Of during adoption already finds this world.
    m_Core->Adopt(*scene);
}

PhysicsWorld::~PhysicsWorld()
{
    *m_StepTarget = nullptr;
    // Matches by world and not by scene, so the entry of a newer world that took over the scene
    // survives. The scene pointer is not followed, since the engine may already be gone.
    std::erase_if(Worlds(), [this](const auto& i_Entry) { return i_Entry.second == this; });
}

PhysicsWorld* PhysicsWorld::Of(const Scene& i_Scene)
{
    for (const auto& [scene, world] : Worlds())
        if (scene == &i_Scene)
            return world;
    return nullptr;
}

void PhysicsWorld::Step(float i_Seconds)
{
    m_Core->Step(i_Seconds);
}

void PhysicsWorld::ApplySettings(const PhysicsSettings& i_Settings)
{
    SetGravity(i_Settings.Gravity);
    SetQueriesHitTriggers(i_Settings.QueriesHitTriggers);
    // Switches every pair back on first, so a pair ignored by earlier settings but absent from
    // these collides again. Starting b at a relies on the core treating (3, 5) and (5, 3) as one
    // pair.
    for (int a = 0; a < Layers::Count; ++a)
        for (int b = a; b < Layers::Count; ++b)
            m_Core->SetLayersCollide(a, b, true);
    // Uses the checked setter, so a pair with a layer outside 0..31 is logged and skipped.
    for (const LayerPair& pair : i_Settings.IgnoredLayerPairs)
        SetLayersCollide(pair.A, pair.B, false);
}

glm::vec3 PhysicsWorld::Gravity() const
{
    return m_Core->Gravity();
}

void PhysicsWorld::SetGravity(glm::vec3 i_Gravity)
{
    m_Core->SetGravity(i_Gravity);
}

bool PhysicsWorld::QueriesHitTriggers() const
{
    return m_Core->QueriesHitTriggers();
}

void PhysicsWorld::SetQueriesHitTriggers(bool i_HitTriggers)
{
    m_Core->SetQueriesHitTriggers(i_HitTriggers);
}

bool PhysicsWorld::LayersCollide(int i_LayerA, int i_LayerB) const
{
    // A bad layer is logged and answers false; the second is not checked when the first is bad.
    return ValidLayer(i_LayerA) && ValidLayer(i_LayerB) &&
           Layers::Contains(m_Core->CollisionMask(i_LayerA), i_LayerB);
}

void PhysicsWorld::SetLayersCollide(int i_LayerA, int i_LayerB, bool i_Collide)
{
    if (ValidLayer(i_LayerA) && ValidLayer(i_LayerB))
        m_Core->SetLayersCollide(i_LayerA, i_LayerB, i_Collide);
}

LayerMask PhysicsWorld::CollisionMask(int i_Layer) const
{
    return ValidLayer(i_Layer) ? m_Core->CollisionMask(i_Layer) : Layers::None;
}

namespace
{
// Settles the trigger choice to a plain yes or no. With a world setting of false, UseWorldSetting
// gives false, Ignore gives false and Collide gives true.
PhysicsInternal::QueryFilter FilterOf(LayerMask i_Mask, QueryTriggers i_Triggers, bool i_WorldSetting)
{
    return {i_Mask, i_Triggers == QueryTriggers::UseWorldSetting ? i_WorldSetting
                                                                 : i_Triggers == QueryTriggers::Collide};
}
} // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 i_Origin, glm::vec3 i_Direction,
                                                float i_MaxDistance, LayerMask i_Mask,
                                                QueryTriggers i_Triggers) const
{
    const auto ray = RayOf(i_Direction, i_MaxDistance);
    if (!ray)
        return std::nullopt;
    return m_Core->Raycast(i_Origin, ray->first, ray->second,
                           FilterOf(i_Mask, i_Triggers, QueriesHitTriggers()));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 i_Origin, glm::vec3 i_Direction,
                                                 float i_MaxDistance, LayerMask i_Mask,
                                                 QueryTriggers i_Triggers) const
{
    const auto ray = RayOf(i_Direction, i_MaxDistance);
    if (!ray)
        return {};
    return m_Core->RaycastAll(i_Origin, ray->first, ray->second,
                              FilterOf(i_Mask, i_Triggers, QueriesHitTriggers()));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 i_Center, float i_Radius, LayerMask i_Mask,
                                                   QueryTriggers i_Triggers) const
{
    // The negated test refuses NaN along with negative radii; a radius of 0 still goes to the
    // core.
    if (!(i_Radius >= 0.0f))
        return {};
    return m_Core->OverlapSphere(i_Center, i_Radius, FilterOf(i_Mask, i_Triggers, QueriesHitTriggers()));
}

} // namespace Lumo::Engine
