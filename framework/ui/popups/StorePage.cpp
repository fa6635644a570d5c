/*
 * Builds a Google Play address from an application id, hands it to the platform and logs the
 * opening.
 */
#include "framework/ui/popups/StorePage.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/Application.h"
#include "framework/core/GameSettings.h"

namespace OrvaneSDKSlim
{

std::string Utils::GetUrlStore(std::string_view i_GooglePlayId, std::string_view)
{
    if (i_GooglePlayId.empty())
        return {};
    return "market://details?id=" + std::string(i_GooglePlayId);
}

void Utils::OpenUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId)
{
    const std::string url = GetUrlStore(i_GooglePlayId, i_AppStoreId);
    // An empty address ends the call before the log, so no event is sent for a page that was not
    // requested.
    if (url.empty())
        return;
    Application::OpenURL(url);
    if (AnalyticsManager* const analytics = AnalyticsManager::Instance())
        analytics->LogOpenStoreUrlEvent(i_GooglePlayId);
}

void GeneralEditor::OpenAppStoreURL()
{
    const GameSettings* const settings = GameSettings::Instance();
    if (settings != nullptr)
        Utils::OpenUrlStore(settings->General.GooglePlayId, settings->General.AppStoreId);
}

} // namespace OrvaneSDKSlim
