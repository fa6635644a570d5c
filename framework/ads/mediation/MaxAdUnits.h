#pragma once
// The mediation account values the MAX adapters pass to the SDK, read from the root configuration
// (AdsMediation): the Android id on Android, the iOS id everywhere else (the desktop included).

#include <string>

namespace OrvaneSDKSlim::MaxAdUnits
{

std::string SdkKey();
std::string BannerAdUnitId();
std::string InterstitialAdUnitId();
std::string RewardVideoAdUnitId();

} // namespace OrvaneSDKSlim::MaxAdUnits
