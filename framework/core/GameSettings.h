#pragma once
// The framework's settings asset (config/GameSettings.json): this game's store ids and the
// analytics services' ids, the rate-us levels and moment, the analytics custom dimensions and the
// collector the analytics outbox is sent to. Read by the analytics manager, the rate-us popup and
// the store-page operation.

#include "engine/assets/Reflector.h"
#include "framework/core/SingletonAsset.h"
#include "framework/ui/popups/ePopupMode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneSDKSlim
{

struct GameSettingsGeneral
{
    std::string GooglePlayId; // the game's id on Google Play (its store page, the AppsFlyer app id)
    std::string AppStoreId;   // the game's id on the App Store
    std::string AppsFlyerId;  // the AppsFlyer developer key; empty: AppsFlyer is off
    std::string AdjustId;     // empty: Adjust is off
    std::string AppMetricaId; // empty: AppMetrica is reported as off
    std::vector<std::string> FacebookAppIds; // the Facebook service's app ids
    std::string ProductName = "Lumo";        // the name in the launch text

    void Reflect(Lumo::Engine::Reflector& io_Reflector);
};

struct GameSettingsRateUs
{
    std::vector<std::int32_t> RateUsLevels;                 // reported level numbers on which to ask
    ePopupMode RateUsPopupMode = ePopupMode::LevelComplete; // at which moment to ask

    void Reflect(Lumo::Engine::Reflector& io_Reflector);
};

struct GameSettingsAnalytics
{
    // Allowed values of the three custom dimensions.
    std::vector<std::string> GameAnalyticsCustomDimensions01;
    std::vector<std::string> GameAnalyticsCustomDimensions02;
    std::vector<std::string> GameAnalyticsCustomDimensions03;
    // http(s) address the outbox's events are POSTed to; empty: they are kept, bounded.
    std::string CollectorUrl;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);
};

class GameSettings final : public SingletonAsset<GameSettings>
{
public:
    static constexpr std::string_view ConfigPath = "config/GameSettings.json";

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    GameSettingsGeneral General;
    GameSettingsRateUs RateUs;
    GameSettingsAnalytics Analytics;
};

} // namespace OrvaneSDKSlim
