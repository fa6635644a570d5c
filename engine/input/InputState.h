#pragma once
// The pointer and the development keys as the game reads them during a frame. Platform backends
// (the desktop window, the headless script player) inject events whenever they arrive; the
// frame loop's input phase applies them all at once (BeginFrame), so every reader in a frame
// sees the same state however the events were spread over the previous frame.
//
// Duplicate presses of a held pointer and releases of a pointer that is not down are dropped,
// and so are positions that are not finite: a confused backend cannot leave a finger stuck.

#include "engine/input/Key.h"
#include "engine/input/PointerState.h"

#include <bitset>
#include <span>
#include <vector>

namespace Lumo::Engine
{

class InputState
{
public:
    // Platform side. Events wait until the next BeginFrame.
    void InjectPointerDown(glm::vec2 i_Position);
    void InjectPointerMove(glm::vec2 i_Position);
    void InjectPointerUp(glm::vec2 i_Position);
    void InjectKeyDown(Key i_Key);
    void InjectKeyUp(Key i_Key);
    // Lifts the pointer and every key (focus lost, window hidden): nothing stays held while the
    // game cannot see the release.
    void InjectReleaseAll();

    // Applies the events injected since the previous call; the frame loop's input phase.
    void BeginFrame();
    // Forgets everything, queued events included (tests, a new run of the headless player).
    void Reset();

    const PointerState& Pointer() const { return m_Pointer; }
    // This frame's presses and releases in order; the pointer event system replays them.
    std::span<const PointerTransition> PointerTransitions() const { return m_Transitions; }

    bool IsKeyHeld(Key i_Key) const { return m_KeysHeld.test(Index(i_Key)); }
    bool WasKeyPressed(Key i_Key) const { return m_KeysPressed.test(Index(i_Key)); }
    bool WasKeyReleased(Key i_Key) const { return m_KeysReleased.test(Index(i_Key)); }

private:
    enum class EventKind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        ReleaseAll
    };
    struct QueuedEvent
    {
        EventKind Kind;
        glm::vec2 Position{0.0f};
        Key KeyCode = Key::Count;
    };

    static std::size_t Index(Key i_Key) { return static_cast<std::size_t>(i_Key); }
    void QueuePointer(EventKind i_Kind, glm::vec2 i_Position);
    void QueueKey(EventKind i_Kind, Key i_Key);
    void ApplyPointer(const QueuedEvent& i_Event);
    void ApplyKey(Key i_Key, bool i_Down);
    void ReleaseEverything();

    std::vector<QueuedEvent> m_Queue;
    PointerState m_Pointer;
    std::vector<PointerTransition> m_Transitions;
    std::bitset<KeyCount> m_KeysHeld;
    std::bitset<KeyCount> m_KeysPressed;
    std::bitset<KeyCount> m_KeysReleased;
};

// The input state the frame loop samples and game code reads.
InputState& Input();

} // namespace Lumo::Engine
