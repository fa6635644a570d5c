#pragma once
// The game's remote configuration (see FirebaseRemoteConfigBase); it adds nothing.

#include "framework/analytics/FirebaseRemoteConfigBase.h"

namespace OrvaneSDKSlim
{

class FirebaseRemoteConfig final : public FirebaseRemoteConfigBase
{
};

} // namespace OrvaneSDKSlim
