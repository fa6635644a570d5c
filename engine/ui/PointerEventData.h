#pragma once
// What a pointer event tells its handler: where the pointer is (screen pixels, origin
// bottom-left), how far it moved since the previous event, where the touch started, and which
// objects the event system has picked for the touch.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{

struct PointerEventData
{
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};
    glm::vec2 PressPosition{0.0f};
    // The top-most element under the pointer (null over no element).
    Ref<GameObject> Hovered;
    // The object that took the press (its release and click go to it).
    Ref<GameObject> Pressed;
    // The object that takes the drag events of this touch.
    Ref<GameObject> Dragged;
    bool IsDragging = false;
    // A release over the pressed object still counts as a click (no drag started elsewhere).
    bool EligibleForClick = false;
};

} // namespace Lumo::Engine
