#pragma once
// The mediation SDK as the MAX adapters (MAXMediation, MAXBanner, MAXInterstitial, MAXRewardVideo)
// see it: started with a key, told about consent, asked to load and show ads by ad unit id, and
// answering through notifications that arrive on its own threads. Calls are made on the main
// thread. The desktop build's implementation is the local ad network (framework/ads/local); the
// running one is installed with MaxSdk::SetCurrent.

#include "framework/ads/mediation/SdkNotification.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace OrvaneSDKSlim
{

// What the SDK reports when it has started.
struct MaxSdkConfiguration
{
    // The consent dialog: 0 unknown, 1 it applies, 2 it does not apply.
    std::int32_t ConsentDialogState = 2;
};

struct MaxSdkNotifications
{
    SdkNotification<MaxSdkConfiguration> OnSdkInitializedEvent;
    // Interstitials: ad unit id (and the error code).
    SdkNotification<std::string> OnInterstitialLoadedEvent;
    SdkNotification<std::string, std::int32_t> OnInterstitialLoadFailedEvent;
    SdkNotification<std::string, std::int32_t> OnInterstitialAdFailedToDisplayEvent;
    SdkNotification<std::string> OnInterstitialDisplayedEvent;
    SdkNotification<std::string> OnInterstitialHiddenEvent;
    // Rewarded videos.
    SdkNotification<std::string> OnRewardedAdLoadedEvent;
    SdkNotification<std::string, std::int32_t> OnRewardedAdLoadFailedEvent;
    SdkNotification<std::string, std::int32_t> OnRewardedAdFailedToDisplayEvent;
    SdkNotification<std::string> OnRewardedAdDisplayedEvent;
    SdkNotification<std::string> OnRewardedAdClickedEvent;
    SdkNotification<std::string> OnRewardedAdHiddenEvent;
    SdkNotification<std::string> OnRewardedAdReceivedRewardEvent;
    // Banners.
    SdkNotification<std::string, std::int32_t> OnBannerAdLoadFailedEvent;
    SdkNotification<std::string> OnBannerAdExpandedEvent;
    SdkNotification<std::string> OnBannerAdCollapsedEvent;
};

class MaxSdk
{
public:
    enum class BannerPosition
    {
        BottomCenter,
        TopCenter
    };

    virtual ~MaxSdk() = default;

    // The SDK the adapters use, or null when none is installed.
    static MaxSdk* Current() { return s_Current; }
    static void SetCurrent(MaxSdk* i_Sdk) { s_Current = i_Sdk; }

    MaxSdkNotifications& Notifications() { return m_Notifications; }

    virtual void SetSdkKey(std::string_view i_Key) = 0;
    // Starts the SDK; OnSdkInitializedEvent follows.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool i_Consent) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& i_AdUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& i_AdUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& i_AdUnitId, const std::string& i_Placement) = 0;

    virtual void LoadRewardedAd(const std::string& i_AdUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& i_AdUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) = 0;

    virtual void CreateBanner(const std::string& i_AdUnitId, BannerPosition i_Position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& i_AdUnitId, std::uint32_t i_Rgba) = 0;
    virtual void SetBannerPlacement(const std::string& i_AdUnitId, const std::string& i_Placement) = 0;
    virtual void ShowBanner(const std::string& i_AdUnitId) = 0;
    virtual void HideBanner(const std::string& i_AdUnitId) = 0;
    virtual void DestroyBanner(const std::string& i_AdUnitId) = 0;

private:
    static inline MaxSdk* s_Current = nullptr;
    MaxSdkNotifications m_Notifications;
};

} // namespace OrvaneSDKSlim
