/*
 * Tracks a control's pointer and interactable state and shows it as a tint on a target graphic.
 * Pointer calls and setters change a flag or setting and then call Refresh, which works out the
 * state and prepares a fade from the current tint. Update advances that fade and also catches
 * state changes that no setter announced.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Lumo::Engine
{

void Selectable::Awake()
{
    if (m_TargetGraphic.IsNull())
        m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    Refresh(true);
}

// PointerEventSystem skips disabled components, so a pending up or exit would be missed; the flags
// are cleared here instead. The graphic goes back to white rather than keeping the last state's
// tint.
void Selectable::OnDisable()
{
    m_PointerDown = false;
    m_PointerInside = false;
    ApplyTint(Color::White());
    m_TintFrom = m_TintTo = Color::White();
    m_ShownState = SelectionState::Normal;
}

void Selectable::SetInteractable(bool i_Interactable)
{
    if (m_Interactable == i_Interactable)
        return;
    m_Interactable = i_Interactable;
    Refresh(false);
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

void Selectable::SetTransition(SelectableTransition i_Transition)
{
    m_Transition = i_Transition;
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& i_Colors)
{
    m_Colors = i_Colors;
    Refresh(true);
}

void Selectable::SetTargetGraphic(Graphic* i_Graphic)
{
    // The graphic being let go returns to white, or it would keep a tint this control no longer
    // updates.
    if (Graphic* previous = m_TargetGraphic.Get(); previous != nullptr && previous != i_Graphic)
        previous->SetTint(Color::White());
    m_TargetGraphic = i_Graphic;
    Refresh(true);
}

// The order decides: Disabled wins over any pointer state. A pressed finger that slides off shows
// Normal, and Pressed again if it slides back, because m_PointerDown stays set until the up call.
SelectionState Selectable::CurrentState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_PointerDown && m_PointerInside)
        return SelectionState::Pressed;
    if (m_PointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&)
{
    m_PointerDown = true;
    Refresh(false);
}

void Selectable::OnPointerUp(const PointerEventData&)
{
    m_PointerDown = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(const PointerEventData&)
{
    m_PointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(const PointerEventData&)
{
    m_PointerInside = false;
    Refresh(false);
}

void Selectable::Update()
{
    // Canvas groups above may change at any time; the state follows them every frame.
    if (CurrentState() != m_ShownState)
        Refresh(false);
    // A finished fade stops here, so the tint is not written again until the next Refresh.
    if (m_TintElapsed >= m_Colors.FadeDuration)
        return;
    m_TintElapsed += Time::UnscaledDeltaTime();
    const float t = m_Colors.FadeDuration > 0.0f ? m_TintElapsed / m_Colors.FadeDuration : 1.0f;
    // With a FadeDuration of 0.2 and 0.05 elapsed, t is 0.25. The clamp keeps the frame that
    // passes the end from overshooting m_TintTo.
    ApplyTint(Color::LerpUnclamped(m_TintFrom, m_TintTo, t < 1.0f ? t : 1.0f));
}

void Selectable::Refresh(bool i_Instant)
{
    if (m_TargetGraphic.IsNull()) // the graphic may have been added after the control
        m_TargetGraphic = GetComponent<Graphic>();
    m_ShownState = CurrentState();
    const Color target =
        m_Transition == SelectableTransition::ColorTint ? m_Colors.TintFor(m_ShownState) : Color::White();
    const Graphic* graphic = m_TargetGraphic.Get();
    // Starting from the tint shown now lets a state change in the middle of a fade continue
    // without a jump.
    m_TintFrom = graphic != nullptr ? graphic->Tint() : target;
    m_TintTo = target;
    m_TintElapsed = 0.0f;
    if (i_Instant || m_Colors.FadeDuration <= 0.0f)
    {
        // Marks the fade as finished, so Update does not run it.
        m_TintElapsed = m_Colors.FadeDuration;
        ApplyTint(target);
    }
}

void Selectable::ApplyTint(const Color& i_Tint)
{
    if (Graphic* graphic = m_TargetGraphic.Get())
        graphic->SetTint(i_Tint);
}

void Selectable::ReflectSelectable(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Interactable", m_Interactable);
    io_Reflector.Field("m_Transition", m_Transition);
    io_Reflector.Field("m_Colors", m_Colors);
    io_Reflector.Field("m_TargetGraphic", m_TargetGraphic);
}

} // namespace Lumo::Engine
