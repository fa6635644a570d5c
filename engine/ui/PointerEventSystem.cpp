/*
 * Replays a frame's presses and releases in order, then applies the held position, and turns each
 * step into calls on handler components. Press picks the receivers for the whole touch and stores
 * them in m_Data; Move and Release work from those stored references. UpdateHover compares
 * ancestor chains to decide who gets enter and exit. Handler code runs inside Send, so objects are
 * read again from m_Data after a delivery instead of being held in raw pointers.
 */
#include "engine/ui/PointerEventSystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Lumo::Engine
{

namespace
{
// A disabled handler does not count, so FindReceiver goes on to the parent. The dynamic_cast is a
// cross-cast: the handler interfaces do not derive from Component, so the enabled state has to be
// reached through the full object.
template <typename Handler> bool HasLiveHandler(const GameObject& i_Object)
{
    for (const Handler* handler : i_Object.GetComponents<Handler>())
        if (const auto* component = dynamic_cast<const Component*>(handler);
            component && component->IsActiveAndEnabled())
            return true;
    return false;
}
} // namespace

template <typename Handler> GameObject* PointerEventSystem::FindReceiver(GameObject* i_From)
{
    for (Transform* t = i_From != nullptr ? &i_From->GetTransform() : nullptr; t != nullptr; t = t->Parent())
    {
        GameObject& object = t->GetGameObject();
        if (object.ActiveInHierarchy() && HasLiveHandler<Handler>(object))
            return &object;
    }
    return nullptr;
}

template <typename Handler>
void PointerEventSystem::Send(GameObject* i_Receiver, void (Handler::*i_Call)(const PointerEventData&))
{
    if (i_Receiver == nullptr)
        return;
    struct Target
    {
        Handler* Receiver;
        ObjectHandle Owner;
    };
    // Collected before the first call, because a handler may add or remove components on the
    // receiver. The handle kept beside each pointer lets the loop below check that the component
    // still exists before touching it.
    std::vector<Target> targets;
    for (Handler* handler : i_Receiver->GetComponents<Handler>())
        if (const auto* component = dynamic_cast<const Component*>(handler))
            targets.push_back({handler, component->Handle()});
    for (const Target& target : targets)
    {
        const auto* component = static_cast<const Component*>(Object::Resolve(target.Owner));
        if (component == nullptr || !component->IsActiveAndEnabled())
            continue;
        (target.Receiver->*i_Call)(m_Data);
    }
}

GameObject* PointerEventSystem::HitAt(glm::vec2 i_Position) const
{
    const std::optional<UiRaycastHit> hit = m_Canvases.Raycast(i_Position);
    return hit ? hit->Object.Get() : nullptr;
}

void PointerEventSystem::Process(const InputState& i_Input)
{
    for (const PointerTransition& transition : i_Input.PointerTransitions())
    {
        if (transition.Pressed)
            Press(transition.Position);
        else
            Release(transition.Position);
    }
    // After a Reset, a finger that is still held sends nothing until its next press.
    if (m_Touching && i_Input.Pointer().IsHeld)
        Move(i_Input.Pointer().Position);
}

void PointerEventSystem::Reset()
{
    m_Data = PointerEventData{};
    m_Hovered.clear();
    m_Touching = false;
}

// The new chain is stored before any call and the loops run over local vectors, so a handler that
// calls Reset cannot disturb them. Going from [A, Root] to [B, Root], A gets an exit, then B an
// enter, while Root, being in both chains, gets neither.
void PointerEventSystem::UpdateHover(GameObject* i_Hit)
{
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = i_Hit != nullptr ? &i_Hit->GetTransform() : nullptr; t != nullptr; t = t->Parent())
        chain.emplace_back(&t->GetGameObject());
    const std::vector<Ref<GameObject>> previous = std::move(m_Hovered);
    m_Hovered = chain;
    for (const Ref<GameObject>& left : previous)
        if (!left.IsNull() && std::find(chain.begin(), chain.end(), left) == chain.end())
            Send<PointerExitHandler>(left.Get(), &PointerExitHandler::OnPointerExit);
    for (const Ref<GameObject>& entered : chain)
        if (!entered.IsNull() && std::find(previous.begin(), previous.end(), entered) == previous.end())
            Send<PointerEnterHandler>(entered.Get(), &PointerEnterHandler::OnPointerEnter);
}

void PointerEventSystem::Press(glm::vec2 i_Position)
{
    // A second press without a release first closes the current touch where it last was, so its
    // receivers still get their closing calls.
    if (m_Touching)
        Release(m_LastPosition);
    m_Touching = true;
    m_Data = PointerEventData{};
    m_Data.Position = i_Position;
    m_Data.PressPosition = i_Position;
    m_Data.EligibleForClick = true;
    m_LastPosition = i_Position;

    m_Data.Hovered = HitAt(i_Position);
    UpdateHover(m_Data.Hovered.Get());

    GameObject* hit = m_Data.Hovered.Get(); // an enter handler may have removed it
    GameObject* pressed = FindReceiver<PointerDownHandler>(hit);
    // With no PointerDown receiver, the click receiver becomes Pressed: it gets the release and
    // the click but no PointerDown.
    m_Data.Pressed = pressed != nullptr ? pressed : FindReceiver<PointerClickHandler>(hit);
    // Only DragHandler is searched for, so an object with just a BeginDragHandler or
    // EndDragHandler is not chosen.
    m_Data.Dragged = FindReceiver<DragHandler>(hit);
    if (pressed != nullptr)
        Send<PointerDownHandler>(pressed, &PointerDownHandler::OnPointerDown);
}

void PointerEventSystem::Move(glm::vec2 i_Position)
{
    if (!m_Touching)
        return;
    m_Data.Delta = i_Position - m_LastPosition;
    m_Data.Position = i_Position;
    m_Data.Hovered = HitAt(i_Position);
    UpdateHover(m_Data.Hovered.Get());

    GameObject* dragged = m_Data.Dragged.Get();
    // Measured from the press point, not the last position, so slow movement adds up. With the
    // default threshold of 10, a press at (100, 100) that reaches (106, 108) is exactly 10 away
    // and starts the drag.
    if (dragged != nullptr && !m_Data.IsDragging &&
        glm::distance(i_Position, m_Data.PressPosition) >= m_DragThreshold)
    {
        m_Data.IsDragging = true;
        Send<BeginDragHandler>(dragged, &BeginDragHandler::OnBeginDrag);
        // When one object takes both press and drag, Pressed and EligibleForClick stay set, so
        // lifting over that object can still click.
        if (GameObject* pressed = m_Data.Pressed.Get(); pressed != nullptr && pressed != m_Data.Dragged.Get())
        {
            Send<PointerUpHandler>(pressed, &PointerUpHandler::OnPointerUp);
            m_Data.Pressed = nullptr;
            m_Data.EligibleForClick = false;
        }
    }
    // Tested before m_LastPosition is updated, so a frame without movement sends no Drag.
    if (m_Data.IsDragging && i_Position != m_LastPosition)
        Send<DragHandler>(m_Data.Dragged.Get(), &DragHandler::OnDrag);
    m_LastPosition = i_Position;
}

void PointerEventSystem::Release(glm::vec2 i_Position)
{
    if (!m_Touching)
        return;
    // Brings Hovered up to the lift position for the click test below, and may itself start the
    // drag if the threshold is first reached here.
    Move(i_Position);
    Send<PointerUpHandler>(m_Data.Pressed.Get(), &PointerUpHandler::OnPointerUp);
    // Looked up again after each delivery: a handler may have removed either object.
    GameObject* pressed = m_Data.Pressed.Get();
    // The click receiver is searched again from the element under the lift, so releasing over a
    // different child of the pressed object still clicks.
    if (pressed != nullptr && m_Data.EligibleForClick &&
        pressed == FindReceiver<PointerClickHandler>(m_Data.Hovered.Get()))
        Send<PointerClickHandler>(pressed, &PointerClickHandler::OnPointerClick);
    if (m_Data.IsDragging)
        Send<EndDragHandler>(m_Data.Dragged.Get(), &EndDragHandler::OnEndDrag);

    // Cleared before the exits, so a handler that asks IsPointerOverElement gets false.
    m_Touching = false;
    m_Data.Pressed = nullptr;
    m_Data.Dragged = nullptr;
    m_Data.IsDragging = false;
    m_Data.EligibleForClick = false;
    UpdateHover(nullptr);
    m_Data.Hovered = nullptr;
}

} // namespace Lumo::Engine
