#pragma once
// The trace lines of the analytics events: every event a service adapter logs (into the outbox) is
// traced as "<Service>Event" with its name and parameters. SimTracer hooks it in.

namespace Lumo::App::Sim
{

class SimTracer;

// Subscribes with the tracer as owner; the tracer's unsubscribe removes it with TraceAnalyticsEnd.
void TraceAnalyticsEvents(const SimTracer& i_Tracer);
void TraceAnalyticsEnd(const SimTracer& i_Tracer);

} // namespace Lumo::App::Sim
