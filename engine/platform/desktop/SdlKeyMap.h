#pragma once
// SDL's key codes onto the keys the game knows. Layout-aware key codes rather than scan codes:
// the development shortcuts are named by letter, so 'Q' should be where the keyboard says Q is.

#include "engine/input/Key.h"

#include <cstdint>
#include <optional>

namespace Lumo::Engine
{

// Nothing for a key the game does not know; both shift, control and alt keys map to one key each.
std::optional<Key> KeyFromSdl(std::int32_t i_Keycode);

} // namespace Lumo::Engine
