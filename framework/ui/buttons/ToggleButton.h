#pragma once
// A sliding switch: a tap on its button flips the state and slides the knob (the ImageToggle's
// object) to the "onPosition" or "offPosition" child over 0.25 s. Enabling it shows the stored
// state at once and raises the toggle callback with it.

#include "framework/ui/buttons/ToggleSwitchBase.h"

namespace Lumo::Engine
{
class Button;
class Transform;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ToggleButton : public ToggleSwitchBase
{
public:
    static constexpr float k_KnobSlideDuration = 0.25f; // seconds

    void SetState(bool i_On, bool i_Animate) override;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Scene data.
    Lumo::Engine::Ref<Lumo::Engine::Button> m_Button; // the button on this object when not assigned
    Lumo::Engine::Ref<Lumo::Engine::Transform> m_OffPosition;
    Lumo::Engine::Ref<Lumo::Engine::Transform> m_OnPosition;

protected:
    void SetRefs() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace OrvaneSDKSlim
