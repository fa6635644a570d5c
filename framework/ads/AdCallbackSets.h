#pragma once
// The callback sets of the three ad types. The facade keeps one per type for the requests (reset at
// each request from the global listeners plus the request's own callbacks) and one global set per
// type whose listeners hear every ad of that type; the adapters keep the set of the last request and
// raise it. Every raise hands the set's placement id (copied first, so a callback that starts a new
// request cannot change what the others hear).

#include "framework/ads/AdCallbackSet.h"
#include "framework/ads/IAdNetworkError.h"

#include <functional>
#include <string>
#include <string_view>

namespace OrvaneSDKSlim
{

using RewardVideoSuccess = std::function<void(const std::string&)>;
using RewardVideoOpen = std::function<void(const std::string&)>;
using RewardVideoClose = std::function<void(const std::string&, bool)>;
using RewardVideoFail = std::function<void(const std::string&, const IAdNetworkError&)>;
using InterstitialOpen = std::function<void(const std::string&)>;
using InterstitialClose = std::function<void(const std::string&)>;
using InterstitialShown = std::function<void(const std::string&)>;
using InterstitialShownFail = std::function<void(const std::string&, const IAdNetworkError&)>;
using BannerShown = std::function<void(const std::string&)>;
using BannerHidden = std::function<void(const std::string&)>;
using BannerFailed = std::function<void(const std::string&, const IAdNetworkError&)>;
using BannerDestroyed = std::function<void(const std::string&)>;

using PlacementEvent = Lumo::Engine::Event<const std::string&>;
using PlacementFlagEvent = Lumo::Engine::Event<const std::string&, bool>;
using PlacementErrorEvent = Lumo::Engine::Event<const std::string&, const IAdNetworkError&>;

class RewardVideoEvents : public AdCallbackSet<RewardVideoEvents>
{
public:
    PlacementEvent SuccessEvent;
    PlacementEvent OpenEvent;
    PlacementFlagEvent CloseEvent;
    PlacementErrorEvent FailEvent;

    void OnSuccess() const;
    void OnOpened() const;
    void OnClosed(bool i_Success) const;
    void OnFailed(const IAdNetworkError& i_Error) const;

    void ResetCallbacks(const RewardVideoEvents& i_Global, RewardVideoSuccess i_Success,
                        RewardVideoOpen i_Open, RewardVideoClose i_Close, RewardVideoFail i_Fail,
                        std::string_view i_PlacementId);
    auto Callbacks() { return std::tie(SuccessEvent, OpenEvent, CloseEvent, FailEvent); }
    auto Callbacks() const { return std::tie(SuccessEvent, OpenEvent, CloseEvent, FailEvent); }
};

class InterstitialEvents : public AdCallbackSet<InterstitialEvents>
{
public:
    PlacementEvent OpenEvent;
    PlacementEvent CloseEvent;
    PlacementEvent ShownEvent;
    PlacementErrorEvent ShownFailEvent;

    void OnOpened() const;
    void OnClosed() const;
    void OnShownSuccess() const;
    void OnShownFailed(const IAdNetworkError& i_Error) const;

    void ResetCallbacks(const InterstitialEvents& i_Global, InterstitialOpen i_Open,
                        InterstitialClose i_Close, InterstitialShown i_Shown,
                        InterstitialShownFail i_ShownFail, std::string_view i_PlacementId);
    auto Callbacks() { return std::tie(OpenEvent, CloseEvent, ShownEvent, ShownFailEvent); }
    auto Callbacks() const { return std::tie(OpenEvent, CloseEvent, ShownEvent, ShownFailEvent); }
};

class BannerEvents : public AdCallbackSet<BannerEvents>
{
public:
    PlacementEvent DestroyedEvent;
    PlacementEvent ShownEvent;
    PlacementEvent HiddenEvent;
    PlacementErrorEvent FailedEvent;

    void OnDestroyed() const;
    void OnShown() const;
    void OnHidden() const;
    void OnFailed(const IAdNetworkError& i_Error) const;

    void ResetCallbacks(const BannerEvents& i_Global, BannerShown i_Shown, BannerHidden i_Hidden,
                        BannerFailed i_Failed, BannerDestroyed i_Destroyed, std::string_view i_PlacementId);
    auto Callbacks() { return std::tie(DestroyedEvent, ShownEvent, HiddenEvent, FailedEvent); }
    auto Callbacks() const { return std::tie(DestroyedEvent, ShownEvent, HiddenEvent, FailedEvent); }
};

} // namespace OrvaneSDKSlim
