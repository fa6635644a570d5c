#pragma once
// What the frame knows about the one pointer (a finger; the mouse acts as one). Positions are
// screen pixels with the origin at the bottom-left corner, x right and y up, like the cameras'
// screen space.

#include <glm/vec2.hpp>

namespace Lumo::Engine
{

struct PointerState
{
    // Where the pointer is (or was last seen, once it has lifted).
    glm::vec2 Position{0.0f};
    // Movement since the previous frame. On the frame a touch starts it counts only from the
    // press, so lifting the finger in one place and putting it down in another is no drag.
    glm::vec2 Delta{0.0f};
    // Where the current (or the last) touch started.
    glm::vec2 PressPosition{0.0f};
    // Down at the end of this frame's events.
    bool IsHeld = false;
    // Pressed during this frame (a tap that starts and ends within one frame sets both).
    bool WentDown = false;
    // Released during this frame.
    bool WentUp = false;
};

// One press or release, in the order they happened during the frame.
struct PointerTransition
{
    bool Pressed = false;
    glm::vec2 Position{0.0f};
};

} // namespace Lumo::Engine
