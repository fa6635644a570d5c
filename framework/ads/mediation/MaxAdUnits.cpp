/*
 * Picks the account values out of the current configuration on each call, so a configuration
 * installed later is picked up by the next call. The platform is fixed at compile time.
 */
#include "framework/ads/mediation/MaxAdUnits.h"

#include "framework/core/GameConfigBase.h"

namespace OrvaneSDKSlim::MaxAdUnits
{

namespace
{
#if defined(__ANDROID__)
constexpr bool k_IsAndroid = true;
#else
constexpr bool k_IsAndroid = false;
#endif

const AdsMediation& Settings()
{
    // Stands in while no configuration exists. Being static, it outlives the call, so returning a
    // reference to it is valid; callers copy the string they need.
    static const AdsMediation k_Defaults;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr ? config->AdsMediation : k_Defaults;
}

std::string ForPlatform(const std::string& i_Android, const std::string& i_IOS)
{
    return k_IsAndroid ? i_Android : i_IOS;
}
} // namespace

std::string SdkKey()
{
    return Settings().MAXSDKKey;
}

std::string BannerAdUnitId()
{
    return ForPlatform(Settings().MAXBannerAdUnitIdAndroid, Settings().MAXBannerAdUnitIdIOS);
}

std::string InterstitialAdUnitId()
{
    return ForPlatform(Settings().MAXInterstitialAdUnitIdAndroid, Settings().MAXInterstitialAdUnitIdIOS);
}

std::string RewardVideoAdUnitId()
{
    return ForPlatform(Settings().MAXRewardVideoAdUnitIdAndroid, Settings().MAXRewardVideoAdUnitIdIOS);
}

} // namespace OrvaneSDKSlim::MaxAdUnits
