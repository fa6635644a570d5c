#pragma once
// Turns the game's moments (launch, level start, win, loss, continue, rate-us answers, ad
// impressions, pause) into the events of the analytics services GameAnalytics, AppsFlyer,
// AppMetrica, Facebook and our Firebase integration, each under its switch, and numbers levels
// for reporting (CurrentLevel, also read by the interstitial pacing). The game manager calls the
// level hooks; the ads facade's global listeners reach the ad logging.
//
// The services' libraries do not exist here: an adapter per service (ServiceAdapters.h) turns each
// call into that service's event and writes it into the durable outbox of the data folder, which
// an uploader sends to a collector when one is set. Events that a switch or a missing start
// blocks are dropped silently; nothing here throws to its callers.

#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/analytics/AnalyticsSink.h"
#include "framework/analytics/ServiceAdapters.h"
#include "framework/analytics/kv.h"
#include "framework/core/Singleton.h"
#include "framework/ui/popups/ePopupMode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class EventOutbox;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class AnalyticsManager;
class EventUploader;
class StorageManager;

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
    // Raised by the Firebase integration once it is ready.
    static inline Lumo::Engine::Event<> OnFirebaseInitializedEvent;
    // (design event name, value): every design event sent to GameAnalytics.
    static inline Lumo::Engine::Event<const std::string&, float> GameAnalyticsEventListeners;
    // The AppsFlyer "Network" value, whatever adapter served the ad.
    static constexpr std::string_view k_AdNetwork = "ironSource";
    // Seconds from the start (or the Firebase notification) to the launch event.
    static constexpr float k_LaunchEventDelay = 2.0f;

    // A collector address that replaces the settings asset's (the command line's --analytics-url);
    // empty: the asset's.
    static void SetCollectorUrlOverride(std::string i_Url);

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    bool IsGoogleAnalyticsEnabled() const;
    bool IsFirebaseAnalyticsEnabled() const;
    bool IsGameAnalyticsEnabled() const;
    bool IsFacebookAnalyticsEnabled() const;
    bool IsAppsFlyerEnabled() const;
    bool IsAdjustEnabled() const;
    bool IsAppMetricaEnabled() const;
    StorageManager* StorageData() const;
    // The stored current level, plus 1 when the stored level counts from 0.
    std::int32_t CurrentLevel() const;
    std::int32_t HighScoreLevel() const;
    // CurrentLevel with at least two digits: 7 gives "07", 120 gives "120".
    std::string LevelText() const;
    // The launch details and the session details, from storage.
    std::string GameLaunchText() const;
    std::string SessionText() const;

    // Parameter records: string, whole number, decimal, and bool as "True"/"False".
    static kv MakeKv(std::string_view i_Key, std::string_view i_Value);
    static kv MakeKv(std::string_view i_Key, std::int32_t i_Value);
    static kv MakeKv(std::string_view i_Key, float i_Value);
    static kv MakeKv(std::string_view i_Key, bool i_Value);

    // AppsFlyer conversion callbacks: they only log.
    virtual void onConversionDataSuccess(const std::string& i_Data);
    virtual void onConversionDataFail(const std::string& i_Error);
    virtual void onAppOpenAttribution(const std::string& i_Data);
    virtual void onAppOpenAttributionFailure(const std::string& i_Error);
    virtual void InitAppsFlyer();
    virtual void InitAnalyticServices();
    virtual void OnFirebaseRemotConfigUpdated(bool i_Updated);
    virtual void OnGameAnalyticsInitialized() {}
    virtual void OnFacebookAnalyticsInitialized() {}
    virtual void LogAppLaunchEvent();

    // Level hooks of the game state machine.
    virtual void LevelLoaded();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    // Lost with no continue left.
    virtual void LevelFailed();
    virtual void LevelContinued();

    virtual void LogRateUsEvent(std::string_view i_Result, std::int32_t i_Stars);
    virtual void LogRateUsEvent(std::string_view i_Result);
    virtual void LogOpenUrlEvent();
    // The general design event: dropped unless GameAnalytics is on and started; the parameter list
    // goes to the Firebase integration.
    virtual void LogEvent(std::string_view i_Category, std::string_view i_Action, std::string_view i_Label,
                          std::int64_t i_Value, std::span<const kv> i_Parameters = {});
    virtual void LogGameAnalyticsEvent(std::string_view i_Category, std::string_view i_Action,
                                       std::string_view i_Label, float i_Value,
                                       std::span<const kv> i_Parameters = {});
    virtual void LogGAException(std::string_view i_Function, std::string_view i_Message,
                                std::string_view i_StackTrace);
    // AppMetrica's parameters always start with "level" = CurrentLevel.
    virtual void LogAppMetricaEvent(std::string_view i_Name, std::span<const kv> i_Parameters = {});
    virtual void LogBannerShownSuccess(std::string_view i_Placement);
    virtual void LogBannerShownFailed(std::string_view i_Placement, std::int32_t i_ErrorCode,
                                      std::string_view i_ErrorDescription);
    virtual void LogInterstitialShownSuccess(std::string_view i_Placement);
    virtual void LogInterstitialShownFailed(std::string_view i_Placement, std::int32_t i_ErrorCode,
                                            std::string_view i_ErrorDescription);
    virtual void LogRewardVideoShownSuccess(std::string_view i_Placement);
    virtual void LogRewardVideoShownFailed(std::string_view i_Placement, std::int32_t i_ErrorCode,
                                           std::string_view i_ErrorDescription);

    // Sent only when AppsFlyer was started.
    void LogAppsFlyerEvent(std::string_view i_Name, const StringPairs& i_Values);
    void LogLevelProgress(std::span<const kv> i_Parameters);
    void LogOpenFromNotification(std::string_view i_Name);
    // The store page of this game (or of a cross-promoted one) was opened.
    void LogOpenStoreUrlEvent(std::string_view i_StoreId);
    void LogOpenCrossPromoStoreUrlEvent(std::string_view i_StoreId);
    // The application lost (true) or regained (false) the foreground.
    void OnApplicationPause(bool i_Paused);
    void FacebookInit(const std::function<void()>& i_Callback);
    // The Firebase integration is the outbox: it is ready once the outbox is open.
    void InitFirebase();
    void OnFirebaseInitialized();
    // No effect: overriding points of the services' optional calls.
    void LogScreen(std::string_view) {}
    void SetProperty(std::string_view, std::string_view) {}
    void LogEventCritical(std::string_view, std::string_view, std::int64_t) {}

    // The session's outbox; null when the session has no data folder or it could not be opened.
    Lumo::Engine::EventOutbox* Outbox() const { return m_Outbox.get(); }
    const GameAnalyticsAdapter& GameAnalytics() const { return m_GameAnalytics; }
    const AppsFlyerAdapter& AppsFlyer() const { return m_AppsFlyer; }

    // Log the app-launch event.
    bool SendGameLaunchEvent = true;
    // Also send "app_launch" to AppsFlyer.
    bool SendGameLaunchEventAppsFlyer = false;
    // Log banner impressions and banner failures.
    bool SendAdsBannersEvents = false;
    // Also send ad events to AppsFlyer.
    bool SendAdsEventsAppsFlyer = false;
    // Services started and used.
    eAnalyticsServices AnalyticsServices = eAnalyticsServices::ALL;
    // The stored level counts from 0, so reported levels add 1.
    bool IsCurrentLevelZeroBased = true;

protected:
    AnalyticsManagerBase();
    ~AnalyticsManagerBase() override;

    void OnAwakeEvent() override;
    void Start() override;
    void OnDestroy() override;

    // "Category:Action:Label", "Category:Action" or "Category", as the service names events.
    static std::string DesignEventName(std::string_view i_Category, std::string_view i_Action,
                                       std::string_view i_Label);

private:
    bool hasService(eAnalyticsServices i_Service) const;
    void openOutbox();
    std::vector<kv> levelParameters() const;
    void tryShowRateUs(ePopupMode i_Mode) const;
    // The ad logging on the ads facade's global listeners, from the manager's start.
    void subscribeAdLogging();
    void unsubscribeAdLogging();
    Lumo::Engine::Routine initAppsFlyerNextFrame();
    Lumo::Engine::Routine logAppLaunchAfterDelay();

    bool m_IsGameAnalyticsInitialized = false;
    bool m_IsFirebaseInitialized = false;
    bool m_IsFacebookAnalyticsInitialized = false;
    bool m_IsAppsFlyerInitialized = false;
    std::vector<kv> m_AppMetricaParams;
    kv m_DummyKV;
    std::string m_AppMetricaTupleLogs;

    AnalyticsSink m_Sink;
    GameAnalyticsAdapter m_GameAnalytics{m_Sink};
    AppsFlyerAdapter m_AppsFlyer{m_Sink};
    AppMetricaAdapter m_AppMetrica{m_Sink};
    FacebookAdapter m_Facebook{m_Sink};
    FirebaseAdapter m_Firebase{m_Sink};
    std::unique_ptr<Lumo::Engine::EventOutbox> m_Outbox;
    // Declared after the outbox, which it uses: it stops first.
    std::unique_ptr<EventUploader> m_Uploader;

    static inline std::string s_CollectorUrlOverride;
};

} // namespace OrvaneSDKSlim
