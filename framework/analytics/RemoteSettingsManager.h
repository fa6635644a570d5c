#pragma once
// Owns the remote configuration (Managers::Instance()->RemoteSettings->FirebaseRemoteConfig), sets
// it up when created (defaults, flush, listing) and, at the start of the session, fetches the
// remote document with a timeout. Its update event is raised exactly once per session: true when
// the fetch stored new values first, false when the timeout came first or the fetch failed; a late
// answer raises nothing. The ads facade and the analytics manager wait for it. With no fetch source
// nothing is fetched and the timeout reports false.
//
// The source is the configuration's FetchSource, or the process-wide override that the command
// line sets for a run (`--remote-config URL|FILE`).

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/analytics/FirebaseRemoteConfig.h"
#include "framework/core/Singleton.h"

#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class RemoteSettingsManager : public Singleton<RemoteSettingsManager>
{
public:
    using FirebaseRemoteConfigUpdatedEvent = Lumo::Engine::Event<bool>;
    // Raised once per session: true when new values were fetched.
    static inline FirebaseRemoteConfigUpdatedEvent OnFirebaseRemotConfigUpdated;

    // Replaces every configuration's fetch source for the runs of this process; empty: none.
    static void SetFetchSourceOverride(std::string i_Source) { s_FetchSourceOverride = std::move(i_Source); }
    static const std::string& FetchSourceOverride() { return s_FetchSourceOverride; }

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    void SetProductionMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 6; }
    void SetTestMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 0; }
    // Deletes every stored preference of the game (a design-tool action).
    void ClearStoredPreferences();

    // The configuration service is ready: fetch (unless skipped) and start the timeout. The
    // manager calls it at its start; later calls do nothing.
    void OnFirebaseInitialized();
    // The update event was raised.
    bool IsRemoteConfigUpdateReported() const { return m_IsFirebaseRemoteCalled; }

    // Seconds to wait for the fetch before reporting that nothing was updated.
    float FirebaseRemoteConfigTimeout = 3.0f;
    // Design tool only: skip the fetch there (no design tool runs the game here).
    bool IgnoreRemoteConfigInEditor = false;
    OrvaneSDKSlim::FirebaseRemoteConfig FirebaseRemoteConfig;

protected:
    void OnAwakeEvent() override;
    void Start() override;
    void Update() override;

private:
    void onFirebaseRemotConfigUpdatedCompletion(bool i_Updated);
    void onFirebaseRemotConfigUpdatedCompletionDelayed();
    Lumo::Engine::Routine CompleteAfterTimeout(float i_Seconds);

    static inline std::string s_FetchSourceOverride;

    bool m_IsFirebaseRemoteCalled = false;
    bool m_WasFirebaseInitialized = false;
    Lumo::Engine::RoutineHandle m_Timeout;
};

} // namespace OrvaneSDKSlim
