/*
 * Counts taps on a hidden target to open a test panel, and turns the panel's buttons into calls on
 * the ads facade or on the adapter's simulations. The facade and the adapter are looked up again
 * at each press, and a press does nothing when the one it needs is absent. Show requests pass
 * empty handlers, so their results reach the global listeners alone.
 */
#include "framework/ads/AdsDebugButtons.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/mediation/IMediationNetwork.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/GameConfigBase.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

namespace
{
AdsManager* Ads()
{
    return AdsManager::Instance();
}

IMediationNetwork* Mediation()
{
    const AdsManager* const ads = Ads();
    return ads != nullptr ? ads->Mediation() : nullptr;
}
} // namespace

void AdsDebugButtons::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("ClickCounterDefault", ClickCounterDefault);
    io_Reflector.Field("AllowedLastClickDeltaTime", AllowedLastClickDeltaTime);
    io_Reflector.Field("m_Panel", m_Panel);
    io_Reflector.Field("m_ToggleDummyAdsLabel", m_ToggleDummyAdsLabel);
}

void AdsDebugButtons::Awake()
{
    // The text set in the scene is kept as the format before the first toggle overwrites it.
    if (const Lumo::Engine::Text* const label = m_ToggleDummyAdsLabel.Get())
        m_ToggleLabelFormat = label->GetText();
    if (Lumo::Engine::GameObject* const panel = m_Panel.Get())
        panel->SetActive(false);
}

bool AdsDebugButtons::IsOpen() const
{
    const Lumo::Engine::GameObject* const panel = m_Panel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void AdsDebugButtons::HiddenTapDown()
{
    const AdsManager* const ads = Ads();
    // Taps made while the remote switch is off are not counted.
    if (ads == nullptr || !ads->RemoteConfig().IsTestSuiteEnabled.Value())
        return;
    const double now = Lumo::Engine::Time::UnscaledTime();
    // With the defaults of 6 taps and 2 seconds, six taps one second apart give 1 to 6 and open
    // the panel, while a tap 3 seconds after the last goes back to 1. The very early initial time
    // makes the first tap count as 1.
    m_ClickCount = now - m_LastClickTime <= AllowedLastClickDeltaTime ? m_ClickCount + 1 : 1;
    m_LastClickTime = now;
    if (m_ClickCount >= ClickCounterDefault)
        open();
}

void AdsDebugButtons::open()
{
    // Cleared so that the next opening needs a full run of taps again.
    m_ClickCount = 0;
    if (Lumo::Engine::GameObject* const panel = m_Panel.Get())
        panel->SetActive(true);
    if (!AnalyticsManager::IsInstanceNull())
        AnalyticsManager::Instance()->LogEvent("TestSuite", "ShowingAdsDebugButtons", "None", 0);
}

void AdsDebugButtons::CloseDown()
{
    if (Lumo::Engine::GameObject* const panel = m_Panel.Get())
        panel->SetActive(false);
}

void AdsDebugButtons::ShowMediationDebuggerDown()
{
    if (AdsManager* const ads = Ads())
        ads->ShowMediationDebugPanel();
}

void AdsDebugButtons::ToggleDummyAdsDown()
{
    GameConfigBase* const config = GameConfigBase::Instance();
    const AdsManager* const ads = Ads();
    if (config == nullptr || ads == nullptr)
        return;
    config->AdsMediation.ToggleForceUseDummyAdsOnDevice();
    Lumo::Engine::Text* const label = m_ToggleDummyAdsLabel.Get();
    if (label == nullptr)
        return;
    // The format is scene text checked at run time, so a malformed one throws; the raw text is
    // then shown instead.
    try
    {
        // Shows the facade's effective answer, which also depends on the forced flag and on the
        // build being a development one, so it can stay the same after a toggle.
        label->SetText(fmt::format(fmt::runtime(m_ToggleLabelFormat), ads->UseDummyAdsOnDevice()));
    }
    catch (const fmt::format_error&)
    {
        label->SetText(m_ToggleLabelFormat);
    }
}

void AdsDebugButtons::ShowBannerDown()
{
    if (AdsManager* const ads = Ads())
        ads->ShowBanner({}, "None", {}, {}, {});
}

void AdsDebugButtons::FailBannerDown()
{
    if (IMediationNetwork* const mediation = Mediation();
        mediation != nullptr && mediation->Banner() != nullptr)
        mediation->Banner()->SimulateFailedBannerLoad();
}

void AdsDebugButtons::HideBannerDown()
{
    if (AdsManager* const ads = Ads())
        ads->HideBanner();
}

void AdsDebugButtons::DestroyBannerDown()
{
    if (AdsManager* const ads = Ads())
        ads->DestroyBanner();
}

void AdsDebugButtons::LoadInterstitialDown()
{
    if (AdsManager* const ads = Ads())
        ads->LoadInterstitial();
}

void AdsDebugButtons::ShowInterstitialDown()
{
    if (AdsManager* const ads = Ads())
        ads->ShowInterstitial({}, "None", {}, {}, {});
}

void AdsDebugButtons::FailInterstitialDown()
{
    if (IMediationNetwork* const mediation = Mediation();
        mediation != nullptr && mediation->Interstitial() != nullptr)
        mediation->Interstitial()->SimulateFailedInterstitialLoad();
}

void AdsDebugButtons::ShowRewardVideoDown()
{
    // The named placement stays in the facade's rewarded set, so a later request with "None"
    // reports "TestPlacement" too.
    if (AdsManager* const ads = Ads())
        ads->ShowRewardVideo({}, "TestPlacement", {}, {}, {});
}

void AdsDebugButtons::FailRewardVideoDown()
{
    if (IMediationNetwork* const mediation = Mediation();
        mediation != nullptr && mediation->RewardVideo() != nullptr)
        mediation->RewardVideo()->SimulateFailedRewardVideoLoad();
}

} // namespace OrvaneSDKSlim
