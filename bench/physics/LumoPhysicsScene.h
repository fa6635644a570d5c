#pragma once
// The benchmark scene built from engine components under one level root, as the game builds it:
// every part an object with a Rigidbody and a collider, joints on the parts, and triggers whose
// objects carry a receiver counting the notices.

#include "BenchLayout.h"
#include "engine/core/Scene.h"

namespace Lumo::Bench
{

class LumoPhysicsScene
{
public:
    LumoPhysicsScene(Engine::Scene& io_Scene, const BenchLayout& i_Layout);
    LumoPhysicsScene(const LumoPhysicsScene&) = delete;
    LumoPhysicsScene& operator=(const LumoPhysicsScene&) = delete;
    ~LumoPhysicsScene();

    // Trigger notices received since the last call.
    int TakeNotices();

private:
    Engine::Scene& m_Scene;
    Engine::GameObject& m_Root;
};

} // namespace Lumo::Bench
