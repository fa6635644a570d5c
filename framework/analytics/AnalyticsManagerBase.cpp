/*
 * Turns game, advertising and application events into calls on several analytics backends, each
 * behind its own switch or initialized flag. Waking opens the event outbox and then initializes
 * the services, because Firebase counts as ready only when the outbox exists; Start subscribes to
 * the ad events and schedules AppsFlyer and the launch event. Most gameplay and ad methods build a
 * parameter list and pass it to LogEvent, which forms a design event name for GameAnalytics and
 * copies it to Firebase when that is ready. AppMetrica and AppsFlyer are called separately.
 * OnDestroy detaches the handlers before it releases the uploader and outbox.
 */
#include "framework/analytics/AnalyticsManagerBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/prefs/EventOutbox.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/CollectorPost.h"
#include "framework/analytics/EventUploader.h"
#include "framework/analytics/RemoteConfigAccess.h"
#include "framework/analytics/RemoteSettingsManager.h"
#include "framework/core/Application.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/GameSettings.h"
#include "framework/core/StorageManager.h"
#include "framework/core/eExecutionOrderBase.h"
#include "framework/ui/popups/RateUsPopUp.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

namespace
{
// May be null, so each user in this file checks it before reading a field.
const GameSettings* Settings()
{
    return GameSettings::Instance();
}

// Gives an empty string both without settings and for an index past the end of the list, so
// callers can ask for ids 0 and 1 without knowing how many are configured.
std::string FacebookAppId(std::size_t i_Index)
{
    const GameSettings* const settings = Settings();
    if (settings == nullptr || i_Index >= settings->General.FacebookAppIds.size())
        return {};
    return settings->General.FacebookAppIds[i_Index];
}

// Takes a pointer to a string member of GameSettingsGeneral, so one null check serves every text
// setting. Missing settings read as empty text, which the Is...Enabled methods based on an id
// treat as switched off.
std::string SettingText(std::string GameSettingsGeneral::*i_Field)
{
    const GameSettings* const settings = Settings();
    return settings != nullptr ? settings->General.*i_Field : std::string();
}
} // namespace

AnalyticsManagerBase::AnalyticsManagerBase() = default;
AnalyticsManagerBase::~AnalyticsManagerBase() = default;

// The value is shared by all instances and read in openOutbox, so it has to be set before the
// manager wakes; a later call doesn't change an uploader already built. An empty text removes the
// override and lets the game settings decide.
void AnalyticsManagerBase::SetCollectorUrlOverride(std::string i_Url)
{
    s_CollectorUrlOverride = std::move(i_Url);
}

int AnalyticsManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::AnalyticsManager);
}

void AnalyticsManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("SendGameLaunchEvent", SendGameLaunchEvent);
    io_Reflector.Field("SendGameLaunchEventAppsFlyer", SendGameLaunchEventAppsFlyer);
    io_Reflector.Field("SendAdsBannersEvents", SendAdsBannersEvents);
    io_Reflector.Field("SendAdsEventsAppsFlyer", SendAdsEventsAppsFlyer);
    io_Reflector.Field("AnalyticsServices", AnalyticsServices);
    io_Reflector.Field("IsCurrentLevelZeroBased", IsCurrentLevelZeroBased);
}

// AnalyticsServices is a bit mask: with a value of 5 (binary 101), a service of 4 gives 4 and is
// on, while a service of 2 gives 0 and is off.
bool AnalyticsManagerBase::hasService(eAnalyticsServices i_Service) const
{
    return (static_cast<std::int32_t>(AnalyticsServices) & static_cast<std::int32_t>(i_Service)) != 0;
}

bool AnalyticsManagerBase::IsGoogleAnalyticsEnabled() const
{
    return hasService(eAnalyticsServices::GoogleAnalytics);
}
bool AnalyticsManagerBase::IsFirebaseAnalyticsEnabled() const
{
    return hasService(eAnalyticsServices::Firebase);
}
bool AnalyticsManagerBase::IsGameAnalyticsEnabled() const
{
    return hasService(eAnalyticsServices::GameAnalytics);
}
bool AnalyticsManagerBase::IsFacebookAnalyticsEnabled() const
{
    return hasService(eAnalyticsServices::Facebook);
}
// AppsFlyer, Adjust and AppMetrica aren't looked up in the AnalyticsServices mask: a non-empty id
// in the settings is what enables them.
bool AnalyticsManagerBase::IsAppsFlyerEnabled() const
{
    return !SettingText(&GameSettingsGeneral::AppsFlyerId).empty();
}
bool AnalyticsManagerBase::IsAdjustEnabled() const
{
    return !SettingText(&GameSettingsGeneral::AdjustId).empty();
}
bool AnalyticsManagerBase::IsAppMetricaEnabled() const
{
    return !SettingText(&GameSettingsGeneral::AppMetricaId).empty();
}

// Can be null; the methods below then fall back to 0, to an empty text or to an empty parameter
// list.
StorageManager* AnalyticsManagerBase::StorageData() const
{
    return StorageManager::Instance();
}

// Shifts a zero-based stored level to the one-based number used in reports: stored 6 becomes 7
// when IsCurrentLevelZeroBased is set and stays 6 otherwise. Without storage the stored value
// counts as 0, so the answer is 1 or 0.
std::int32_t AnalyticsManagerBase::CurrentLevel() const
{
    const StorageManager* const storage = StorageData();
    const std::int32_t stored = storage != nullptr ? storage->CurrentLevel() : 0;
    return IsCurrentLevelZeroBased ? stored + 1 : stored;
}

std::int32_t AnalyticsManagerBase::HighScoreLevel() const
{
    const StorageManager* const storage = StorageData();
    const std::int32_t stored = storage != nullptr ? storage->HighScoreLevel() : 0;
    return IsCurrentLevelZeroBased ? stored + 1 : stored;
}

// Pads to at least two digits: level 7 gives "07" and level 123 gives "123". The text becomes the
// last part of level event names, so a change of width would split one level's events over two
// names.
std::string AnalyticsManagerBase::LevelText() const
{
    return fmt::format("{:02}", CurrentLevel());
}

// Both id places are kept even when fewer ids are configured; the missing one prints as nothing.
// The high score level is the adjusted number from HighScoreLevel(), not the stored one.
std::string AnalyticsManagerBase::GameLaunchText() const
{
    const StorageManager* const storage = StorageData();
    if (storage == nullptr)
        return {};
    return fmt::format(
        "GameLaunch: {} HighScoreLevel: {} TotalAttempts: {} TotalVideosWatched: {} FbIds: {} {} "
        "Name: {} Config: {}",
        storage->GameLaunchCount(), HighScoreLevel(), storage->TotalAttempts(), storage->TotalVideosWatched(),
        FacebookAppId(0), FacebookAppId(1), SettingText(&GameSettingsGeneral::ProductName),
        CurrentRemoteConfig().ConfigVersion.Value());
}

std::string AnalyticsManagerBase::SessionText() const
{
    const StorageManager* const storage = StorageData();
    if (storage == nullptr)
        return {};
    return fmt::format("CurrentLevel: {} SessionAttempts: {} TotalAttempts: {}", CurrentLevel(),
                       storage->GameOverSessionAttempts(), storage->TotalAttempts());
}

kv AnalyticsManagerBase::MakeKv(std::string_view i_Key, std::string_view i_Value)
{
    return kv::String(i_Key, i_Value);
}

kv AnalyticsManagerBase::MakeKv(std::string_view i_Key, std::int32_t i_Value)
{
    return kv::Long(i_Key, i_Value);
}

kv AnalyticsManagerBase::MakeKv(std::string_view i_Key, float i_Value)
{
    return kv::Double(i_Key, static_cast<double>(i_Value));
}

// The explicit string_view matters: a plain const char* converts to bool in preference to
// string_view, so without it this overload would call itself without end.
kv AnalyticsManagerBase::MakeKv(std::string_view i_Key, bool i_Value)
{
    return MakeKv(i_Key, std::string_view(i_Value ? "True" : "False"));
}

// openOutbox must come before InitAnalyticServices, since InitFirebase decides from m_Outbox
// whether Firebase is ready. In the other order Firebase would stay uninitialized for the whole
// run.
void AnalyticsManagerBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    openOutbox();
    InitAnalyticServices();
}

// Opens the stored event queue and connects the sink and the uploader to it. With no data folder,
// or when opening throws, m_Outbox and m_Uploader stay null and the game goes on; that is why the
// uploader is tested before each QuietMoment call.
void AnalyticsManagerBase::openOutbox()
{
    const std::filesystem::path& folder = Application::PersistentDataPath();
    if (folder.empty())
        return;
    try
    {
        m_Outbox = Lumo::Engine::EventOutbox::Open(folder / Lumo::Engine::EventOutbox::FileName);
    }
    catch (const std::exception& failure)
    {
        Lumo::Engine::Log::Error("Analytics events are not kept in this run: {}", failure.what());
        return;
    }
    m_Sink.SetOutbox(m_Outbox.get());
    UploaderSettings settings;
    // The override wins when it isn't empty, then the address from the game settings; with
    // neither, the address is empty and no HTTP post function is made.
    settings.CollectorUrl = !s_CollectorUrlOverride.empty() ? s_CollectorUrlOverride
                            : Settings() != nullptr         ? Settings()->Analytics.CollectorUrl
                                                            : std::string();
    // Without a collector the uploader only bounds and checkpoints the outbox: no HTTP client.
    CollectorPost post = settings.CollectorUrl.empty() ? CollectorPost() : HttpCollectorPost();
    // The uploader is given the outbox itself, not ownership of it, so the outbox has to outlive
    // it.
    m_Uploader = std::make_unique<EventUploader>(*m_Outbox, std::move(settings), std::move(post));
}

// Handlers go first, because they captured this and the static events can outlive the manager.
// Next the sink lets go of its outbox pointer, then the uploader that was built on the outbox is
// destroyed, and the outbox itself goes last. Releasing the outbox earlier would leave the sink or
// the uploader pointing at a dead object.
void AnalyticsManagerBase::OnDestroy()
{
    Singleton::OnDestroy();
    OnFirebaseInitializedEvent.RemoveAll(this);
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.RemoveAll(this);
    unsubscribeAdLogging();
    m_Sink.SetOutbox(nullptr);
    m_Uploader.reset();
    m_Outbox.reset();
}

// Each block tests its service's switch and initialized flag, so a service already up isn't set up
// a second time by another call. Firebase comes last and is only marked ready here; its event is
// raised later, from Start.
void AnalyticsManagerBase::InitAnalyticServices()
{
    if (IsFacebookAnalyticsEnabled() && !m_Facebook.IsInitialized())
        FacebookInit([this] { OnFacebookAnalyticsInitialized(); });
    if (IsGameAnalyticsEnabled() && !m_IsGameAnalyticsInitialized)
    {
        m_IsGameAnalyticsInitialized = true;
        // The lists of custom dimensions are handed over before Initialize; without game settings
        // this step is skipped and GameAnalytics still starts.
        if (const GameSettings* const settings = Settings())
            m_GameAnalytics.ConfigureCustomDimensions(settings->Analytics.GameAnalyticsCustomDimensions01,
                                                      settings->Analytics.GameAnalyticsCustomDimensions02,
                                                      settings->Analytics.GameAnalyticsCustomDimensions03);
        m_GameAnalytics.Initialize();
        m_GameAnalytics.SetMaxErrorReports(100);
        OnGameAnalyticsInitialized();
    }
    if (IsFirebaseAnalyticsEnabled() && !m_IsFirebaseInitialized)
    {
        // Both handlers are added before InitFirebase, so they are in place when Start raises
        // OnFirebaseInitializedEvent. The first one schedules the launch event, which Start
        // schedules itself only when Firebase is switched off.
        OnFirebaseInitializedEvent.Add(this, [this] { StartRoutine(logAppLaunchAfterDelay()); });
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(this, [this](bool i_Updated)
                                                                { OnFirebaseRemotConfigUpdated(i_Updated); });
        InitFirebase();
    }
}

// Relies on the flags set while waking. Ad logging is connected first, and the two launch paths
// exclude each other: with Firebase off the delayed launch event is scheduled directly, with
// Firebase on it comes through OnFirebaseInitialized.
void AnalyticsManagerBase::Start()
{
    Singleton::Start();
    subscribeAdLogging();
    StartRoutine(initAppsFlyerNextFrame());
    if (!IsFirebaseAnalyticsEnabled())
        StartRoutine(logAppLaunchAfterDelay());
    if (m_IsFirebaseInitialized)
        OnFirebaseInitialized();
}

// Only a shown rewarded video that rewarded and one that could not be shown are logged: a video
// closed without reward logs nothing.
void AnalyticsManagerBase::subscribeAdLogging()
{
    // Read once, when Start runs: switching the flag on later doesn't connect the banner handlers.
    // Switching it off later does silence them, since both banner log methods test it again.
    if (SendAdsBannersEvents)
    {
        AdsManagerBase::BannerEventsGlobal().ShownEvent.Add(this, [this](const std::string& i_Placement)
                                                            { LogBannerShownSuccess(i_Placement); });
        AdsManagerBase::BannerEventsGlobal().FailedEvent.Add(
            this, [this](const std::string& i_Placement, const IAdNetworkError& i_Error)
            { LogBannerShownFailed(i_Placement, i_Error.getErrorCode(), i_Error.getDescription()); });
    }
    AdsManagerBase::InterstitialEventsGlobal().ShownEvent.Add(this, [this](const std::string& i_Placement)
                                                              { LogInterstitialShownSuccess(i_Placement); });
    AdsManagerBase::InterstitialEventsGlobal().ShownFailEvent.Add(
        this, [this](const std::string& i_Placement, const IAdNetworkError& i_Error)
        { LogInterstitialShownFailed(i_Placement, i_Error.getErrorCode(), i_Error.getDescription()); });
    AdsManagerBase::RewardVideoEventsGlobal().SuccessEvent.Add(this, [this](const std::string& i_Placement)
                                                               { LogRewardVideoShownSuccess(i_Placement); });
    AdsManagerBase::RewardVideoEventsGlobal().FailEvent.Add(
        this, [this](const std::string& i_Placement, const IAdNetworkError& i_Error)
        { LogRewardVideoShownFailed(i_Placement, i_Error.getErrorCode(), i_Error.getDescription()); });
}

// Mirrors subscribeAdLogging and has to be extended with it: a handler left behind would call into
// a destroyed manager. The banner events are cleared whatever SendAdsBannersEvents says now,
// because it may have changed since Start.
void AnalyticsManagerBase::unsubscribeAdLogging()
{
    AdsManagerBase::BannerEventsGlobal().ShownEvent.RemoveAll(this);
    AdsManagerBase::BannerEventsGlobal().FailedEvent.RemoveAll(this);
    AdsManagerBase::InterstitialEventsGlobal().ShownEvent.RemoveAll(this);
    AdsManagerBase::InterstitialEventsGlobal().ShownFailEvent.RemoveAll(this);
    AdsManagerBase::RewardVideoEventsGlobal().SuccessEvent.RemoveAll(this);
    AdsManagerBase::RewardVideoEventsGlobal().FailEvent.RemoveAll(this);
}

// Until this resumes on the next frame, m_IsAppsFlyerInitialized is false and LogAppsFlyerEvent
// drops what it is given.
Lumo::Engine::Routine AnalyticsManagerBase::initAppsFlyerNextFrame()
{
    co_await Lumo::Engine::NextFrame();
    InitAppsFlyer();
}

// The wait lasts k_LaunchEventDelay seconds; the counters in the launch event are read after it,
// not when the routine is scheduled.
Lumo::Engine::Routine AnalyticsManagerBase::logAppLaunchAfterDelay()
{
    co_await Lumo::Engine::WaitForSeconds(k_LaunchEventDelay);
    LogAppLaunchEvent();
}

// Firebase counts as initialized exactly when the outbox could be opened, so a run without an
// outbox sends it no events.
void AnalyticsManagerBase::InitFirebase()
{
    m_IsFirebaseInitialized = m_Outbox != nullptr;
}

// Called from Start, not from InitFirebase, so code that subscribes between waking and Start still
// hears the event.
void AnalyticsManagerBase::OnFirebaseInitialized()
{
    OnFirebaseInitializedEvent.Invoke();
}

// When Facebook is already initialized this only activates the app, and i_Callback isn't called.
// Otherwise the completion handler sets the flag and activates the app before it runs i_Callback,
// so the callback sees a ready service.
void AnalyticsManagerBase::FacebookInit(const std::function<void()>& i_Callback)
{
    if (m_Facebook.IsInitialized())
    {
        m_Facebook.ActivateApp();
        return;
    }
    m_Facebook.Init(
        [this, &i_Callback]
        {
            m_IsFacebookAnalyticsInitialized = true;
            m_Facebook.ActivateApp();
            if (i_Callback)
                i_Callback();
        });
}

// The flag is set last, after the SDK has its ids and was started, because it is what lets
// LogAppsFlyerEvent through.
void AnalyticsManagerBase::InitAppsFlyer()
{
    m_AppsFlyer.SetIsDebug(false);
    m_AppsFlyer.Init(SettingText(&GameSettingsGeneral::AppsFlyerId),
                     SettingText(&GameSettingsGeneral::GooglePlayId));
    m_AppsFlyer.StartSDK();
    m_IsAppsFlyerInitialized = true;
}

// The four AppsFlyer callbacks only write their text to the log; no state changes and no event is
// sent.
void AnalyticsManagerBase::onConversionDataSuccess(const std::string& i_Data)
{
    Lumo::Engine::Log::Info("AppsFlyer didReceiveConversionData: {}", i_Data);
}
void AnalyticsManagerBase::onConversionDataFail(const std::string& i_Error)
{
    Lumo::Engine::Log::Info("AppsFlyer didReceiveConversionDataWithError: {}", i_Error);
}
void AnalyticsManagerBase::onAppOpenAttribution(const std::string& i_Data)
{
    Lumo::Engine::Log::Info("AppsFlyer onAppOpenAttribution: {}", i_Data);
}
void AnalyticsManagerBase::onAppOpenAttributionFailure(const std::string& i_Error)
{
    Lumo::Engine::Log::Info("AppsFlyer onAppOpenAttributionFailure: {}", i_Error);
}

// The bool is ignored, so the version is reported whether or not the fetch brought new values. A
// ConfigVersion of "12" gives "ConfigVersion_12", used both as custom dimension 01 and as the name
// of a design event.
void AnalyticsManagerBase::OnFirebaseRemotConfigUpdated(bool)
{
    if (!IsGameAnalyticsEnabled() || !m_IsGameAnalyticsInitialized)
        return;
    const std::string dimension = "ConfigVersion_" + CurrentRemoteConfig().ConfigVersion.Value();
    m_GameAnalytics.SetCustomDimension01(dimension);
    m_GameAnalytics.NewDesignEvent(dimension, 0.0f);
}

// Needs storage and SendGameLaunchEvent; without either, the AppsFlyer launch event is left out
// too, even if its own switch is on.
void AnalyticsManagerBase::LogAppLaunchEvent()
{
    const StorageManager* const storage = StorageData();
    if (!SendGameLaunchEvent || storage == nullptr)
        return;
    std::string facebookIds = FacebookAppId(0);
    // The ids are joined by a space, for example "111 222"; an empty second id adds no trailing
    // space.
    if (const std::string second = FacebookAppId(1); !second.empty())
        facebookIds += " " + second;
    const kv parameters[] = {MakeKv("GameLaunchCount", storage->GameLaunchCount()),
                             MakeKv("HighScoreLevel", storage->HighScoreLevel()),
                             MakeKv("TotalAttempts", storage->TotalAttempts()),
                             MakeKv("TotalVideosWatched", storage->TotalVideosWatched()),
                             MakeKv("FacebookAppIds", std::string_view(facebookIds))};
    // The category selects a special case in LogEvent, which builds its own action, label and
    // value; the parameters pass through unchanged.
    LogEvent("LogAppLaunchEvent", GameLaunchText(), "", 0, parameters);
    if (SendGameLaunchEventAppsFlyer)
        LogAppsFlyerEvent("app_launch", {{"GameLaunchCount", std::to_string(storage->GameLaunchCount())}});
}

// The four parameters shared by the level events, using the adjusted level numbers. Without
// storage the list is empty, and the callers below add their own storage counters only when
// storage exists.
std::vector<kv> AnalyticsManagerBase::levelParameters() const
{
    const StorageManager* const storage = StorageData();
    if (storage == nullptr)
        return {};
    return {MakeKv("CurrentScore", storage->CurrentScore()), MakeKv("HighScore", storage->HighScore()),
            MakeKv("CurrentLevel", CurrentLevel()), MakeKv("HighScoreLevel", HighScoreLevel())};
}

// Does nothing when there is no current popup; otherwise the popup gets the adjusted level and the
// mode and makes the decision itself.
void AnalyticsManagerBase::tryShowRateUs(ePopupMode i_Mode) const
{
    if (RateUsPopUp* const popup = RateUsPopUp::Current())
        popup->TryShowRateUsOnSpecificLevel(CurrentLevel(), i_Mode);
}

// Loading a level serves as a quiet moment for the uploader, which is absent when the outbox
// couldn't be opened. The prompt is tried afterwards.
void AnalyticsManagerBase::LevelLoaded()
{
    if (m_Uploader)
        m_Uploader->QuietMoment();
    tryShowRateUs(ePopupMode::LevelLoad);
}

// For level 7 the design event is named "LevelStarted:LevelId:07", and the same padded text goes
// into the GameAnalytics progression event. AppMetrica gets the plain number instead, added by
// LogAppMetricaEvent.
void AnalyticsManagerBase::LevelStarted()
{
    std::vector<kv> parameters = levelParameters();
    if (const StorageManager* const storage = StorageData())
        parameters.push_back(MakeKv("CurrentLevelAttempts", storage->CurrentLevelAttempts()));
    const std::string level = LevelText();
    LogEvent("LevelStarted", "LevelId", level, 0, parameters);
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized)
        m_GameAnalytics.NewProgressionEvent("Start", level);
    LogAppMetricaEvent("level_start");
}

// Reports to all backends before the rate prompt is tried. AppMetrica uses one event name,
// "level_finish", for a won and a lost level; the "result" parameter tells them apart.
void AnalyticsManagerBase::LevelCompleted()
{
    std::vector<kv> parameters = levelParameters();
    if (const StorageManager* const storage = StorageData())
        parameters.push_back(MakeKv("CurrentLevelAttempts", storage->CurrentLevelAttempts()));
    const std::string level = LevelText();
    LogEvent("LevelCompleted", "LevelId", level, 0, parameters);
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized)
        m_GameAnalytics.NewProgressionEvent("Complete", level);
    // string_view is spelled out because a bare literal would pick the bool overload of MakeKv and
    // be sent as "True".
    const kv result = MakeKv("result", std::string_view("win"));
    LogAppMetricaEvent("level_finish", std::span(&result, 1));
    tryShowRateUs(ePopupMode::LevelComplete);
}

// Carries two counters more than LevelCompleted, the session and total attempts, and doesn't try
// the rate prompt.
void AnalyticsManagerBase::LevelFailed()
{
    std::vector<kv> parameters = levelParameters();
    if (const StorageManager* const storage = StorageData())
    {
        parameters.push_back(MakeKv("GameOverSessionAttempts", storage->GameOverSessionAttempts()));
        parameters.push_back(MakeKv("TotalAttempts", storage->TotalAttempts()));
        parameters.push_back(MakeKv("CurrentLevelAttempts", storage->CurrentLevelAttempts()));
    }
    const std::string level = LevelText();
    LogEvent("LevelFailed", "LevelId", level, 0, parameters);
    if (IsGameAnalyticsEnabled() && m_IsGameAnalyticsInitialized)
        m_GameAnalytics.NewProgressionEvent("Fail", level);
    const kv result = MakeKv("result", std::string_view("lose"));
    LogAppMetricaEvent("level_finish", std::span(&result, 1));
}

void AnalyticsManagerBase::LevelContinued()
{
    std::vector<kv> parameters = levelParameters();
    parameters.push_back(MakeKv("MaxContinueAmount", CurrentRemoteConfig().MaxContinueAmount.Value()));
    using GameManagerV1::GameManagerBase;
    // IsInstanceNull is asked first, so without a game manager the event is still logged, with a
    // CurrContinueAmount of 0.
    const GameManagerBase* const game =
        GameManagerBase::IsInstanceNull() ? nullptr : GameManagerBase::Instance();
    parameters.push_back(MakeKv("CurrContinueAmount", game != nullptr ? game->CurrContinueAmount() : 0));
    LogEvent("LevelContinued", "LevelId", LevelText(), 0, parameters);
}

void AnalyticsManagerBase::LogLevelProgress(std::span<const kv> i_Parameters)
{
    LogEvent("LogLevelProgress", "LevelId", LevelText(), 0, i_Parameters);
}

// The star count reaches only AppMetrica; the design event holds just i_Result and a value of 0.
// Both overloads use the key "rate_result", here with a number and in the other one with text.
void AnalyticsManagerBase::LogRateUsEvent(std::string_view i_Result, std::int32_t i_Stars)
{
    LogEvent("RateUs", i_Result, "None", 0);
    const kv stars = MakeKv("rate_result", i_Stars);
    LogAppMetricaEvent("rate_us", std::span(&stars, 1));
}

void AnalyticsManagerBase::LogRateUsEvent(std::string_view i_Result)
{
    LogEvent("RateUs", i_Result, "None", 0);
    const kv result = MakeKv("rate_result", i_Result);
    LogAppMetricaEvent("rate_us", std::span(&result, 1));
}

// "None" fills the unused places, which keeps the name in three parts, "OpenUrlAppPage:None:None";
// empty texts would be cut off by DesignEventName.
void AnalyticsManagerBase::LogOpenUrlEvent()
{
    LogEvent("OpenUrlAppPage", "None", "None", 0);
}

void AnalyticsManagerBase::LogOpenStoreUrlEvent(std::string_view i_StoreId)
{
    LogEvent("OpenStoreURL", i_StoreId, "None", 0);
}

void AnalyticsManagerBase::LogOpenCrossPromoStoreUrlEvent(std::string_view i_StoreId)
{
    LogEvent("OpenCrossPromoUrlStore", i_StoreId, "None", 0);
}

void AnalyticsManagerBase::LogOpenFromNotification(std::string_view i_Name)
{
    LogEvent("LogOpenFromNotification", i_Name, "None", 0);
}

// Logs the change in both directions. Going to the background then gives the uploader a quiet
// moment, while coming back activates Facebook again, provided its initialization has completed.
void AnalyticsManagerBase::OnApplicationPause(bool i_Paused)
{
    LogEvent("OnApplicationPause", i_Paused ? "True" : "False", "None", 0);
    if (i_Paused && m_Uploader)
        m_Uploader->QuietMoment();
    if (!i_Paused && m_IsFacebookAnalyticsInitialized)
        m_Facebook.ActivateApp();
}

// The common entry for events that go to GameAnalytics and Firebase. Nothing is passed on while
// GameAnalytics is off or not initialized, and that includes the Firebase copy.
void AnalyticsManagerBase::LogEvent(const std::string_view i_Category, const std::string_view i_Action,
                                    const std::string_view i_Label, const std::int64_t i_Value,
                                    std::span<const kv> i_Parameters)
{
    if (!IsGameAnalyticsEnabled() || !m_IsGameAnalyticsInitialized)
        return;
    // The launch event gets a fixed action, its launch count as label and the total attempts as
    // value; i_Action, i_Label and i_Value are not used. With 12 launches and 34 attempts the name
    // is "LogAppLaunchEvent:GameLaunchCount:12" and the value 34.
    if (i_Category == "LogAppLaunchEvent")
    {
        const StorageManager* const storage = StorageData();
        const std::int32_t launches = storage != nullptr ? storage->GameLaunchCount() : 0;
        const std::int32_t attempts = storage != nullptr ? storage->TotalAttempts() : 0;
        LogGameAnalyticsEvent(i_Category, "GameLaunchCount", std::to_string(launches),
                              static_cast<float>(attempts), i_Parameters);
        return;
    }
    LogGameAnalyticsEvent(i_Category, i_Action, i_Label, static_cast<float>(i_Value), i_Parameters);
}

void AnalyticsManagerBase::LogGameAnalyticsEvent(const std::string_view i_Category,
                                                 const std::string_view i_Action,
                                                 const std::string_view i_Label, const float i_Value,
                                                 std::span<const kv> i_Parameters)
{
    // Tested again here because this method can also be called without going through LogEvent.
    if (!IsGameAnalyticsEnabled() || !m_IsGameAnalyticsInitialized)
        return;
    const std::string name = DesignEventName(i_Category, i_Action, i_Label);
    m_GameAnalytics.NewDesignEvent(name, i_Value);
    // Firebase takes only events that carry parameters, and gets neither the value nor a name of
    // its own. An event without parameters goes to GameAnalytics and the listeners alone.
    if (IsFirebaseAnalyticsEnabled() && m_IsFirebaseInitialized && !i_Parameters.empty())
        m_Firebase.LogEvent(name, i_Parameters);
    GameAnalyticsEventListeners.Invoke(name, i_Value);
}

void AnalyticsManagerBase::LogGAException(std::string_view i_Function, std::string_view i_Message,
                                          std::string_view i_StackTrace)
{
    if (!IsGameAnalyticsEnabled())
        return;
    // The limit grows by 5 with each call, before the report is made: from the initial 100, the
    // first exception raises it to 105. Each report uses up less than it adds, so reports made
    // here don't exhaust the limit.
    m_GameAnalytics.SetMaxErrorReports(m_GameAnalytics.MaxErrorReports() + 5);
    m_GameAnalytics.NewErrorEvent(fmt::format("{} Error: {}", i_Function, i_Message), i_StackTrace);
}

// Rebuilds the member list on each call, with the adjusted level first and the caller's parameters
// after it, and then asks for the buffer to be sent at once. i_Parameters must not refer to
// m_AppMetricaParams, which is cleared before it is read.
void AnalyticsManagerBase::LogAppMetricaEvent(std::string_view i_Name, std::span<const kv> i_Parameters)
{
    m_AppMetricaTupleLogs.clear();
    m_AppMetricaParams.clear();
    m_AppMetricaParams.push_back(MakeKv("level", CurrentLevel()));
    m_AppMetricaParams.insert(m_AppMetricaParams.end(), i_Parameters.begin(), i_Parameters.end());
    m_AppMetrica.ReportEvent(i_Name, m_AppMetricaParams);
    m_AppMetrica.SendEventsBuffer();
}

// Events that arrive before InitAppsFlyer has run are dropped, not queued.
void AnalyticsManagerBase::LogAppsFlyerEvent(std::string_view i_Name, const StringPairs& i_Values)
{
    if (!m_IsAppsFlyerInitialized)
        return;
    m_AppsFlyer.SendEvent(i_Name, i_Values);
}

// AppsFlyer gets two events for a shown banner, "ad_banner" and the general "ad_show", when
// SendAdsEventsAppsFlyer is on. Banners aren't reported to AppMetrica, unlike the other two ad
// types.
void AnalyticsManagerBase::LogBannerShownSuccess(std::string_view i_Placement)
{
    if (!SendAdsBannersEvents)
        return;
    const kv parameters[] = {MakeKv("Type", std::string_view("banner")), MakeKv("Placement", i_Placement),
                             MakeKv("Success", std::string_view("true"))};
    LogEvent("ad_show", "banner", "true", 0, parameters);
    if (!SendAdsEventsAppsFlyer)
        return;
    const std::string placement(i_Placement);
    LogAppsFlyerEvent("ad_banner", {{"Network", std::string(k_AdNetwork)}, {"Placement", placement}});
    LogAppsFlyerEvent("ad_show", {{"Network", std::string(k_AdNetwork)},
                                  {"Type", "banner"},
                                  {"Placement", placement},
                                  {"Success", "true"}});
}

// The error code and description travel as parameters, so the design event name stays
// "ad_show:banner:false" for every cause. Only "ad_show" goes to AppsFlyer; "ad_banner" is kept
// for banners that were shown.
void AnalyticsManagerBase::LogBannerShownFailed(std::string_view i_Placement, std::int32_t i_ErrorCode,
                                                std::string_view i_ErrorDescription)
{
    if (!SendAdsBannersEvents)
        return;
    const kv parameters[] = {MakeKv("Type", std::string_view("banner")), MakeKv("Placement", i_Placement),
                             MakeKv("Success", std::string_view("false")), MakeKv("ErrCode", i_ErrorCode),
                             MakeKv("ErrDesc", i_ErrorDescription)};
    LogEvent("ad_show", "banner", "false", 0, parameters);
    if (!SendAdsEventsAppsFlyer)
        return;
    LogAppsFlyerEvent("ad_show", {{"Network", std::string(k_AdNetwork)},
                                  {"Type", "banner"},
                                  {"Placement", std::string(i_Placement)},
                                  {"Success", "false"},
                                  {"ErrCode", std::to_string(i_ErrorCode)},
                                  {"ErrDesc", std::string(i_ErrorDescription)}});
}

// Makes two design events: "ad_show:interstitial:true" counts the outcome, and a second one ends
// in the placement, so that showings can be told apart by place.
void AnalyticsManagerBase::LogInterstitialShownSuccess(std::string_view i_Placement)
{
    const kv parameters[] = {MakeKv("Type", std::string_view("interstitial")),
                             MakeKv("Placement", i_Placement), MakeKv("Success", std::string_view("true"))};
    LogEvent("ad_show", "interstitial", "true", 0, parameters);
    m_GameAnalytics.NewDesignEvent(fmt::format("ad_show:interstitial:{}", i_Placement), 0.0f);
    if (SendAdsEventsAppsFlyer)
    {
        const std::string placement(i_Placement);
        LogAppsFlyerEvent("ad_intersititial",
                          {{"Network", std::string(k_AdNetwork)}, {"Placement", placement}});
        LogAppsFlyerEvent(
            "ad_show",
            {{"Network", std::string(k_AdNetwork)}, {"Placement", placement}, {"Success", "true"}});
    }
    const kv watched[] = {MakeKv("ad_type", std::string_view("interstitial")),
                          MakeKv("placement", i_Placement), MakeKv("result", std::string_view("watched"))};
    LogAppMetricaEvent("video_ads_watch", watched);
}

void AnalyticsManagerBase::LogInterstitialShownFailed(std::string_view i_Placement, std::int32_t i_ErrorCode,
                                                      std::string_view i_ErrorDescription)
{
    const kv parameters[] = {MakeKv("Type", std::string_view("interstitial")),
                             MakeKv("Placement", i_Placement), MakeKv("Success", std::string_view("false"))};
    LogEvent("ad_show", "interstitial", "false", 0, parameters);
    if (SendAdsEventsAppsFlyer)
        LogAppsFlyerEvent("ad_show", {{"Network", std::string(k_AdNetwork)},
                                      {"Placement", std::string(i_Placement)},
                                      {"Success", "false"},
                                      {"ErrCode", std::to_string(i_ErrorCode)},
                                      {"ErrDesc", std::string(i_ErrorDescription)}});
    // AppMetrica uses the name "video_ads_watch" for interstitials and rewarded videos, shown or
    // failed; "ad_type" and "result" separate the cases.
    const kv failed[] = {MakeKv("ad_type", std::string_view("interstitial")),
                         MakeKv("placement", i_Placement), MakeKv("result", std::string_view("failed"))};
    LogAppMetricaEvent("video_ads_watch", failed);
}

// Builds the same pair of design events as a shown interstitial. The label is "True" with a
// capital, and since it is part of the event name, another spelling would start a new event;
// AppsFlyer gets "true".
void AnalyticsManagerBase::LogRewardVideoShownSuccess(std::string_view i_Placement)
{
    const kv parameters[] = {MakeKv("Type", std::string_view("reward")), MakeKv("Placement", i_Placement),
                             MakeKv("Success", std::string_view("True"))};
    LogEvent("ad_show", "rewardVideo", "True", 0, parameters);
    m_GameAnalytics.NewDesignEvent(fmt::format("ad_show:rewardVideo:{}", i_Placement), 0.0f);
    if (SendAdsEventsAppsFlyer)
    {
        const std::string placement(i_Placement);
        LogAppsFlyerEvent("ad_reward", {{"Network", std::string(k_AdNetwork)}, {"Placement", placement}});
        LogAppsFlyerEvent("ad_show", {{"Network", std::string(k_AdNetwork)},
                                      {"Type", "reward"},
                                      {"Placement", placement},
                                      {"Success", "true"}});
    }
    const kv watched[] = {MakeKv("ad_type", std::string_view("rewarded")), MakeKv("placement", i_Placement),
                          MakeKv("result", std::string_view("watched"))};
    LogAppMetricaEvent("video_ads_watch", watched);
}

// The type has three spellings that belong to different receivers: "rewardVideo" in the design
// event name, "reward" in the parameters and for AppsFlyer, and "rewarded" for AppMetrica.
void AnalyticsManagerBase::LogRewardVideoShownFailed(std::string_view i_Placement, std::int32_t i_ErrorCode,
                                                     std::string_view i_ErrorDescription)
{
    const kv parameters[] = {MakeKv("Type", std::string_view("reward")), MakeKv("Placement", i_Placement),
                             MakeKv("Success", std::string_view("False")), MakeKv("ErrCode", i_ErrorCode),
                             MakeKv("ErrDesc", i_ErrorDescription)};
    LogEvent("ad_show", "rewardVideo", "False", 0, parameters);
    if (SendAdsEventsAppsFlyer)
        LogAppsFlyerEvent("ad_show", {{"Network", std::string(k_AdNetwork)},
                                      {"Type", "reward"},
                                      {"Placement", std::string(i_Placement)},
                                      {"Success", "false"},
                                      {"ErrCode", std::to_string(i_ErrorCode)},
                                      {"ErrDesc", std::string(i_ErrorDescription)}});
    const kv failed[] = {MakeKv("ad_type", std::string_view("rewarded")), MakeKv("placement", i_Placement),
                         MakeKv("result", std::string_view("failed"))};
    LogAppMetricaEvent("video_ads_watch", failed);
}

// Joins the non-empty parts with colons: "RateUs", "Yes" and "None" give "RateUs:Yes:None", and
// with an empty label "RateUs:Yes". An empty action drops the label as well, leaving the category
// alone, so a label never moves into the action's place.
std::string AnalyticsManagerBase::DesignEventName(const std::string_view i_Category,
                                                  const std::string_view i_Action,
                                                  const std::string_view i_Label)
{
    if (!i_Action.empty() && !i_Label.empty())
        return fmt::format("{}:{}:{}", i_Category, i_Action, i_Label);
    if (!i_Action.empty())
        return fmt::format("{}:{}", i_Category, i_Action);
    return std::string(i_Category);
}

} // namespace OrvaneSDKSlim
