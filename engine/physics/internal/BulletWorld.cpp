/*
 * Builds one Bullet simulation whose parts reach each other through raw pointers, so the member
 * order in the class decides both creation and teardown.
 */
#include "engine/physics/internal/BulletWorld.h"

namespace Lumo::Engine::PhysicsInternal
{

BulletWorld::BulletWorld()
    : m_Configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Configuration.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(),
                                                        m_Solver.get(), m_Configuration.get()))
{
    // Set before an object can be added, so no pair enters the cache unfiltered.
    m_Broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&m_Filter);
}

// The members go in reverse order: the world before what it uses.
BulletWorld::~BulletWorld() = default;

} // namespace Lumo::Engine::PhysicsInternal
