#pragma once
// How each haptic pattern feels on a game controller: the strength of its two motors and how long
// they run. HapticManager plays the entry of every pattern it plays on the installed rumble device.

#include "engine/input/Rumble.h"
#include "framework/audio/HapticTypes.h"

namespace OrvaneSDKSlim
{

// The rumble of the pattern; None (and a number outside the kinds) rumbles for 0 ms, which plays nothing.
Lumo::Engine::Rumble RumbleOf(HapticTypes i_Haptic);

} // namespace OrvaneSDKSlim
