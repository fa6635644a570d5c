#pragma once
// Turns the game's moments into analytics events. The game manager calls the level hooks; each
// reports a design event "Category:Action:Label" with the level as text ("LevelStarted:LevelId:07")
// to the GameAnalytics service once that service was started. No outside service is connected on
// this machine, so the service is the local listener list GameAnalyticsEventListeners (the
// headless trace and tests hear every event there). Events that a switch blocks are dropped
// silently; nothing here throws to its callers.

#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class AnalyticsManager;

// The services the manager starts and sends to (bit flags).
enum class eAnalyticsServices : std::int32_t
{
    GoogleAnalytics = 4,
    Firebase = 8,
    GameAnalytics = 16,
    Facebook = 32,
    ALL = 60
};
LUMO_ENUM_NAMES(eAnalyticsServices, GoogleAnalytics, Firebase, GameAnalytics, Facebook, ALL)

class AnalyticsManagerBase : public Singleton<AnalyticsManager>
{
public:
    // (design event name, value): every event sent to GameAnalytics.
    static inline Lumo::Engine::Event<const std::string&, float> GameAnalyticsEventListeners;

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    bool IsGameAnalyticsEnabled() const;
    // The stored current level, plus 1 when the stored level counts from 0.
    std::int32_t CurrentLevel() const;
    // CurrentLevel with at least two digits: 7 gives "07", 120 gives "120".
    std::string LevelText() const;

    // Level hooks of the game state machine.
    virtual void LevelLoaded();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    // Lost with no continue left.
    virtual void LevelFailed();
    virtual void LevelContinued();

    // The general design event: dropped unless GameAnalytics is on and started.
    virtual void LogEvent(std::string_view i_Category, std::string_view i_Action, std::string_view i_Label,
                          std::int64_t i_Value);
    virtual void LogGameAnalyticsEvent(std::string_view i_Category, std::string_view i_Action,
                                       std::string_view i_Label, float i_Value);

    // Services started and used.
    eAnalyticsServices AnalyticsServices = eAnalyticsServices::ALL;
    // The stored level counts from 0, so reported levels add 1.
    bool IsCurrentLevelZeroBased = true;

protected:
    AnalyticsManagerBase() = default;

    void OnAwakeEvent() override;

    // "Category:Action:Label", "Category:Action" or "Category", as the service names events.
    static std::string DesignEventName(std::string_view i_Category, std::string_view i_Action,
                                       std::string_view i_Label);

private:
    bool m_IsGameAnalyticsInitialized = false;
};

} // namespace OrvaneSDKSlim
