#include "engine/platform/EngineRuntime.h"

#include "engine/input/InputState.h"
#include "engine/platform/EngineSetup.h"
#include "engine/render/Screen.h"

namespace Lumo::Engine
{

EngineRuntime::EngineRuntime() : m_Canvases(m_Engine.GetScene(), [] { return Screen::Size(); })
{
    RegisterEngineTypes();
    AttachEngineSubsystems(m_Engine);
    InstallCanvasPhase(m_Engine, m_Canvases, Input());
}

} // namespace Lumo::Engine
