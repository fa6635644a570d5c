#pragma once
// The interstitial sub-adapter over the mediation SDK (MaxSdk): loads on the facade's request,
// shows when one is ready (else loads instead), retries failed loads with the 2-4-8-16 s back-off,
// mutes the game while an interstitial is displayed, and raises the callback set of the last
// request on the main thread. Found by MAXMediation among its children.

#include "engine/core/Component.h"
#include "framework/ads/mediation/AdLoadRetry.h"
#include "framework/ads/mediation/IInterstitial.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class InterstitialEvents;

class MAXInterstitial final : public Lumo::Engine::Component, public IInterstitial
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    void Initialize() override;
    bool IsInterstitialAvailable() const override;
    void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd) override;
    void LoadInterstitial() override;
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedInterstitialLoad() override;

    std::int32_t RetryAttempt() const { return m_Retry.RetryAttempt(); }
    double RetryDelay() const { return m_Retry.RetryDelay(); }

    // Placement given to the SDK when a request names none.
    std::string AndroidPlacementId = "interstitial_android";
    // Kept for the iOS build's placement name; the SDK is given the Android one for "None".
    std::string IOSPlacementId = "interstitial_ios";

protected:
    void OnDestroy() override;

private:
    void ensureEvents();
    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent(std::int32_t i_ErrorCode);
    void OnInterstitialAdShowFailedEvent(std::int32_t i_ErrorCode);
    void OnInterstitialAdShowSucceededEvent();
    void OnInterstitialAdClosedEvent();

    std::shared_ptr<InterstitialEvents> m_InterstitialEventsDummy;
    AdLoadRetry m_Retry;
    std::string m_AdUnitId;
};

} // namespace OrvaneSDKSlim
