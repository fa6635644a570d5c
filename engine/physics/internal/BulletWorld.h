#pragma once
// The Bullet objects that make one simulation: collision configuration, dispatcher, broadphase
// with the world's pair filter, solver and the dynamics world, created and torn down in the order
// Bullet needs.

#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/PairFilter.h"

#include <memory>

namespace Lumo::Engine::PhysicsInternal
{

class BulletWorld
{
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld();

    btDiscreteDynamicsWorld& World() { return *m_World; }
    const btDiscreteDynamicsWorld& World() const { return *m_World; }
    btCollisionDispatcher& Dispatcher() { return *m_Dispatcher; }
    const PairFilter& Filter() const { return m_Filter; }

private:
    PairFilter m_Filter; // first in, last out: the broadphase consults it until it goes
    std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;
};

} // namespace Lumo::Engine::PhysicsInternal
