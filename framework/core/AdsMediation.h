#pragma once
// The ad switches and mediation account values of the root configuration: whether dummy ads stand
// in for the mediation service on a device, the mediation SDK's key and ad unit ids per platform,
// and whether the consent screen is required at SDK start. The remote ad switches, the
// interstitial minimum level and the cool-downs are remote values (FirebaseRemoteConfigBase).

#include "engine/assets/Reflector.h"
#include "engine/core/Event.h"

#include <string>

namespace OrvaneSDKSlim
{

struct AdsMediation
{
    // The new value, after the test panel or the dummy ad screens changed the dummy-ads flag.
    static inline Lumo::Engine::Event<bool> OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent;

    void SetForceUseDummyAdsOnDevice(bool i_Use)
    {
        m_UseDummyAdsOnDevice = i_Use;
        OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Invoke(i_Use);
    }
    void ToggleForceUseDummyAdsOnDevice() { SetForceUseDummyAdsOnDevice(!m_UseDummyAdsOnDevice); }

    // Dummy ads instead of the mediation service (development aid).
    bool m_UseDummyAdsOnDevice = false;
    // The mediation account's SDK key.
    std::string MAXSDKKey = "lumo-local-sdk-key";
    // Ad unit ids of the mediation account, per platform.
    std::string MAXBannerAdUnitIdAndroid = "lumo-banner-android";
    std::string MAXBannerAdUnitIdIOS = "lumo-banner-ios";
    std::string MAXInterstitialAdUnitIdAndroid = "lumo-interstitial-android";
    std::string MAXInterstitialAdUnitIdIOS = "lumo-interstitial-ios";
    std::string MAXRewardVideoAdUnitIdAndroid = "lumo-rewarded-android";
    std::string MAXRewardVideoAdUnitIdIOS = "lumo-rewarded-ios";
    // The consent screen ("Screen_GDPR") opens at SDK start while consent is not stored.
    bool IsGDPRRequired = false;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_UseDummyAdsOnDevice", m_UseDummyAdsOnDevice);
        io_Reflector.Field("MAXSDKKey", MAXSDKKey);
        io_Reflector.Field("MAXBannerAdUnitIdAndroid", MAXBannerAdUnitIdAndroid);
        io_Reflector.Field("MAXBannerAdUnitIdIOS", MAXBannerAdUnitIdIOS);
        io_Reflector.Field("MAXInterstitialAdUnitIdAndroid", MAXInterstitialAdUnitIdAndroid);
        io_Reflector.Field("MAXInterstitialAdUnitIdIOS", MAXInterstitialAdUnitIdIOS);
        io_Reflector.Field("MAXRewardVideoAdUnitIdAndroid", MAXRewardVideoAdUnitIdAndroid);
        io_Reflector.Field("MAXRewardVideoAdUnitIdIOS", MAXRewardVideoAdUnitIdIOS);
        io_Reflector.Field("IsGDPRRequired", IsGDPRRequired);
    }
};

} // namespace OrvaneSDKSlim
