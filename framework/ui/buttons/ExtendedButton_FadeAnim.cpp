/*
 * Hides a button and makes it inert at setup, then runs two tweens on unscaled time: a delayed
 * call that makes it interactable and an alpha tween on its canvas group. Both wait the same
 * Delay, so with Delay 0.5 and Duration 0.3 taps count from 0.5 s while full opacity comes at 0.8
 * s. Setup, a new fade and a reset find the two tweens by integer ids derived from the instance
 * id.
 */
#include "framework/ui/buttons/ExtendedButton_FadeAnim.h"

#include "engine/tween/ColorTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace OrvaneSDKSlim
{

namespace
{
constexpr int k_FadeIdsStart = 1 << 24;
}

void ExtendedButton_FadeAnim::Setup(const Animation::TweenData& i_TweenData, Callback i_OnClick,
                                    PointerCallback i_OnDown, PointerCallback i_OnUp,
                                    PointerCallback i_OnBeginDrag, PointerCallback i_OnDrag,
                                    PointerCallback i_OnEndDrag,
                                    InteractivityChangedCallback i_OnInteractivityChanged)
{
    if (IsSetup())
        return;
    setIsSetup(true);
    installCallbacks(std::move(i_OnClick), std::move(i_OnDown), std::move(i_OnUp), std::move(i_OnBeginDrag),
                     std::move(i_OnDrag), std::move(i_OnEndDrag), std::move(i_OnInteractivityChanged));
    // The qualified call skips virtual dispatch, so an override such as ExtendedButton_RV's, which
    // also changes availability tracking, does not run here.
    Button::SetInteractable(false);
    SetGraphicsVisibility(false);
    Lumo::Engine::TweenManager& tweens = Lumo::Engine::Tweens();
    tweens.KillId(FadeDelayID());
    tweens.KillId(FadeAnimID());
    tweens
        .DelayedCall(
            i_TweenData.Delay, [this] { OnFadeAnimDelayCallback(); }, Lumo::Engine::TweenClock::Unscaled)
        .SetId(FadeDelayID())
        .SetTarget(*this);
    FadeButton(true, i_TweenData, {});
}

void ExtendedButton_FadeAnim::FadeButton(bool i_Enable, const Animation::TweenData& i_TweenData,
                                         Callback i_OnComplete)
{
    // Only the fade's id is killed: Setup has just queued the delayed call under the other id, and
    // it must survive.
    Lumo::Engine::Tweens().KillId(FadeAnimID());
    Lumo::Engine::CanvasGroup* const group = m_CanvasGroup.Get();
    if (group == nullptr)
    {
        // Nothing to fade: the caller still hears that the fade is over.
        if (i_OnComplete)
            i_OnComplete();
        return;
    }
    Lumo::Engine::Tween fade = Lumo::Engine::TweenAlpha(*group, i_Enable ? 1.0f : 0.0f, i_TweenData.Duration);
    fade.SetEase(i_TweenData.Ease)
        .SetDelay(i_TweenData.Delay)
        .SetClock(Lumo::Engine::TweenClock::Unscaled)
        .SetId(FadeAnimID());
    if (i_OnComplete)
        fade.OnComplete(std::move(i_OnComplete));
}

void ExtendedButton_FadeAnim::OnFadeAnimDelayCallback()
{
    SetInteractable(true, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton_FadeAnim::ResetState()
{
    // Both tweens are completed before the base reset, so whatever their callbacks change is
    // already in place when ExtendedButton::ResetState runs.
    Lumo::Engine::TweenManager& tweens = Lumo::Engine::Tweens();
    tweens.KillId(FadeDelayID(), true);
    tweens.KillId(FadeAnimID(), true);
    ExtendedButton::ResetState();
}

int ExtendedButton_FadeAnim::FadeDelayID() const
{
    // Doubling leaves a free number for the fade: instance 5 gets 16777226 for the delay and
    // 16777227 for the fade, instance 6 starts at 16777228.
    return k_FadeIdsStart + static_cast<int>(InstanceId() * 2u);
}

int ExtendedButton_FadeAnim::FadeAnimID() const
{
    return FadeDelayID() + 1;
}

} // namespace OrvaneSDKSlim
