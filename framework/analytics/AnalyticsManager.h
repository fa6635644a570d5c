#pragma once
// The game's analytics manager (see AnalyticsManagerBase); reached as AnalyticsManager::Instance()
// or Managers::Instance()->Analytics.

#include "framework/analytics/AnalyticsManagerBase.h"

namespace OrvaneSDKSlim
{

class AnalyticsManager final : public AnalyticsManagerBase
{
};

} // namespace OrvaneSDKSlim
