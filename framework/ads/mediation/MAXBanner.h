#pragma once
// The banner sub-adapter over the mediation SDK (MaxSdk): creates the banner once at the bottom
// centre on the first request and afterwards only shows and hides it until it is destroyed; load
// failures are reported to the last request's callback set, never retried. Found by MAXMediation.

#include "engine/core/Component.h"
#include "framework/ads/mediation/IBanner.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class BannerEvents;

class MAXBanner final : public Lumo::Engine::Component, public IBanner
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    void Initialize() override;
    void ShowBanner(std::shared_ptr<BannerEvents> i_Events) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SimulateFailedBannerLoad() override;
    void OnAppPause(bool) override {}

    bool IsBannerRequested() const { return m_IsBannerRequested; }

    // Placement given to the SDK when a request names none.
    std::string AndroidPlacementId = "banner_android";
    // Kept for the iOS build's placement name; the SDK is given the Android one for "None".
    std::string IOSPlacementId = "banner_ios";

protected:
    void OnDestroy() override;

private:
    void ensureEvents();
    void OnBannerAdLoadFailedEvent(std::int32_t i_ErrorCode);
    // The SDK's presented (true) and dismissed (false) notifications.
    void onPresented(bool i_Shown);

    std::shared_ptr<BannerEvents> m_BannerEventsDummy;
    bool m_IsBannerRequested = false;
    std::string m_AdUnitId;
};

} // namespace OrvaneSDKSlim
