#pragma once
// Plays a range of levels one after the other with a bot and reports how each went, as each ends.
// By default one session plays them all, as a player would: stored progress, counters and
// cool-downs carry over. A won level is claimed on the level-complete screen (the video claim with
// ClaimVideo), which counts it and moves the game on; a level that is lost is restarted from the
// level-failed screen (declining a revive on offer) and one that runs out of time is reset, but
// neither is retried: the run moves the current level on first, so the range always ends. With
// FreshLevels each level gets its own boot (a fresh store, the same seed). A level starts the way
// the start screen starts it; from then on only the bot's pointer input plays.

#include "app/harness/SimTracer.h"
#include "framework/ads/local/LocalAdNetworkSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::App::Sim
{

struct SimLevelRunSetup
{
    std::filesystem::path AssetsFolder = "assets";
    std::int32_t FirstLevel = 1;
    std::int32_t LastLevel = 1;
    // Play this level template (from outside the assets folder too) as every level of the range.
    std::optional<std::filesystem::path> LevelFile;
    std::string Bot = "aim";
    std::uint32_t Seed = 1;
    float FrameTime = 1.0f / 60.0f;
    // A level still open after this much game time ends as a timeout.
    double TimeoutGameSeconds = 60.0;
    // In place of the game-time timeout: a level still open after this many frames ends as a timeout.
    std::optional<std::int64_t> FrameLimit;
    // Each level from its own fresh boot instead of one session.
    bool FreshLevels = false;
    // The session's preferences store (one session only); a fresh temporary folder when empty.
    std::optional<std::filesystem::path> DataFolder;
    bool DummyAds = false;
    // The remote configuration document each session fetches at its start (an address or a file).
    std::string RemoteConfig;
    OrvaneSDKSlim::LocalAdNetworkChanges AdNetwork;
    // The bot accepts every rewarded video offered and watches ads to the end.
    bool WatchAds = false;
    // Mix the session's sound into this file, the frames paced in real time (one session only).
    std::optional<std::filesystem::path> AudioFile;
    // Claim wins with the rewarded video and its multiplier arrow (needs a loaded video: DummyAds).
    bool ClaimVideo = false;
    SimTracer::Sink Trace; // may be empty
};

struct SimLevelResult
{
    std::int32_t Level = 0;
    std::string Result; // won, lost or timeout
    double GameSeconds = 0.0;
    // The player's own time the level took: its frames at the run's frame rate, so slow motion
    // counts in full (a person waits through it).
    double PlayerSeconds = 0.0;
    double RealMilliseconds = 0.0;
    std::int32_t Shots = 0;  // bullets the player fired
    std::int32_t Hits = 0;   // hits of the player's bullets on characters and targets
    std::int32_t Kills = 0;  // characters the player killed
    std::int32_t Deaths = 0; // deaths of the player
    std::int32_t ContinuesUsed = 0;
    // Coins collected while the level was open: gems picked up and the gems coin boxes paid.
    std::int32_t Coins = 0;
    // Coins that landed in the wallet while the level was open (icons still flying at its end are not).
    std::int32_t CoinsCredited = 0;
    // Coins the bot's free slot-machine pull paid before the level started (outside the two above).
    std::int32_t SlotCoins = 0;
    // The reward claimed on the level-complete screen (0 for a level not won).
    std::int32_t Claimed = 0;
};

struct SimLevelRunResult
{
    bool Succeeded = false;
    std::string Problem; // one sentence, when a level could not be played
    std::vector<SimLevelResult> Levels;
};

// i_LevelEnded (may be empty) hears each level's result as soon as the level has ended.
SimLevelRunResult RunLevels(const SimLevelRunSetup& i_Setup,
                            const std::function<void(const SimLevelResult&)>& i_LevelEnded = {});

// One JSON object on one line; the game figures are the same for the same seed and bot on any run.
std::string FormatLevelResultJson(const SimLevelResult& i_Result);
std::string FormatLevelResultText(const SimLevelResult& i_Result);

} // namespace Lumo::App::Sim
