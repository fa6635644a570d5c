#pragma once
// The banner part of a mediation adapter: shows, hides and destroys the one banner and reports
// through the callback set of the last request.

#include <memory>

namespace OrvaneSDKSlim
{

class BannerEvents;

class IBanner
{
public:
    virtual ~IBanner() = default;
    virtual void Initialize() = 0;
    virtual void ShowBanner(std::shared_ptr<BannerEvents> i_Events) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void SimulateFailedBannerLoad() = 0;
    virtual void OnAppPause(bool i_Paused) = 0;
};

} // namespace OrvaneSDKSlim
