/*
 * Hooks BeginFrame into the engine's input phase; the captured input state must outlive the
 * handler.
 */
#include "engine/input/InputPhase.h"

#include "engine/core/Engine.h"

namespace Lumo::Engine
{

void InstallInputPhase(Engine& io_Engine, InputState& io_Input)
{
    io_Engine.AddPhaseHandler(FramePhase::Input, [&io_Input] { io_Input.BeginFrame(); });
}

} // namespace Lumo::Engine
