#pragma once
// The fade button that shows a rewarded video through the ads facade. While it tracks
// availability it is interactable exactly when a video is loaded; a tap asks the facade to show
// one, hands the call result to the screen and goes inert until the video closes. After a
// rewarded close it stays off (DisableButtonAfterAdShown) or waits for the next availability
// change; after a close without reward it follows availability again. Screens of the level end,
// revive, shop and slot machine use it.

#include "framework/ads/eRewardVideoCallResult.h"
#include "framework/ui/buttons/ExtendedButton_FadeAnim.h"

#include <functional>
#include <string>

namespace OrvaneSDKSlim
{

class ExtendedButton_RV : public ExtendedButton_FadeAnim
{
public:
    using CallResultCallback = std::function<void(eRewardVideoCallResult)>;

    // Ignored while set up; otherwise sets up and follows availability at once.
    void Setup(CallResultCallback i_OnCallResult, Callback i_OnCloseWithSuccess, Callback i_OnCloseWithFail,
               std::string i_PlacementId, InteractivityChangedCallback i_OnInteractivityChanged = {});
    // Ignored while set up; otherwise fades in and follows availability once the fade delay ends.
    void Setup(const Animation::TweenData& i_TweenData, CallResultCallback i_OnCallResult,
               Callback i_OnCloseWithSuccess, Callback i_OnCloseWithFail, std::string i_PlacementId,
               InteractivityChangedCallback i_OnInteractivityChanged = {});

    // With reason RV_Availability.
    void SetInteractable(bool i_Interactable) override;
    // True: follow availability (interactable only while a video is loaded); false: stop following
    // and become inert.
    void SetInteractable(bool i_Interactable, eButtonInteractivityChangeReason i_Reason) override;
    void OnFadeAnimDelayCallback() override;
    void ResetState() override;

    bool IsShowingAd() const { return m_IsShowingAd; }
    bool IsTrackingAvailability() const { return m_IsAutoInteractivityEventSetup; }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Scene data.
    bool DisableButtonAfterAdShown = true; // stay off after a video watched to the reward
    bool DisableVisualOnClick = true;      // show the disabled look while waiting for the video

protected:
    virtual void onRewardVideoAvailabilityChange(bool i_Available);
    void OnDestroy() override;

private:
    void setupRewardVideo(bool i_TrackNow, CallResultCallback i_OnCallResult, Callback i_OnCloseWithSuccess,
                          Callback i_OnCloseWithFail, std::string i_PlacementId,
                          InteractivityChangedCallback i_OnInteractivityChanged);
    void setInteractable(bool i_Interactable, eButtonInteractivityChangeReason i_Reason);
    void trackAvailability();
    void stopTrackingAvailability();
    void onTap();
    void onVideoSuccess();
    void onVideoFail();
    static bool isRewardVideoLoaded();

    bool m_IsShowingAd = false;
    bool m_IsAutoInteractivityEventSetup = false;
    CallResultCallback m_OnCallResult;
    Callback m_OnCloseWithSuccess;
    Callback m_OnCloseWithFail;
    std::string m_PlacementId;
};

} // namespace OrvaneSDKSlim
