#pragma once
// The benchmark scene built and stepped with plain Bullet calls, as a game without the engine's
// layer would: rigid bodies and constraints straight from the layout, triggers as collision
// objects without contact response, and after each step the poses read back for drawing and the
// trigger overlaps counted from the contact manifolds.

#include "BenchLayout.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace Lumo::Bench
{

class PlainBulletScene
{
public:
    explicit PlainBulletScene(const BenchLayout& i_Layout);
    PlainBulletScene(const PlainBulletScene&) = delete;
    PlainBulletScene& operator=(const PlainBulletScene&) = delete;
    ~PlainBulletScene();

    void Step(float i_Seconds);
    // What a game must do after each step: copy the moved bodies' poses out and find the
    // objects inside triggers. Answers the number of trigger overlaps.
    int ReadBack();
    btDiscreteDynamicsWorld& World() { return *m_World; }
    // The pose of a part, in layout order.
    const btTransform& PartPose(std::size_t i_Part) const { return m_Bodies[i_Part]->getWorldTransform(); }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
    std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_World;
    std::vector<std::unique_ptr<btCollisionShape>> m_Shapes;
    std::vector<std::unique_ptr<btRigidBody>> m_Bodies;
    std::unique_ptr<btCollisionObject> m_Floor;
    std::vector<std::unique_ptr<btTypedConstraint>> m_Constraints;
    std::vector<std::unique_ptr<btCollisionObject>> m_Triggers;
    std::vector<btTransform> m_Poses;
};

} // namespace Lumo::Bench
