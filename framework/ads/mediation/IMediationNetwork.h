#pragma once
// The one interface through which the ads facade (AdsManagerBase) reaches advertising. An adapter
// keeps the callback set it was given for a request and raises it on the main thread; with the
// dummy flag it plays the development placeholder screens instead of a real ad. Adapters are scene
// components that also implement this interface (MAXMediation, IronSourceMediation, PellarMediation).

#include "engine/core/Event.h"
#include "framework/ads/mediation/IBanner.h"
#include "framework/ads/mediation/IInterstitial.h"
#include "framework/ads/mediation/IRewardVideo.h"

#include <functional>
#include <memory>

namespace OrvaneSDKSlim
{

class BannerEvents;
class InterstitialEvents;
class RewardVideoEvents;

class IMediationNetwork
{
public:
    using Callback = std::function<void()>;

    virtual ~IMediationNetwork() = default;

    virtual bool IsInit() const = 0;
    virtual void SetIsInit(bool i_IsInit) = 0;
    // Starts the mediation; i_OnInitialized runs (on the main thread) once it is initialised.
    virtual void Init(Callback i_OnInitialized) = 0;
    // Finds the sub-adapters among the adapter's children when they are not assigned.
    virtual void SetRefs() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardVideoAvailable() const = 0;
    virtual void ShowBanner(std::shared_ptr<BannerEvents> i_Events) = 0;
    virtual void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd) = 0;
    virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void OnAppPause(bool i_Paused) = 0;
    // Raised when an interstitial has finished loading.
    virtual Lumo::Engine::Event<>& OnInterstitialAdReadyEvent() = 0;
    virtual Lumo::Engine::Event<>& OnInitializedCallback() = 0;

    virtual IBanner* Banner() = 0;
    virtual IInterstitial* Interstitial() = 0;
    virtual IRewardVideo* RewardVideo() = 0;
};

} // namespace OrvaneSDKSlim
