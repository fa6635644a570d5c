#pragma once
// A running engine with every subsystem in its frame phase: what the game, the headless tools and
// integration tests run on. Registers the engine's types on construction, and gives the scene its
// physics world with the project's physics settings (assets/project/Physics.json of the main asset
// database, when there is one that has the file).

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/CanvasSystem.h"

namespace Lumo::Engine
{

class EngineRuntime
{
public:
    EngineRuntime();
    EngineRuntime(const EngineRuntime&) = delete;
    EngineRuntime& operator=(const EngineRuntime&) = delete;

    Engine& GetEngine() { return m_Engine; }
    Scene& GetScene() { return m_Engine.GetScene(); }
    CanvasSystem& Canvases() { return m_Canvases; }
    PhysicsWorld& Physics() { return m_Physics; }

private:
    Engine m_Engine;
    CanvasSystem m_Canvases;
    PhysicsWorld m_Physics;
};

} // namespace Lumo::Engine
