#pragma once
// Plays a range of levels one after the other with a bot, each from a fresh boot of the game (a
// fresh preferences store unless a data folder is given, the same seed), and reports how each went. The level
// starts the way the start screen starts it; from then on only the bot's pointer input plays.

#include <cstdint>
#include <filesystem>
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
    // Boot every level over the preferences store in this folder (the player's settings in it
    // apply) instead of a fresh temporary one.
    std::optional<std::filesystem::path> DataFolder;
    std::uint32_t Seed = 1;
    float FrameTime = 1.0f / 60.0f;
    // A level still open after this much game time ends as a timeout.
    double TimeoutGameSeconds = 60.0;
};

struct SimLevelResult
{
    std::int32_t Level = 0;
    std::string Result; // won, lost or timeout
    double GameSeconds = 0.0;
    double RealMilliseconds = 0.0;
    std::int32_t Shots = 0;  // bullets the player fired
    std::int32_t Hits = 0;   // hits of the player's bullets on characters and targets
    std::int32_t Kills = 0;  // characters the player killed
    std::int32_t Deaths = 0; // deaths of the player
    std::int32_t ContinuesUsed = 0;
    // Coins collected while the level was open: gems picked up and the gems coin boxes paid.
    std::int32_t Coins = 0;
};

struct SimLevelRunResult
{
    bool Succeeded = false;
    std::string Problem; // one sentence, when a level could not be played
    std::vector<SimLevelResult> Levels;
};

SimLevelRunResult RunLevels(const SimLevelRunSetup& i_Setup);

// One JSON object on one line; the game figures are the same for the same seed and bot on any run.
std::string FormatLevelResultJson(const SimLevelResult& i_Result);
std::string FormatLevelResultText(const SimLevelResult& i_Result);

} // namespace Lumo::App::Sim
