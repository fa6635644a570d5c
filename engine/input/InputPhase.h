#pragma once
// Plugs an input state into the engine's frame loop: its input phase applies the events the
// platform injected since the previous frame.

#include "engine/input/InputState.h"

namespace Lumo::Engine
{

class Engine;

void InstallInputPhase(Engine& io_Engine, InputState& io_Input = Input());

} // namespace Lumo::Engine
