/*
 * Converts an SDL key code to a Key without keeping any state. Letters, digits and F1 to F12 are
 * mapped by their distance from the first of their run, and the remaining keys by a switch.
 */
#include "engine/platform/desktop/SdlKeyMap.h"

#include <SDL_keycode.h>

namespace Lumo::Engine
{

namespace
{
// Works only while Key declares each run consecutively and in SDL's order: SDLK_c is 2 steps past
// SDLK_a, so it gives the value 2 after Key::A. Nothing here checks that the result is a declared
// Key.
Key Offset(Key i_First, std::int32_t i_Steps)
{
    return static_cast<Key>(static_cast<std::int32_t>(i_First) + i_Steps);
}
} // namespace

std::optional<Key> KeyFromSdl(const std::int32_t i_Keycode)
{
    if (i_Keycode >= SDLK_a && i_Keycode <= SDLK_z)
        return Offset(Key::A, i_Keycode - SDLK_a);
    if (i_Keycode >= SDLK_0 && i_Keycode <= SDLK_9)
        return Offset(Key::Digit0, i_Keycode - SDLK_0);
    if (i_Keycode >= SDLK_F1 && i_Keycode <= SDLK_F12)
        return Offset(Key::F1, i_Keycode - SDLK_F1);
    switch (i_Keycode)
    {
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
        return Key::Alt;
    default:
        return std::nullopt;
    }
}

} // namespace Lumo::Engine
