/*
 * Turns a pointer click into the click event, unless the button is inactive, disabled or not
 * interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

void Button::OnPointerClick(const PointerEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    m_OnClick.Invoke();
}

void Button::Reflect(Reflector& io_Reflector)
{
    ReflectSelectable(io_Reflector);
    io_Reflector.Field("m_OnClick", m_OnClick);
}

} // namespace Lumo::Engine
