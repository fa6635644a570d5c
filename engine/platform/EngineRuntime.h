#pragma once
// A running engine with every subsystem in its frame phase: what the game, the headless tools and
// integration tests run on. Registers the engine's types on construction.

#include "engine/core/Engine.h"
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

private:
    Engine m_Engine;
    CanvasSystem m_Canvases;
};

} // namespace Lumo::Engine
