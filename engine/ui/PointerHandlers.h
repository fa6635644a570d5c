#pragma once
// The pointer events a component can take. A component takes an event by deriving from its
// handler class; the event system finds handlers on enabled components of active objects, going
// up from the top-most element under the pointer to the first object that has one (enter and exit
// go to every object the pointer comes over or leaves). These are tiny interfaces, one call each,
// so they share one header.

#include "engine/ui/PointerEventData.h"

namespace Lumo::Engine
{

#define LUMO_POINTER_HANDLER(Handler, Call)                                                                  \
    class Handler                                                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        virtual void Call(const PointerEventData& i_Event) = 0;                                              \
                                                                                                             \
    protected:                                                                                               \
        Handler() = default;                                                                                 \
        Handler(const Handler&) = default;                                                                   \
        Handler& operator=(const Handler&) = default;                                                        \
        ~Handler() = default;                                                                                \
    };

// The finger went down on the element.
LUMO_POINTER_HANDLER(PointerDownHandler, OnPointerDown)
// The finger that went down on the element lifted (wherever it is now).
LUMO_POINTER_HANDLER(PointerUpHandler, OnPointerUp)
// The finger went down and lifted on the element, with no drag taken elsewhere in between.
LUMO_POINTER_HANDLER(PointerClickHandler, OnPointerClick)
// The finger moved over the element, or went down on it.
LUMO_POINTER_HANDLER(PointerEnterHandler, OnPointerEnter)
// The finger moved off the element, or lifted.
LUMO_POINTER_HANDLER(PointerExitHandler, OnPointerExit)
// The finger that went down on the element moved past the drag threshold.
LUMO_POINTER_HANDLER(BeginDragHandler, OnBeginDrag)
// The dragging finger moved.
LUMO_POINTER_HANDLER(DragHandler, OnDrag)
// The dragging finger lifted.
LUMO_POINTER_HANDLER(EndDragHandler, OnEndDrag)

#undef LUMO_POINTER_HANDLER

} // namespace Lumo::Engine
