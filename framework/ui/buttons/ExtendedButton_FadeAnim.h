#pragma once
// An extended button that fades in when its screen sets it up and takes taps only once its delay
// (real time) has passed, so it is inert while it appears. Its delay and fade are tweens with
// ids of their own per button, so a reset can complete exactly this button's pending pair.

#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/buttons/TweenData.h"

namespace OrvaneSDKSlim
{

class ExtendedButton_FadeAnim : public ExtendedButton
{
public:
    using ExtendedButton::Setup;

    // Ignored while set up. Otherwise installs the callbacks as ExtendedButton::Setup does, hides
    // the button and leaves it inert, fades it in over i_TweenData and makes it interactable once
    // i_TweenData.Delay real seconds have passed.
    void Setup(const Animation::TweenData& i_TweenData, Callback i_OnClick = {},
               PointerCallback i_OnDown = {}, PointerCallback i_OnUp = {}, PointerCallback i_OnBeginDrag = {},
               PointerCallback i_OnDrag = {}, PointerCallback i_OnEndDrag = {},
               InteractivityChangedCallback i_OnInteractivityChanged = {});

    // Fades the canvas group in (i_Enable) or out; i_OnComplete (may be empty) runs at the end.
    virtual void FadeButton(bool i_Enable, const Animation::TweenData& i_TweenData, Callback i_OnComplete);
    // The delay is over: the button takes taps.
    virtual void OnFadeAnimDelayCallback();
    // Completes the pending delay and fade, then resets as every extended button does.
    void ResetState() override;

    // Tween ids are integers here: from a range above the designers' ids, the delay's is the
    // range's start plus twice the object's instance id and the fade's the next number.
    int FadeDelayID() const;
    int FadeAnimID() const;

    void Reflect(Lumo::Engine::Reflector& io_Reflector) { ExtendedButton::Reflect(io_Reflector); }
};

} // namespace OrvaneSDKSlim
