/*
 * Slides a knob between two marker transforms and leaves the rest of the state to the base class.
 * Enabling hooks the button and snaps the knob to the stored state; a tap comes back through the
 * base's OnButtonDown into SetState with animation. SetState ends in showState, so the toggle
 * callback is raised as the slide starts, not when it finishes.
 */
#include "framework/ui/buttons/ToggleButton.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/buttons/ImageToggle.h"

namespace OrvaneSDKSlim
{

void ToggleButton::SetRefs()
{
    ToggleSwitchBase::SetRefs();
    if (m_Button.IsNull())
        m_Button = GetComponent<Lumo::Engine::Button>();
    if (m_OffPosition.IsNull())
        m_OffPosition = GetTransform().Find("offPosition");
    if (m_OnPosition.IsNull())
        m_OnPosition = GetTransform().Find("onPosition");
}

void ToggleButton::OnEnable()
{
    ToggleSwitchBase::OnEnable();
    if (Lumo::Engine::Button* const button = m_Button.Get())
        button->OnClick().Listeners().Add(this, [this] { OnButtonDown(); });
    SetState(m_isOn, false);
}

void ToggleButton::OnDisable()
{
    ToggleSwitchBase::OnDisable();
    if (Lumo::Engine::Button* const button = m_Button.Get())
        button->OnClick().Listeners().Clear();
}

namespace
{
// An interface element's first layout puts its transform where its rectangle says, so a knob moved
// or a marker read before that would lose the move or give a stale place: lay both out first.
void layOut(const Lumo::Engine::Transform& i_Transform)
{
    // Calling Rect() is what brings the layout about; its value is not needed.
    if (const auto* const rect = i_Transform.GetGameObject().GetComponent<Lumo::Engine::RectTransform>())
        static_cast<void>(rect->Rect());
}
} // namespace

void ToggleButton::SetState(bool i_On, bool i_Animate)
{
    ImageToggle* const images = m_ImageToggle.Get();
    const Lumo::Engine::Transform* const place = (i_On ? m_OnPosition : m_OffPosition).Get();
    if (images != nullptr && place != nullptr)
    {
        Lumo::Engine::Transform& knob = images->GetTransform();
        layOut(knob);
        layOut(*place);
        // A slide still running must go first: after a second tap within 0.25 s two tweens would
        // pull the knob to opposite ends, and a position set directly would be overwritten.
        Lumo::Engine::Tweens().KillTarget(knob.Handle());
        if (i_Animate)
            Lumo::Engine::TweenLocalPosition(knob, place->LocalPosition(), k_KnobSlideDuration)
                .SetEase(Lumo::Engine::Ease::OutCirc)
                .SetClock(Lumo::Engine::TweenClock::Unscaled);
        else
            knob.SetLocalPosition(place->LocalPosition());
    }
    // Outside the check above, so a switch lacking its knob or marker still changes state and
    // raises the callback.
    showState(i_On);
}

void ToggleButton::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    reflectToggle(io_Reflector);
    io_Reflector.Field("m_Button", m_Button);
    io_Reflector.Field("m_OffPosition", m_OffPosition);
    io_Reflector.Field("m_OnPosition", m_OnPosition);
}

} // namespace OrvaneSDKSlim
