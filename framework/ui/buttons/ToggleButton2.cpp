/*
 * Hooks an extended button's click to the base class's flip and shows each state through showState
 * alone.
 */
#include "framework/ui/buttons/ToggleButton2.h"

#include "engine/assets/Reflector.h"
#include "framework/ui/buttons/ExtendedButton.h"

namespace OrvaneSDKSlim
{

void ToggleButton2::SetRefs()
{
    ToggleSwitchBase::SetRefs();
    // A button assigned in the scene wins; the lookup on this object fills only an empty
    // reference.
    if (m_Button.IsNull())
        m_Button = GetComponent<ExtendedButton>();
}

void ToggleButton2::OnEnable()
{
    ToggleSwitchBase::OnEnable();
    if (ExtendedButton* const button = m_Button.Get())
        button->Setup([this] { OnButtonDown(); });
    SetState(m_isOn);
}

void ToggleButton2::SetState(bool i_On, bool)
{
    showState(i_On);
}

void ToggleButton2::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    reflectToggle(io_Reflector);
    io_Reflector.Field("m_Button", m_Button);
}

} // namespace OrvaneSDKSlim
