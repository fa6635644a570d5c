#pragma once
// The remote configuration the analytics manager and the rate-us popup read their switches from:
// the remote settings manager's when the scene has one, else one with the built-in defaults. Every
// value reads the preferences store at each access, so stored remote values win either way.

#include "framework/analytics/FirebaseRemoteConfigBase.h"

namespace OrvaneSDKSlim
{

const FirebaseRemoteConfigBase& CurrentRemoteConfig();

} // namespace OrvaneSDKSlim
