#pragma once
// Our stand-ins for the outside analytics services' libraries, which do not exist on the desktop:
// each turns the analytics manager's call into the event that service would receive and logs it
// into the sink (the durable outbox), under the service's name. They keep the little state the
// services keep (started, custom dimensions, the error-report limit) and decide nothing else: the
// switches and started-checks are the manager's.

#include "framework/analytics/AnalyticsSink.h"
#include "framework/analytics/kv.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OrvaneSDKSlim
{

namespace ServiceNames
{
inline constexpr std::string_view GameAnalytics = "GameAnalytics";
inline constexpr std::string_view AppsFlyer = "AppsFlyer";
inline constexpr std::string_view AppMetrica = "AppMetrica";
inline constexpr std::string_view Facebook = "Facebook";
inline constexpr std::string_view Firebase = "Firebase";
} // namespace ServiceNames

using StringPairs = std::vector<std::pair<std::string, std::string>>;

class GameAnalyticsAdapter
{
public:
    explicit GameAnalyticsAdapter(const AnalyticsSink& i_Sink) : m_Sink(i_Sink) {}

    void ConfigureCustomDimensions(std::vector<std::string> i_Dimensions01,
                                   std::vector<std::string> i_Dimensions02,
                                   std::vector<std::string> i_Dimensions03);
    void Initialize() { m_Initialized = true; }
    bool IsInitialized() const { return m_Initialized; }
    void SetMaxErrorReports(std::int32_t i_Limit) { m_ErrorReportLimit = i_Limit; }
    std::int32_t MaxErrorReports() const { return m_ErrorReportLimit; }

    // "Category:Action:Label" with its value.
    void NewDesignEvent(std::string_view i_Name, float i_Value) const;
    // i_Status: "Start", "Complete" or "Fail"; i_Level: the level text.
    void NewProgressionEvent(std::string_view i_Status, std::string_view i_Level) const;
    // Logged as the dimension's new value.
    void SetCustomDimension01(std::string_view i_Value);
    const std::string& CustomDimension01() const { return m_CustomDimension01; }
    // An exception report; reports beyond the error-report limit are dropped, as the service does.
    void NewErrorEvent(std::string_view i_Message, std::string_view i_StackTrace);

private:
    const AnalyticsSink& m_Sink;
    bool m_Initialized = false;
    std::int32_t m_ErrorReportLimit = 0;
    std::int32_t m_ErrorReportsSent = 0;
    std::vector<std::string> m_Dimensions01, m_Dimensions02, m_Dimensions03;
    std::string m_CustomDimension01;
};

class AppsFlyerAdapter
{
public:
    explicit AppsFlyerAdapter(const AnalyticsSink& i_Sink) : m_Sink(i_Sink) {}

    void SetIsDebug(bool i_Debug) { m_Debug = i_Debug; }
    void Init(std::string i_DeveloperKey, std::string i_AppId);
    void StartSDK() { m_Started = true; }
    bool IsStarted() const { return m_Started; }
    const std::string& AppId() const { return m_AppId; }
    // An in-app event with its string values.
    void SendEvent(std::string_view i_Name, const StringPairs& i_Values) const;

private:
    const AnalyticsSink& m_Sink;
    bool m_Debug = true;
    bool m_Started = false;
    std::string m_DeveloperKey;
    std::string m_AppId;
};

class AppMetricaAdapter
{
public:
    explicit AppMetricaAdapter(const AnalyticsSink& i_Sink) : m_Sink(i_Sink) {}

    void ReportEvent(std::string_view i_Name, std::span<const kv> i_Parameters) const;
    // The service keeps a buffer that this call sends at once; every logged event is already in the
    // durable outbox, so there is nothing left to send here.
    void SendEventsBuffer() const {}

private:
    const AnalyticsSink& m_Sink;
};

class FacebookAdapter
{
public:
    explicit FacebookAdapter(const AnalyticsSink& i_Sink) : m_Sink(i_Sink) {}

    // Ready at once here (the service reports ready asynchronously on a phone).
    void Init(const std::function<void()>& i_OnReady);
    bool IsInitialized() const { return m_Initialized; }
    void ActivateApp() const;

private:
    const AnalyticsSink& m_Sink;
    bool m_Initialized = false;
};

// The Firebase integration is ours alone: the design events with their parameter lists.
class FirebaseAdapter
{
public:
    explicit FirebaseAdapter(const AnalyticsSink& i_Sink) : m_Sink(i_Sink) {}

    void LogEvent(std::string_view i_Name, std::span<const kv> i_Parameters) const;

private:
    const AnalyticsSink& m_Sink;
};

} // namespace OrvaneSDKSlim
