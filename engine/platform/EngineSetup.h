#pragma once
// Wires the engine's modules together for a running game, a tool or a test: the component and
// asset types every module contributes, and the subsystems that step in the frame loop's phases.

namespace Lumo::Engine
{

class Engine;

// Registers the component types and asset kinds of every engine module so that templates, scenes
// and configuration files may name them. Safe to call more than once.
void RegisterEngineTypes();

// Hooks pointer input, the tween manager and the animation system into the engine's frame
// phases. Subsystems that own per-scene state (the canvases) come with EngineRuntime.
void AttachEngineSubsystems(Engine& io_Engine);

} // namespace Lumo::Engine
