/*
 * Answers banner requests by raising callbacks directly, and completes its start inside Init, with
 * no SDK or thread involved.
 */
#include "framework/ads/mediation/PellarMediation.h"

#include "framework/ads/AdCallbackSets.h"

namespace OrvaneSDKSlim
{

void PellarBanner::ShowBanner(std::shared_ptr<BannerEvents> i_Events)
{
    m_BannerEventsDummy = std::move(i_Events);
    if (m_BannerEventsDummy != nullptr)
        m_BannerEventsDummy->OnShown();
}

void PellarBanner::HideBanner()
{
    if (m_BannerEventsDummy == nullptr)
        return;
    m_BannerEventsDummy->OnDestroyed();
    m_BannerEventsDummy->OnHidden();
}

void PellarMediation::Init(Callback i_OnInitialized)
{
    if (i_OnInitialized)
        m_OnInitializedCallback.Add(this, [callback = std::move(i_OnInitialized)] { callback(); });
    PellarBanner.Initialize();
    PellarInterstitial.Initialize();
    PellarRewardVideo.Initialize();
    // Set before the event is raised, so callbacks already see IsInit() as true; they run before
    // Init returns.
    m_IsInit = true;
    m_OnInitializedCallback.Invoke();
}

} // namespace OrvaneSDKSlim
