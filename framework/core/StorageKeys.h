#pragma once
// Every key the game keeps in the preferences store, in one table. Keys built from type names
// (skins, the slot machine timer) and the remote values are made by their owners; the fixed ones
// are here so that no two owners can pick the same string.

#include <string_view>

namespace OrvaneSDKSlim::StorageKeys
{

// Storage manager.
inline constexpr std::string_view GameLaunchCount = "GameLaunchCount";
inline constexpr std::string_view IsGDPRConsentGiven = "IsGDPRConsentGiven";
inline constexpr std::string_view CurrentLevelAttempts = "CurrentLevelAttempts";
inline constexpr std::string_view TotalAttempts = "TotalAttempts";
inline constexpr std::string_view TotalGameWins = "TotalGameWins";
inline constexpr std::string_view HighScore = "HighScore";
inline constexpr std::string_view HighScoreLevel = "HighScoreLevel";
inline constexpr std::string_view CoinsAmount = "CoinsAmount";
inline constexpr std::string_view IsSFXMuted = "IsSFXMuted";
inline constexpr std::string_view IsMusicMuted = "IsMusicMuted";
inline constexpr std::string_view IsVibrationOn = "IsVibrationOn";
inline constexpr std::string_view IsFireToggle = "IsFireToggle";
inline constexpr std::string_view IsReducedMotion = "IsReducedMotion";
inline constexpr std::string_view RemovedAds = "RemovedAds";
inline constexpr std::string_view TotalVideosWatched = "TotalVideosWatched";
inline constexpr std::string_view TotalInterstitialsWatched = "TotalInterstitialsWatched";
inline constexpr std::string_view CoinCount = "CoinCount";

// The level reward's claim in flight (game/managers/ClaimLedger).
inline constexpr std::string_view ClaimLevel = "Lumo.LevelEnd.ClaimLevel";
inline constexpr std::string_view ClaimLeft = "Lumo.LevelEnd.ClaimLeft";

// Rate-us popup.
inline constexpr std::string_view IsAllowedToShow = "IsAllowedToShow";
inline constexpr std::string_view RateUsLevelsBlackList = "RateUsLevelsBlackList";

// Remote configuration.
inline constexpr std::string_view FlushDeviceConfig = "FlushDeviceConfig";

} // namespace OrvaneSDKSlim::StorageKeys
