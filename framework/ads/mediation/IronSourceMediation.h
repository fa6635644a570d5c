/*
 * Implements the whole mediation interface without doing any advertising work, so callers can hold
 * it like any other adapter. The component forwards show, hide, destroy and load requests and
 * availability queries to three sub-adapters stored by value, whose methods are empty or return
 * false. The only state that changes is the initialised flag, and only through SetIsInit.
 */
#pragma once
// An inert adapter kept for a second mediation network: it never starts (so the facade never
// becomes initialised), reports no ad available and does nothing when asked to show, hide or load.
// Connecting the network means giving it real sub-adapters.

#include "engine/core/Component.h"
#include "framework/ads/mediation/IMediationNetwork.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class IronSourceBanner final : public IBanner
{
public:
    void Initialize() override {}
    void ShowBanner(std::shared_ptr<BannerEvents>) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void SimulateFailedBannerLoad() override {}
    void OnAppPause(bool) override {}
};

// Never available, and a show request raises no callback, so a caller must not wait for a closed
// or failed report from it.
class IronSourceInterstitial final : public IInterstitial
{
public:
    void Initialize() override {}
    bool IsInterstitialAvailable() const override { return false; }
    void ShowInterstitial(std::shared_ptr<InterstitialEvents>, bool) override {}
    void LoadInterstitial() override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedInterstitialLoad() override {}
};

class IronSourceRewardVideo final : public IRewardVideo
{
public:
    void Initialize() override {}
    bool IsRewardVideoAvailable() const override { return false; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents>, bool) override {}
    void SimulateShownSuccessAndClose() override {}
    void SimulateFailedRewardVideoLoad() override {}
};

// The sub-adapter members have the same names as their classes. Inside this class the plain name
// means the member, which is why the member declarations spell out the type with its full
// namespace.
class IronSourceMediation final : public Lumo::Engine::Component, public IMediationNetwork
{
public:
    void Reflect(Lumo::Engine::Reflector&) {}
    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
    // The callback is dropped without being run, so anything that waits for initialisation does
    // not proceed.
    void Init(Callback) override {}
    void SetRefs() override {}
    bool IsInterstitialAvailable() const override { return IronSourceInterstitial.IsInterstitialAvailable(); }
    bool IsRewardVideoAvailable() const override { return IronSourceRewardVideo.IsRewardVideoAvailable(); }
    void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override
    {
        // The callback set is moved down and released when the empty call returns; if the caller
        // kept no other reference, it is destroyed here without being raised.
        IronSourceBanner.ShowBanner(std::move(i_Events));
    }
    void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd) override
    {
        IronSourceInterstitial.ShowInterstitial(std::move(i_Events), i_DummyAd);
    }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd) override
    {
        IronSourceRewardVideo.ShowRewardVideo(std::move(i_Events), i_DummyAd);
    }
    void HideBanner() override { IronSourceBanner.HideBanner(); }
    void DestroyBanner() override { IronSourceBanner.DestroyBanner(); }
    void LoadInterstitial() override { IronSourceInterstitial.LoadInterstitial(); }
    void ShowMediationDebugger() override {}
    void OnAppPause(bool) override {}
    // Listeners can be added to this event and the next one, but nothing in this class raises
    // either.
    Lumo::Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReadyEvent; }
    Lumo::Engine::Event<>& OnInitializedCallback() override { return m_OnInitializedCallback; }
    // These three getters return the addresses of members, so the result is never null, stays
    // owned by this component and is valid only as long as it lives.
    IBanner* Banner() override { return &IronSourceBanner; }
    IInterstitial* Interstitial() override { return &IronSourceInterstitial; }
    IRewardVideo* RewardVideo() override { return &IronSourceRewardVideo; }

    ::OrvaneSDKSlim::IronSourceBanner IronSourceBanner;
    ::OrvaneSDKSlim::IronSourceInterstitial IronSourceInterstitial;
    ::OrvaneSDKSlim::IronSourceRewardVideo IronSourceRewardVideo;

private:
    bool m_IsInit = false;
    Lumo::Engine::Event<> m_OnInterstitialAdReadyEvent;
    Lumo::Engine::Event<> m_OnInitializedCallback;
};

} // namespace OrvaneSDKSlim
