#pragma once
// The per-frame fade both animator setters run: from the value read at the start to the target
// over a time in scaled game time, the first step in the frame of the call and the exact target at
// the end. The fade ends early, leaving the value alone, once the value can no longer be reached.

#include "engine/core/Routine.h"

#include <functional>

namespace Lumo::Game::Animators
{

// i_Get and i_Set answer false when the value is gone (its animator destroyed).
Engine::Routine FadeValue(std::function<bool(float&)> i_Get, std::function<bool(float)> i_Set, float i_Value,
                          float i_Time);

} // namespace Lumo::Game::Animators
