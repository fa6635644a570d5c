/*
 * Holds its three ad objects by value and forwards the IMediationNetwork calls to them, so there
 * are no children to look up and no null sub-adapters. Calls take effect on the caller's thread
 * before they return. Apart from the initialised flag and its events, the only state is the
 * callback set kept by the banner.
 */
#pragma once
// An inert adapter that starts at once: it reports itself initialised when started, claims an
// interstitial and a rewarded video always available but shows nothing, and its banner only
// raises the shown callback when shown and destroyed-then-hidden when hidden. Useful where the
// facade must run without any network behind it.

#include "engine/core/Component.h"
#include "framework/ads/mediation/IMediationNetwork.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

// Keeps the callback set from ShowBanner so that HideBanner can raise its callbacks later.
// DestroyBanner raises nothing and leaves the set in place.
class PellarBanner final : public IBanner
{
public:
    void Initialize() override {}
    void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
    void HideBanner() override;
    void DestroyBanner() override {}
    void SimulateFailedBannerLoad() override {}
    void OnAppPause(bool) override {}

    bool m_IsBannerRequested = false;
    std::string AndroidPlacementId = "banner_android";
    std::string IOSPlacementId = "banner_ios";

private:
    // Null until the first ShowBanner, and again after a request with a null set; HideBanner then
    // does nothing. It is not cleared on hide, so a second hide raises the callbacks again.
    std::shared_ptr<BannerEvents> m_BannerEventsDummy;
};

// Reports itself available but drops the callback set it is given, so a caller must not wait for
// an opened or closed callback after ShowInterstitial.
class PellarInterstitial final : public IInterstitial
{
public:
    void Initialize() override {}
    bool IsInterstitialAvailable() const override { return true; }
    void ShowInterstitial(std::shared_ptr<InterstitialEvents>, bool) override {}
    void LoadInterstitial() override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedInterstitialLoad() override {}
};

// Behaves like the interstitial: a show request is accepted and ignored, and no reward, failure or
// close is ever raised by it.
class PellarRewardVideo final : public IRewardVideo
{
public:
    void Initialize() override {}
    bool IsRewardVideoAvailable() const override { return true; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>, bool) override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedRewardVideoLoad() override {}
};

class PellarMediation final : public Lumo::Engine::Component, public IMediationNetwork
{
public:
    void Reflect(Lumo::Engine::Reflector&) {}
    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
    void Init(Callback i_OnInitialized) override;
    // Nothing to find, as the sub-adapters are members.
    void SetRefs() override {}
    bool IsInterstitialAvailable() const override { return PellarInterstitial.IsInterstitialAvailable(); }
    bool IsRewardVideoAvailable() const override { return PellarRewardVideo.IsRewardVideoAvailable(); }
    void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override
    {
        PellarBanner.ShowBanner(std::move(i_Events));
    }
    void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd) override
    {
        PellarInterstitial.ShowInterstitial(std::move(i_Events), i_DummyAd);
    }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd) override
    {
        PellarRewardVideo.ShowRewardVideo(std::move(i_Events), i_DummyAd);
    }
    void HideBanner() override { PellarBanner.HideBanner(); }
    void DestroyBanner() override { PellarBanner.DestroyBanner(); }
    void LoadInterstitial() override { PellarInterstitial.LoadInterstitial(); }
    void ShowMediationDebugger() override {}
    void OnAppPause(bool) override {}
    // This class hands the event out but does not raise it, since no load ever takes place.
    Lumo::Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReadyEvent; }
    Lumo::Engine::Event<>& OnInitializedCallback() override { return m_OnInitializedCallback; }
    // These pointers refer to members: they are never null and stay valid only as long as this
    // adapter exists.
    IBanner* Banner() override { return &PellarBanner; }
    IInterstitial* Interstitial() override { return &PellarInterstitial; }
    IRewardVideo* RewardVideo() override { return &PellarRewardVideo; }

    ::OrvaneSDKSlim::PellarBanner PellarBanner;
    ::OrvaneSDKSlim::PellarInterstitial PellarInterstitial;
    ::OrvaneSDKSlim::PellarRewardVideo PellarRewardVideo;

private:
    bool m_IsInit = false;
    Lumo::Engine::Event<> m_OnInterstitialAdReadyEvent;
    Lumo::Engine::Event<> m_OnInitializedCallback;
};

} // namespace OrvaneSDKSlim
