#pragma once
// The game's ads facade (see AdsManagerBase); reached as AdsManager::Instance() or
// Managers::Instance()->Ads.

#include "framework/ads/AdsManagerBase.h"

namespace OrvaneSDKSlim
{

class AdsManager final : public AdsManagerBase
{
};

} // namespace OrvaneSDKSlim
