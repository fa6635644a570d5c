#pragma once
// The keyboard keys the game knows. Keys only drive development aids (debug shortcuts, the game
// loop buttons of development builds); the game itself is played by the pointer alone. Backends
// map their own key codes onto these and drop the rest.

#include <cstddef>
#include <cstdint>

namespace Lumo::Engine
{

// clang-format off
enum class Key : std::uint8_t
{
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace,
    Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Shift, Control, Alt,
    Count
};
// clang-format on

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

} // namespace Lumo::Engine
