/*
 * Holds the state handling that the switches share. Set and taps both go to the derived SetState,
 * which ends in showState. Awake calls the virtual SetRefs, so derived lookups run too.
 */
#include "framework/ui/buttons/ToggleSwitchBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/buttons/ImageToggle.h"

namespace OrvaneSDKSlim
{

void ToggleSwitchBase::Awake()
{
    Component::Awake();
    SetRefs();
}

void ToggleSwitchBase::SetRefs()
{
    if (m_Title.IsNull())
        if (Lumo::Engine::Transform* const title = GetTransform().Find("Title"))
            m_Title = title->GetComponent<Lumo::Engine::Text>();
    if (m_ImageToggle.IsNull())
        m_ImageToggle = GetComponentInChildren<ImageToggle>();
}

void ToggleSwitchBase::Set(std::string i_Title, bool i_State, ToggleCallback i_Callback)
{
    if (Lumo::Engine::Text* const title = m_Title.Get())
        title->SetText(std::move(i_Title));
    // Runs before the new callback is installed, so that callback does not hear this initial
    // state; one left from an earlier Set does.
    SetState(i_State, false);
    OnToggle = std::move(i_Callback);
}

void ToggleSwitchBase::showState(bool i_On)
{
    if (ImageToggle* const images = m_ImageToggle.Get())
        images->Set(i_On);
    // Stored before the callback, so IsOn() already gives the new state inside it.
    m_isOn = i_On;
    if (OnToggle)
        OnToggle(i_On);
}

void ToggleSwitchBase::reflectToggle(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_isOn", m_isOn);
    io_Reflector.Field("m_Title", m_Title);
    io_Reflector.Field("m_ImageToggle", m_ImageToggle);
}

} // namespace OrvaneSDKSlim
