/*
 * Turns calls made to the outside analytics services into lines for one shared sink. A logging
 * method packs its arguments into key-value records, has EventJson render them as text, and logs
 * that text with the service's name and an event name. Logging does not look at the initialized or
 * started flags, so the caller has to test those first. What is kept between calls is
 * configuration, the flags, the last custom dimension and the count of error reports.
 */
#include "framework/analytics/ServiceAdapters.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

void GameAnalyticsAdapter::ConfigureCustomDimensions(std::vector<std::string> i_Dimensions01,
                                                     std::vector<std::string> i_Dimensions02,
                                                     std::vector<std::string> i_Dimensions03)
{
    m_Dimensions01 = std::move(i_Dimensions01);
    m_Dimensions02 = std::move(i_Dimensions02);
    m_Dimensions03 = std::move(i_Dimensions03);
}

// The single record is viewed as a span of length one, so it needs no container.
void GameAnalyticsAdapter::NewDesignEvent(std::string_view i_Name, float i_Value) const
{
    const kv value = kv::Double("value", static_cast<double>(i_Value));
    m_Sink.Log(ServiceNames::GameAnalytics, i_Name, EventJson(std::span(&value, 1)));
}

void GameAnalyticsAdapter::NewProgressionEvent(std::string_view i_Status, std::string_view i_Level) const
{
    const kv parameters[] = {kv::String("status", i_Status), kv::String("progression01", i_Level)};
    // The event name joins both parts: "Start" and "12" give "Start:12", with
    // {"status":"Start","progression01":"12"} as the payload.
    m_Sink.Log(ServiceNames::GameAnalytics, fmt::format("{}:{}", i_Status, i_Level), EventJson(parameters));
}

void GameAnalyticsAdapter::SetCustomDimension01(std::string_view i_Value)
{
    m_CustomDimension01 = i_Value;
    const kv parameter = kv::String("value", i_Value);
    m_Sink.Log(ServiceNames::GameAnalytics, "custom_dimension01", EventJson(std::span(&parameter, 1)));
}

void GameAnalyticsAdapter::NewErrorEvent(std::string_view i_Message, std::string_view i_StackTrace)
{
    // The limit is 0 until SetMaxErrorReports raises it, so every report is dropped before that.
    // With a limit of 2, the third report returns here. The count is never reset.
    if (m_ErrorReportsSent >= m_ErrorReportLimit)
        return;
    ++m_ErrorReportsSent;
    const kv parameters[] = {kv::String("severity", "Error"), kv::String("message", i_Message),
                             kv::String("stack", i_StackTrace)};
    m_Sink.Log(ServiceNames::GameAnalytics, "error", EventJson(parameters));
}

void AppsFlyerAdapter::Init(std::string i_DeveloperKey, std::string i_AppId)
{
    m_DeveloperKey = std::move(i_DeveloperKey);
    m_AppId = std::move(i_AppId);
}

void AppsFlyerAdapter::SendEvent(std::string_view i_Name, const StringPairs& i_Values) const
{
    std::vector<kv> parameters;
    parameters.reserve(i_Values.size());
    // Pairs keep their order and a repeated key is written again, not merged.
    for (const auto& [key, value] : i_Values)
        parameters.push_back(kv::String(key, value));
    m_Sink.Log(ServiceNames::AppsFlyer, i_Name, EventJson(parameters));
}

void AppMetricaAdapter::ReportEvent(std::string_view i_Name, std::span<const kv> i_Parameters) const
{
    m_Sink.Log(ServiceNames::AppMetrica, i_Name, EventJson(i_Parameters));
}

void FacebookAdapter::Init(const std::function<void()>& i_OnReady)
{
    // Set before the callback runs, so a callback that asks IsInitialized gets true.
    m_Initialized = true;
    if (i_OnReady)
        i_OnReady();
}

void FacebookAdapter::ActivateApp() const
{
    m_Sink.Log(ServiceNames::Facebook, "fb_mobile_activate_app", "{}");
}

void FirebaseAdapter::LogEvent(std::string_view i_Name, std::span<const kv> i_Parameters) const
{
    m_Sink.Log(ServiceNames::Firebase, i_Name, EventJson(i_Parameters));
}

} // namespace OrvaneSDKSlim
