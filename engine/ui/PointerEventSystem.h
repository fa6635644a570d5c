#pragma once
// Turns the frame's pointer input into interface events, delivered to the top-most element that
// takes the pointer (graphics that are raycast targets, not blocked by a canvas group, inside
// their clipping area), as a finger on a touch screen behaves:
//   press      the finger goes down: PointerDown to the first object from the hit upwards that
//              takes it (else that object is the one a click would go to)
//   drag       once the finger has moved past the drag threshold from where it went down:
//              BeginDrag, then Drag on every move, EndDrag when it lifts, to the first object from
//              the pressed hit upwards that takes drags; when that is not the pressed object, the
//              press ends there (PointerUp) and no click follows
//   release    PointerUp to the pressed object; Click when the finger lifted over that same object
//   enter/exit every object the finger comes over or leaves (from the hit up to the root), and
//              exit for all of them when it lifts
// Presses and releases are replayed in the order they happened within the frame, so a tap that
// starts and ends inside one frame still clicks. Handlers may create, disable or destroy objects:
// every delivery checks that its receiver is still there.

#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Lumo::Engine
{

class CanvasSystem;
class InputState;

class PointerEventSystem
{
public:
    static constexpr float DefaultDragThreshold = 10.0f;

    explicit PointerEventSystem(CanvasSystem& i_Canvases) : m_Canvases(i_Canvases) {}
    PointerEventSystem(const PointerEventSystem&) = delete;
    PointerEventSystem& operator=(const PointerEventSystem&) = delete;

    // Pixels the finger must move before a drag begins.
    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float i_Pixels) { m_DragThreshold = i_Pixels > 0.0f ? i_Pixels : 0.0f; }

    void Process(const InputState& i_Input);
    // Drops the current touch without sending anything (the scene it pointed into was cleared).
    void Reset();

    const PointerEventData& Current() const { return m_Data; }
    // The finger is down on an interface element now.
    bool IsPointerOverElement() const { return m_Touching && !m_Data.Hovered.IsNull(); }

private:
    void Press(glm::vec2 i_Position);
    void Move(glm::vec2 i_Position);
    void Release(glm::vec2 i_Position);
    GameObject* HitAt(glm::vec2 i_Position) const;
    void UpdateHover(GameObject* i_Hit);

    template <typename Handler> static GameObject* FindReceiver(GameObject* i_From);
    template <typename Handler>
    void Send(GameObject* i_Receiver, void (Handler::*i_Call)(const PointerEventData&));

    CanvasSystem& m_Canvases;
    PointerEventData m_Data;
    std::vector<Ref<GameObject>> m_Hovered; // the hit first, then its ancestors
    glm::vec2 m_LastPosition{0.0f};
    float m_DragThreshold = DefaultDragThreshold;
    bool m_Touching = false;
};

} // namespace Lumo::Engine
