#pragma once
// Placement names of rewarded-video requests that the framework itself knows. "None" in a request
// keeps the placement of the previous request in the callback set.

#include <string_view>

namespace OrvaneSDKSlim::RewardVideoPlacementIDs
{

inline constexpr std::string_view None = "None";
inline constexpr std::string_view LevelFailedRevive_ReviveRV = "LevelFailedRevive_ReviveRV";
inline constexpr std::string_view LevelCompleted_ClaimRV = "LevelCompleted_ClaimRV";

} // namespace OrvaneSDKSlim::RewardVideoPlacementIDs
