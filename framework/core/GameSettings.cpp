/*
 * Lists the fields of the settings asset for a reflector, one Reflect per section, with the root
 * handing over the three sections in turn. The quoted names are separate from the C++ members, so
 * renaming a member leaves its name in the data unchanged, while editing a string changes it.
 */
#include "framework/core/GameSettings.h"

namespace OrvaneSDKSlim
{

void GameSettingsGeneral::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("GooglePlayId", GooglePlayId);
    io_Reflector.Field("AppStoreId", AppStoreId);
    io_Reflector.Field("AppsFlyerId", AppsFlyerId);
    io_Reflector.Field("AdjustId", AdjustId);
    io_Reflector.Field("AppMetricaId", AppMetricaId);
    io_Reflector.Field("FacebookAppIds", FacebookAppIds);
    io_Reflector.Field("ProductName", ProductName);
}

void GameSettingsRateUs::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("RateUsLevels", RateUsLevels);
    io_Reflector.Field("RateUsPopupMode", RateUsPopupMode);
}

void GameSettingsAnalytics::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("GameAnalyticsCustomDimensions01", GameAnalyticsCustomDimensions01);
    io_Reflector.Field("GameAnalyticsCustomDimensions02", GameAnalyticsCustomDimensions02);
    io_Reflector.Field("GameAnalyticsCustomDimensions03", GameAnalyticsCustomDimensions03);
    io_Reflector.Field("CollectorUrl", CollectorUrl);
}

void GameSettings::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    // Each section goes in under its own name, so the product name sits at General, then
    // ProductName, not at the top level.
    io_Reflector.Field("General", General);
    io_Reflector.Field("RateUs", RateUs);
    io_Reflector.Field("Analytics", Analytics);
}

} // namespace OrvaneSDKSlim
