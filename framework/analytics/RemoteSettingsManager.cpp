#include "framework/analytics/RemoteSettingsManager.h"

#include "engine/assets/Reflector.h"
#include "framework/core/Prefs.h"
#include "framework/core/eExecutionOrderBase.h"

namespace OrvaneSDKSlim
{

int RemoteSettingsManager::ExecutionOrder() const
{
    // Right after storage and before analytics and ads, so that the flush of stored remote values
    // runs before anyone reads them.
    return ToOrder(eExecutionOrderBase::StorageManager) + 50;
}

void RemoteSettingsManager::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("FirebaseRemoteConfigTimeout", FirebaseRemoteConfigTimeout);
    io_Reflector.Field("IgnoreRemoteConfigInEditor", IgnoreRemoteConfigInEditor);
    io_Reflector.Field("FirebaseRemoteConfig", FirebaseRemoteConfig);
}

void RemoteSettingsManager::ClearStoredPreferences()
{
    Prefs::DeleteAll();
}

void RemoteSettingsManager::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    if (!s_FetchSourceOverride.empty())
        FirebaseRemoteConfig.FetchSource = s_FetchSourceOverride;
    FirebaseRemoteConfig.StartUp();
}

void RemoteSettingsManager::Start()
{
    Singleton::Start();
    OnFirebaseInitialized();
}

void RemoteSettingsManager::Update()
{
    FirebaseRemoteConfig.DispatchFetch();
}

void RemoteSettingsManager::OnFirebaseInitialized()
{
    if (m_WasFirebaseInitialized)
        return;
    m_WasFirebaseInitialized = true;
    FirebaseRemoteConfig.OnFirebaseInitialized();
    FirebaseRemoteConfig.Fetch([this](bool i_Updated) { onFirebaseRemotConfigUpdatedCompletion(i_Updated); });
    m_Timeout = StartRoutine(CompleteAfterTimeout(FirebaseRemoteConfigTimeout));
}

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletion(bool i_Updated)
{
    if (m_IsFirebaseRemoteCalled)
        return;
    m_IsFirebaseRemoteCalled = true;
    StopRoutine(m_Timeout);
    OnFirebaseRemotConfigUpdated.Invoke(i_Updated);
}

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletionDelayed()
{
    // The slow fetch is cut: whatever it brings later is ignored.
    FirebaseRemoteConfig.AbandonFetch();
    onFirebaseRemotConfigUpdatedCompletion(false);
}

Lumo::Engine::Routine RemoteSettingsManager::CompleteAfterTimeout(float i_Seconds)
{
    // Real time: a paused or slowed game must not hold back the ads' start.
    co_await Lumo::Engine::WaitForSecondsRealtime(i_Seconds);
    onFirebaseRemotConfigUpdatedCompletionDelayed();
}

} // namespace OrvaneSDKSlim
