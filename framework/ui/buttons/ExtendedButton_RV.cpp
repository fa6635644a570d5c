/*
 * Ties a button's interactivity to whether a rewarded video is loaded and turns a tap into a
 * request to the ads manager. Setup stores the screen's callbacks and registers the tap; the
 * request's outcome then comes back through onVideoSuccess or onVideoFail. The public
 * SetInteractable switches availability tracking on or off, while the private setInteractable
 * changes only the button itself. One flag keeps the event subscription single, another remembers
 * that a requested video is showing.
 */
#include "framework/ui/buttons/ExtendedButton_RV.h"

#include "engine/assets/Reflector.h"
#include "framework/ads/AdsManager.h"

namespace OrvaneSDKSlim
{

void ExtendedButton_RV::Setup(CallResultCallback i_OnCallResult, Callback i_OnCloseWithSuccess,
                              Callback i_OnCloseWithFail, std::string i_PlacementId,
                              InteractivityChangedCallback i_OnInteractivityChanged)
{
    if (IsSetup())
        return;
    setupRewardVideo(true, std::move(i_OnCallResult), std::move(i_OnCloseWithSuccess),
                     std::move(i_OnCloseWithFail), std::move(i_PlacementId),
                     std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::Setup(const Animation::TweenData& i_TweenData, CallResultCallback i_OnCallResult,
                              Callback i_OnCloseWithSuccess, Callback i_OnCloseWithFail,
                              std::string i_PlacementId,
                              InteractivityChangedCallback i_OnInteractivityChanged)
{
    // This check cannot be left to later steps: the fade setup marks the button as set up itself,
    // and setupRewardVideo has no check of its own.
    if (IsSetup())
        return;
    // Only the timing is passed on, so the fade setup installs empty callbacks; setupRewardVideo
    // adds the tap listener and the interactivity callback after it.
    ExtendedButton_FadeAnim::Setup(i_TweenData);
    setupRewardVideo(false, std::move(i_OnCallResult), std::move(i_OnCloseWithSuccess),
                     std::move(i_OnCloseWithFail), std::move(i_PlacementId),
                     std::move(i_OnInteractivityChanged));
}

void ExtendedButton_RV::setupRewardVideo(bool i_TrackNow, CallResultCallback i_OnCallResult,
                                         Callback i_OnCloseWithSuccess, Callback i_OnCloseWithFail,
                                         std::string i_PlacementId,
                                         InteractivityChangedCallback i_OnInteractivityChanged)
{
    m_OnCallResult = std::move(i_OnCallResult);
    m_OnCloseWithSuccess = std::move(i_OnCloseWithSuccess);
    m_OnCloseWithFail = std::move(i_OnCloseWithFail);
    m_PlacementId = std::move(i_PlacementId);
    setIsSetup(true);
    m_IsShowingAd = false;
    // Without i_TrackNow the button stays inert until OnFadeAnimDelayCallback subscribes and reads
    // the availability.
    if (i_TrackNow)
    {
        trackAvailability();
        // The event reports changes, so the present state has to be read once by hand.
        setInteractable(isRewardVideoLoaded(), eButtonInteractivityChangeReason::RV_Availability);
    }
    OnClick().Listeners().Add(this, [this] { onTap(); });
    // Assigned last, so the initial state set above is not announced to this callback.
    OnInteractivityChanged = std::move(i_OnInteractivityChanged);
}

void ExtendedButton_RV::OnFadeAnimDelayCallback()
{
    // Replaces the base behaviour of enabling the button outright: after the delay it turns on
    // only if a video is loaded, and otherwise waits for the event.
    trackAvailability();
    setInteractable(isRewardVideoLoaded(), eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::onTap()
{
    AdsManager* const ads = AdsManager::Instance();
    // A missing ads manager becomes a result of its own, so the screen's callback hears about that
    // tap too.
    const eRewardVideoCallResult result =
        ads != nullptr
            ? ads->ShowRewardVideo([this] { onVideoSuccess(); }, [this] { onVideoFail(); }, m_PlacementId)
            : eRewardVideoCallResult::AdsMediationNotInitialized;
    m_IsShowingAd = result == eRewardVideoCallResult::Success;
    if (m_OnCallResult)
        m_OnCallResult(result);
    // Runs for every result and after the screen's callback, so it overrides any interactivity set
    // there. Tracking is left as it was, which lets a later availability change enable the button
    // again.
    setInteractable(false, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton_RV::onVideoSuccess()
{
    // Cleared before the callback, so a screen that asks IsShowingAd() from inside it gets false.
    m_IsShowingAd = false;
    if (m_OnCloseWithSuccess)
        m_OnCloseWithSuccess();
    if (!DisableButtonAfterAdShown)
        return;
    // Unsubscribing keeps a later availability change from turning the button back on;
    // SetInteractable(true) resumes tracking.
    stopTrackingAvailability();
    setInteractable(false, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton_RV::onVideoFail()
{
    m_IsShowingAd = false;
    if (m_OnCloseWithFail)
        m_OnCloseWithFail();
    setInteractable(isRewardVideoLoaded(), eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::onRewardVideoAvailabilityChange(bool i_Available)
{
    setInteractable(i_Available, eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::SetInteractable(bool i_Interactable)
{
    SetInteractable(i_Interactable, eButtonInteractivityChangeReason::RV_Availability);
}

void ExtendedButton_RV::SetInteractable(bool i_Interactable, eButtonInteractivityChangeReason i_Reason)
{
    if (i_Interactable)
    {
        // True is a request, not a guarantee: with no video loaded the button stays inert but is
        // subscribed, and turns on once one becomes available.
        trackAvailability();
        setInteractable(isRewardVideoLoaded(), i_Reason);
        return;
    }
    stopTrackingAvailability();
    setInteractable(false, i_Reason);
}

void ExtendedButton_RV::setInteractable(bool i_Interactable, eButtonInteractivityChangeReason i_Reason)
{
    // The base call comes first so that the look chosen below has the last word. With
    // DisableVisualOnClick false, a tap (Manual) ends in the normal look although the button is
    // inert; losing the video with no ad showing (RV_Availability) keeps the look the base call
    // gave.
    ExtendedButton::SetInteractable(i_Interactable, i_Reason);
    // Such a button keeps its normal look while it waits for the video.
    if (!DisableVisualOnClick && (i_Reason == eButtonInteractivityChangeReason::Manual || m_IsShowingAd))
        SetAssetsState(eButtonState::Normal);
}

void ExtendedButton_RV::ResetState()
{
    stopTrackingAvailability();
    ExtendedButton_FadeAnim::ResetState();
}

void ExtendedButton_RV::trackAvailability()
{
    // The flag pairs each Add with one Remove, so repeated calls do not subscribe the button
    // twice.
    if (m_IsAutoInteractivityEventSetup)
        return;
    m_IsAutoInteractivityEventSetup = true;
    AdsManagerBase::OnRewardVideoAvailabilityChange.Add(this,
                                                        &ExtendedButton_RV::onRewardVideoAvailabilityChange);
}

void ExtendedButton_RV::stopTrackingAvailability()
{
    if (!m_IsAutoInteractivityEventSetup)
        return;
    m_IsAutoInteractivityEventSetup = false;
    AdsManagerBase::OnRewardVideoAvailabilityChange.Remove(
        this, &ExtendedButton_RV::onRewardVideoAvailabilityChange);
}

bool ExtendedButton_RV::isRewardVideoLoaded()
{
    const AdsManager* const ads = AdsManager::Instance();
    return ads != nullptr && ads->IsRewardVideoLoaded();
}

void ExtendedButton_RV::OnDestroy()
{
    // The event is static and outlives the button, so a subscription left behind would call into a
    // destroyed object.
    stopTrackingAvailability();
    ExtendedButton_FadeAnim::OnDestroy();
}

void ExtendedButton_RV::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    ExtendedButton_FadeAnim::Reflect(io_Reflector);
    io_Reflector.Field("DisableButtonAfterAdShown", DisableButtonAfterAdShown);
    io_Reflector.Field("DisableVisualOnClick", DisableVisualOnClick);
}

} // namespace OrvaneSDKSlim
