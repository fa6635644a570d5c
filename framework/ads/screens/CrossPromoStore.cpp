/*
 * Builds the store address from the id, opens it, then logs the event.
 */
#include "framework/ads/screens/CrossPromoStore.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/Application.h"

#include <string>

namespace OrvaneSDKSlim::Utils
{

void OpenCrossPromoUrlStore(const std::string_view i_GooglePlayId, std::string_view)
{
    if (i_GooglePlayId.empty())
        return;
    Application::OpenURL("market://details?id=" + std::string(i_GooglePlayId));
    // Analytics is optional: without an instance the page has still been opened.
    if (AnalyticsManager* const analytics = AnalyticsManager::Instance())
        analytics->LogEvent("OpenCrossPromoUrlStore", i_GooglePlayId, "None", 0);
}

} // namespace OrvaneSDKSlim::Utils
