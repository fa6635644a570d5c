#pragma once
// What a rewarded-video request answers at once: shown, or why it was refused.

#include "engine/assets/EnumNames.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

enum class eRewardVideoCallResult : std::int32_t
{
    Success = 0,
    AdsMediationNotInitialized = 1,
    AdsMediationIsDisabledByRemoteSettings = 2,
    RewardVideoIsDisabledByRemoteSettings = 3,
    RewardVideoIsNotAvailable = 4
};
LUMO_ENUM_NAMES(eRewardVideoCallResult, Success, AdsMediationNotInitialized,
                AdsMediationIsDisabledByRemoteSettings, RewardVideoIsDisabledByRemoteSettings,
                RewardVideoIsNotAvailable)

} // namespace OrvaneSDKSlim
