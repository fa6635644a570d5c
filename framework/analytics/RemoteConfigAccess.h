#pragma once
// The remote configuration the analytics manager and the rate-us popup read their switches from.
// Every value reads the preferences store at each access, so this answers the stored remote values
// over the built-in defaults.

#include "framework/analytics/FirebaseRemoteConfigBase.h"

namespace OrvaneSDKSlim
{

const FirebaseRemoteConfigBase& CurrentRemoteConfig();

} // namespace OrvaneSDKSlim
