#pragma once
// The working mediation adapter: starts the mediation SDK (MaxSdk) with the account's key, tells it
// the user has consented, opens the consent screen when the configuration requires one that is not
// yet answered, then initialises its banner, interstitial and rewarded-video sub-adapters (found
// among its children when not assigned) and reports itself initialised on the main thread. The ads
// facade uses the first MAXMediation below it unless the scene assigns another adapter.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ads/mediation/IMediationNetwork.h"
#include "framework/ads/mediation/MAXBanner.h"
#include "framework/ads/mediation/MAXInterstitial.h"
#include "framework/ads/mediation/MAXRewardVideo.h"

#include <cstdint>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

struct MaxSdkConfiguration;

// Whether the consent screen opens at SDK start: the configuration requires it, consent is not yet
// stored, and the SDK's consent dialog state is unknown (0) or applies (1), not "does not apply" (2).
bool IsConsentScreenDue(bool i_Required, bool i_ConsentStored, std::int32_t i_ConsentDialogState);

class MAXMediation final : public Lumo::Engine::Component, public IMediationNetwork
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
    void Init(Callback i_OnInitialized) override;
    void SetRefs() override;
    bool IsInterstitialAvailable() const override;
    bool IsRewardVideoAvailable() const override;
    void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
    void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd) override;
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowMediationDebugger() override;
    void OnAppPause(bool) override {}
    Lumo::Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_OnInterstitialAdReadyEvent; }
    Lumo::Engine::Event<>& OnInitializedCallback() override { return m_OnInitializedCallback; }

    IBanner* Banner() override { return MAXBanner.Get(); }
    IInterstitial* Interstitial() override { return MAXInterstitial.Get(); }
    IRewardVideo* RewardVideo() override { return MAXRewardVideo.Get(); }

    // The sub-adapters; found among the children when not assigned.
    Lumo::Engine::Ref<::OrvaneSDKSlim::MAXBanner> MAXBanner;
    Lumo::Engine::Ref<::OrvaneSDKSlim::MAXInterstitial> MAXInterstitial;
    Lumo::Engine::Ref<::OrvaneSDKSlim::MAXRewardVideo> MAXRewardVideo;

protected:
    void OnDestroy() override;

private:
    void onSdkInitializedEvent(const MaxSdkConfiguration& i_Configuration);
    void openConsentScreenWhenRequired(const MaxSdkConfiguration& i_Configuration);

    bool m_IsInit = false;
    Lumo::Engine::Event<> m_OnInterstitialAdReadyEvent;
    Lumo::Engine::Event<> m_OnInitializedCallback;
};

} // namespace OrvaneSDKSlim
