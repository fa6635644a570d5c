/*
 * Ties a tracer to the settings manager's static update event, using the tracer's own address as
 * the subscription key, so both functions must be given the same object.
 */
#include "app/harness/RemoteConfigTracer.h"

#include "app/harness/SimTracer.h"
#include "framework/analytics/RemoteSettingsManager.h"

#include <string>

namespace Lumo::App::Sim
{

using OrvaneSDKSlim::RemoteSettingsManager;

void TraceRemoteConfig(const SimTracer& i_Tracer)
{
    // The handler keeps a reference to the tracer, so it must be removed before the tracer is
    // destroyed.
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Add(
        &i_Tracer,
        [&i_Tracer](bool i_Updated)
        {
            std::string detail = i_Updated ? "updated" : "not updated";
            // The event is static and does not prove that an instance exists, so this is checked
            // before the fetch problem is read.
            const RemoteSettingsManager* const manager =
                RemoteSettingsManager::IsInstanceNull() ? nullptr : RemoteSettingsManager::Instance();
            if (!i_Updated && manager != nullptr && !manager->FirebaseRemoteConfig.LastFetchProblem().empty())
                detail += ": " + manager->FirebaseRemoteConfig.LastFetchProblem();
            i_Tracer.Emit(SimTraceLine::Event("OnFirebaseRemotConfigUpdated", detail));
        });
}

void UntraceRemoteConfig(const SimTracer& i_Tracer)
{
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.RemoveAll(&i_Tracer);
}

} // namespace Lumo::App::Sim
