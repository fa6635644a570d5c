#include "game/input/ButtonInputBase.h"

#include "engine/input/InputState.h"

#include <cmath>

namespace Lumo::Game::UI
{

namespace
{
// Finger jitter below this many pixels is not a drag.
constexpr float k_MoveThreshold = 0.01f;
} // namespace

void ButtonInputBase::OnEnable()
{
    Component::OnEnable();
    m_IsDown = false;
    StartRoutine(takeOverRoutine());
}

void ButtonInputBase::sendTapDownEvent(const glm::vec2 i_MouseScreenPosition)
{
    TapDownListeners.Invoke(i_MouseScreenPosition);
}

void ButtonInputBase::sendTapUpEvent()
{
    TapUpListeners.Invoke();
}

void ButtonInputBase::sendDragEvent(glm::vec2, float, glm::vec2) {}

void ButtonInputBase::pointerDown(const glm::vec2 i_Position)
{
    m_IsDown = true;
    m_OldMousePosition = i_Position;
    sendTapDownEvent(i_Position);
}

void ButtonInputBase::pointerUp()
{
    m_IsDown = false;
    sendTapUpEvent();
}

bool ButtonInputBase::pointerMoved(const glm::vec2 i_Pointer) const
{
    return std::abs(m_OldMousePosition.x - i_Pointer.x) > k_MoveThreshold ||
           std::abs(m_OldMousePosition.y - i_Pointer.y) > k_MoveThreshold;
}

// A finger that went down before this surface appeared never reaches it through the pointer
// events, so its press and release are read from the pointer state instead.
Engine::Routine ButtonInputBase::takeOverRoutine()
{
    const Engine::PointerState& pointer = Engine::Input().Pointer();
    if (!pointer.IsHeld)
        co_return;
    pointerDown(pointer.Position);
    do
        co_await Engine::NextFrame();
    while (!Engine::Input().Pointer().WentUp);
    pointerUp();
}

} // namespace Lumo::Game::UI
