#pragma once
// The interstitial part of a mediation adapter: loads and shows full-screen interstitials and
// reports through the callback set of the last request.

#include <memory>

namespace OrvaneSDKSlim
{

class InterstitialEvents;

class IInterstitial
{
public:
    virtual ~IInterstitial() = default;
    virtual void Initialize() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedInterstitialLoad() = 0;
};

} // namespace OrvaneSDKSlim
