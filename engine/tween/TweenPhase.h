#pragma once
// Plugs a tween manager into the engine's frame loop: its tween phase steps the manager with the
// frame's scaled and real delta.

#include "engine/tween/TweenManager.h"

namespace Lumo::Engine
{

class Engine;

void InstallTweenPhase(Engine& io_Engine, TweenManager& io_Manager = Tweens());

} // namespace Lumo::Engine
