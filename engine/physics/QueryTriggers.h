#pragma once
// Whether a ray cast or an overlap test reports trigger colliders. UseWorldSetting follows
// PhysicsWorld::QueriesHitTriggers (true unless configured otherwise).

namespace Lumo::Engine
{

enum class QueryTriggers
{
    UseWorldSetting,
    Ignore,
    Collide
};

} // namespace Lumo::Engine
