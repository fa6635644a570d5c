#include "framework/analytics/RemoteConfigAccess.h"

namespace OrvaneSDKSlim
{

const FirebaseRemoteConfigBase& CurrentRemoteConfig()
{
    static const FirebaseRemoteConfigBase s_BuiltIn;
    return s_BuiltIn;
}

} // namespace OrvaneSDKSlim
