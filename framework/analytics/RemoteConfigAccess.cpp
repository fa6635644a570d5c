/*
 * Chooses between the manager's configuration and a local fallback, which is built on the first
 * call and lives until exit, so its reference stays valid.
 */
#include "framework/analytics/RemoteConfigAccess.h"

#include "framework/analytics/RemoteSettingsManager.h"

namespace OrvaneSDKSlim
{

const FirebaseRemoteConfigBase& CurrentRemoteConfig()
{
    static const FirebaseRemoteConfigBase s_BuiltIn;
    if (RemoteSettingsManager::IsInstanceNull())
        return s_BuiltIn;
    const RemoteSettingsManager* const manager = RemoteSettingsManager::Instance();
    return manager != nullptr ? manager->FirebaseRemoteConfig : s_BuiltIn;
}

} // namespace OrvaneSDKSlim
