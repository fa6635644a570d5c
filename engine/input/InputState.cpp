/*
 * Collects injected events in a queue and turns them into per-frame state. The Inject methods only
 * append, after the position or key has been checked; BeginFrame clears the last frame's edges,
 * applies the queue in arrival order and empties it. Held states carry over between frames, while
 * presses, releases and transitions last for one.
 */
#include "engine/input/InputState.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Lumo::Engine
{

void InputState::QueuePointer(EventKind i_Kind, glm::vec2 i_Position)
{
    if (!std::isfinite(i_Position.x) || !std::isfinite(i_Position.y))
    {
        Log::Error("input: dropped a pointer event at a position that is not a number");
        return;
    }
    m_Queue.push_back({i_Kind, i_Position, Key::Count});
}

void InputState::QueueKey(EventKind i_Kind, Key i_Key)
{
    // Key::Count is refused as well: the value later indexes the key bitsets, which have exactly
    // KeyCount bits.
    if (Index(i_Key) >= KeyCount)
    {
        Log::Error("input: dropped an event of an unknown key");
        return;
    }
    m_Queue.push_back({i_Kind, glm::vec2(0.0f), i_Key});
}

void InputState::InjectPointerDown(glm::vec2 i_Position)
{
    QueuePointer(EventKind::PointerDown, i_Position);
}

void InputState::InjectPointerMove(glm::vec2 i_Position)
{
    QueuePointer(EventKind::PointerMove, i_Position);
}

void InputState::InjectPointerUp(glm::vec2 i_Position)
{
    QueuePointer(EventKind::PointerUp, i_Position);
}

void InputState::InjectKeyDown(Key i_Key)
{
    QueueKey(EventKind::KeyDown, i_Key);
}

void InputState::InjectKeyUp(Key i_Key)
{
    QueueKey(EventKind::KeyUp, i_Key);
}

void InputState::InjectReleaseAll()
{
    m_Queue.push_back({EventKind::ReleaseAll, glm::vec2(0.0f), Key::Count});
}

void InputState::BeginFrame()
{
    // Saved before any event moves the pointer, as the base for Delta.
    const glm::vec2 previous = m_Pointer.Position;
    m_Pointer.WentDown = false;
    m_Pointer.WentUp = false;
    m_Transitions.clear();
    m_KeysPressed.reset();
    m_KeysReleased.reset();

    for (const QueuedEvent& event : m_Queue)
    {
        switch (event.Kind)
        {
        case EventKind::PointerDown:
        case EventKind::PointerMove:
        case EventKind::PointerUp:
            ApplyPointer(event);
            break;
        case EventKind::KeyDown:
            ApplyKey(event.KeyCode, true);
            break;
        case EventKind::KeyUp:
            ApplyKey(event.KeyCode, false);
            break;
        case EventKind::ReleaseAll:
            ReleaseEverything();
            break;
        }
    }
    m_Queue.clear();

    // With the pointer last at x = 100, a press at 300 and a move to 310 give a Delta of 10, not
    // 210. After several presses in one frame, the last one counts.
    const glm::vec2 from = m_Pointer.WentDown ? m_Pointer.PressPosition : previous;
    m_Pointer.Delta = m_Pointer.Position - from;
}

void InputState::ApplyPointer(const QueuedEvent& i_Event)
{
    // A dropped duplicate returns before Position is written, so it does not move the pointer
    // either.
    if (i_Event.Kind == EventKind::PointerDown && m_Pointer.IsHeld)
        return;
    if (i_Event.Kind == EventKind::PointerUp && !m_Pointer.IsHeld)
        return;
    m_Pointer.Position = i_Event.Position;
    if (i_Event.Kind == EventKind::PointerDown)
    {
        m_Pointer.IsHeld = true;
        m_Pointer.WentDown = true;
        m_Pointer.PressPosition = i_Event.Position;
        m_Transitions.push_back({true, i_Event.Position});
    }
    else if (i_Event.Kind == EventKind::PointerUp)
    {
        m_Pointer.IsHeld = false;
        m_Pointer.WentUp = true;
        m_Transitions.push_back({false, i_Event.Position});
    }
}

void InputState::ApplyKey(Key i_Key, bool i_Down)
{
    const std::size_t index = Index(i_Key);
    // Repeated downs of a held key stop here and do not count as new presses. A tap within one
    // frame still sets both the pressed and released bits.
    if (m_KeysHeld.test(index) == i_Down)
        return;
    m_KeysHeld.set(index, i_Down);
    (i_Down ? m_KeysPressed : m_KeysReleased).set(index);
}

void InputState::ReleaseEverything()
{
    if (m_Pointer.IsHeld)
    {
        m_Pointer.IsHeld = false;
        m_Pointer.WentUp = true;
        // This event carries no position, so the release is reported where the pointer was last
        // seen.
        m_Transitions.push_back({false, m_Pointer.Position});
    }
    // Merging keeps releases from earlier in the frame, and must come before m_KeysHeld is
    // cleared.
    m_KeysReleased |= m_KeysHeld;
    m_KeysHeld.reset();
}

void InputState::Reset()
{
    *this = InputState{};
}

InputState& Input()
{
    static InputState s_Input;
    return s_Input;
}

} // namespace Lumo::Engine
