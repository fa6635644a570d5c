#pragma once
// Ray casts and sphere overlaps over a Bullet world, answered in terms of colliders: layer masks
// and the trigger option apply per collider (a body of several colliders is tested part by part).

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/Bullet.h"

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace Lumo::Engine::PhysicsInternal
{

struct QueryFilter
{
    LayerMask Mask = Layers::All;
    bool HitTriggers = true;
};

// i_Direction is of unit length.
std::optional<RaycastHit> RayClosest(const btCollisionWorld& i_World, glm::vec3 i_Origin,
                                     glm::vec3 i_Direction, float i_Distance, QueryFilter i_Filter);
std::vector<RaycastHit> RayAll(const btCollisionWorld& i_World, glm::vec3 i_Origin, glm::vec3 i_Direction,
                               float i_Distance, QueryFilter i_Filter);
std::vector<Collider*> SphereOverlap(const btCollisionWorld& i_World, glm::vec3 i_Center, float i_Radius,
                                     QueryFilter i_Filter);

} // namespace Lumo::Engine::PhysicsInternal
