#pragma once
// A switch without a knob: its extended button is set up with the flip as its click whenever the
// switch is enabled, and the state shows on the image pair alone. Enabling it shows the stored
// state and raises the toggle callback with it.

#include "framework/ui/buttons/ToggleSwitchBase.h"

namespace OrvaneSDKSlim
{

class ExtendedButton;

class ToggleButton2 : public ToggleSwitchBase
{
public:
    // No animation to play: i_Animate changes nothing.
    void SetState(bool i_On, bool i_Animate) override;
    void SetState(bool i_On) { SetState(i_On, false); }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Scene data.
    Lumo::Engine::Ref<ExtendedButton> m_Button; // the button on this object when not assigned

protected:
    void SetRefs() override;
    void OnEnable() override;
};

} // namespace OrvaneSDKSlim
