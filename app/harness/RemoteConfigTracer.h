#pragma once
// The remote configuration's part of a headless run's trace: the once-per-session update, as the
// event line "OnFirebaseRemotConfigUpdated" with "updated" or "not updated" and, when a fetched
// document changed nothing, why. The SimTracer subscribes it when made and removes it when it ends.

namespace Lumo::App::Sim
{

class SimTracer;

void TraceRemoteConfig(const SimTracer& i_Tracer);
void UntraceRemoteConfig(const SimTracer& i_Tracer);

} // namespace Lumo::App::Sim
