/*
 * Raises the events of a callback set and refills the set for a new request. Each raise method is
 * const and calls one event, so raising leaves the set as it was unless a listener changes it.
 * ResetCallbacks does the writing: it replaces the events, adds the handlers it was given and
 * settles the placement id last. The raise methods use whatever the latest reset left, so a
 * request resets its set before handing it to an adapter.
 */
#include "framework/ads/AdCallbackSets.h"

namespace OrvaneSDKSlim
{

void RewardVideoEvents::OnSuccess() const
{
    const std::string placement = PlacementId;
    SuccessEvent.Invoke(placement);
}

void RewardVideoEvents::OnOpened() const
{
    const std::string placement = PlacementId;
    OpenEvent.Invoke(placement);
}

// The flag reaches the listeners unchanged. The facade's own listener counts the video as watched
// when it is true.
void RewardVideoEvents::OnClosed(bool i_Success) const
{
    const std::string placement = PlacementId;
    CloseEvent.Invoke(placement, i_Success);
}

void RewardVideoEvents::OnFailed(const IAdNetworkError& i_Error) const
{
    const std::string placement = PlacementId;
    FailEvent.Invoke(placement, i_Error);
}

void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_Global, RewardVideoSuccess i_Success,
                                       RewardVideoOpen i_Open, RewardVideoClose i_Close,
                                       RewardVideoFail i_Fail, std::string_view i_PlacementId)
{
    // Passing false replaces the events, which drops the handlers of the previous request. This
    // must come before the adds below, or it would wipe the handlers just added.
    InjectCallBacks(i_Global, false);
    addRequestCallback(SuccessEvent, std::move(i_Success));
    addRequestCallback(OpenEvent, std::move(i_Open));
    addRequestCallback(CloseEvent, std::move(i_Close));
    addRequestCallback(FailEvent, std::move(i_Fail));
    // After a request for "Shop", a request with "None" still raises "Shop"; a set that was given
    // no other id raises "None".
    setPlacement(i_PlacementId);
}

void InterstitialEvents::OnOpened() const
{
    const std::string placement = PlacementId;
    OpenEvent.Invoke(placement);
}

void InterstitialEvents::OnClosed() const
{
    const std::string placement = PlacementId;
    CloseEvent.Invoke(placement);
}

void InterstitialEvents::OnShownSuccess() const
{
    const std::string placement = PlacementId;
    ShownEvent.Invoke(placement);
}

void InterstitialEvents::OnShownFailed(const IAdNetworkError& i_Error) const
{
    const std::string placement = PlacementId;
    ShownFailEvent.Invoke(placement, i_Error);
}

void InterstitialEvents::ResetCallbacks(const InterstitialEvents& i_Global, InterstitialOpen i_Open,
                                        InterstitialClose i_Close, InterstitialShown i_Shown,
                                        InterstitialShownFail i_ShownFail, std::string_view i_PlacementId)
{
    InjectCallBacks(i_Global, false);
    // An empty handler is skipped by addRequestCallback, so callers may pass {} for events they
    // don't follow.
    addRequestCallback(OpenEvent, std::move(i_Open));
    addRequestCallback(CloseEvent, std::move(i_Close));
    addRequestCallback(ShownEvent, std::move(i_Shown));
    addRequestCallback(ShownFailEvent, std::move(i_ShownFail));
    setPlacement(i_PlacementId);
}

void BannerEvents::OnDestroyed() const
{
    const std::string placement = PlacementId;
    DestroyedEvent.Invoke(placement);
}

void BannerEvents::OnShown() const
{
    const std::string placement = PlacementId;
    ShownEvent.Invoke(placement);
}

void BannerEvents::OnHidden() const
{
    const std::string placement = PlacementId;
    HiddenEvent.Invoke(placement);
}

void BannerEvents::OnFailed(const IAdNetworkError& i_Error) const
{
    const std::string placement = PlacementId;
    FailedEvent.Invoke(placement, i_Error);
}

void BannerEvents::ResetCallbacks(const BannerEvents& i_Global, BannerShown i_Shown, BannerHidden i_Hidden,
                                  BannerFailed i_Failed, BannerDestroyed i_Destroyed,
                                  std::string_view i_PlacementId)
{
    InjectCallBacks(i_Global, false);
    // Handlers are matched to events by name here, so the parameter order may differ from the
    // order in Callbacks().
    addRequestCallback(ShownEvent, std::move(i_Shown));
    addRequestCallback(HiddenEvent, std::move(i_Hidden));
    addRequestCallback(FailedEvent, std::move(i_Failed));
    addRequestCallback(DestroyedEvent, std::move(i_Destroyed));
    setPlacement(i_PlacementId);
}

} // namespace OrvaneSDKSlim
