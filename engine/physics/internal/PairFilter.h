#pragma once
// Decides which pairs of Bullet objects the broadphase keeps, and so which pairs are tested at
// all: the layer matrix (each object's filter group is its layer bits, its mask the layers they
// collide with), no pair within one body, triggers only with a Rigidbody on at least one side,
// and solid pairs only when at least one side is a dynamic body.

#include "engine/physics/internal/Bullet.h"

namespace Lumo::Engine::PhysicsInternal
{

class PairFilter final : public btOverlapFilterCallback
{
public:
    bool needBroadphaseCollision(btBroadphaseProxy* i_Proxy0, btBroadphaseProxy* i_Proxy1) const override;
};

} // namespace Lumo::Engine::PhysicsInternal
