/*
 * Adds and removes one listener on the analytics sink, with the tracer's address as the key. The
 * listener refers to the tracer, so TraceAnalyticsEnd has to run with that same object before it
 * is destroyed.
 */
#include "app/harness/AnalyticsTracer.h"

#include "app/harness/SimTracer.h"
#include "framework/analytics/AnalyticsSink.h"

#include <fmt/format.h>

namespace Lumo::App::Sim
{

void TraceAnalyticsEvents(const SimTracer& i_Tracer)
{
    OrvaneSDKSlim::AnalyticsSink::EventLoggedListeners.Add(
        &i_Tracer,
        [&i_Tracer](const std::string& i_Service, const std::string& i_Name, const std::string& i_Parameters)
        {
            i_Tracer.Emit(
                SimTraceLine::Event(i_Service + "Event", fmt::format("{} {}", i_Name, i_Parameters)));
        });
}

void TraceAnalyticsEnd(const SimTracer& i_Tracer)
{
    OrvaneSDKSlim::AnalyticsSink::EventLoggedListeners.RemoveAll(&i_Tracer);
}

} // namespace Lumo::App::Sim
