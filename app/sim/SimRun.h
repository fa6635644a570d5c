#pragma once
// A whole headless run as `lumo sim` makes it: the options of its command line, the run (boot the
// persistent scene, play the script, run the frames) and the summary it ends with. Trace lines go
// to the sink as they happen.

#include "app/harness/SimTracer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Lumo::App::Sim
{

struct SimOptions
{
    static constexpr std::int64_t DefaultFrames = 600;

    std::filesystem::path AssetsFolder = "assets";
    std::optional<std::int64_t> Frames;
    std::optional<double> Seconds; // simulated (real) seconds, turned into frames
    float FrameTime = 1.0f / 60.0f;
    std::optional<std::int32_t> Level;
    std::optional<std::filesystem::path> LevelFile;
    std::uint32_t Seed = 1;
    std::optional<std::filesystem::path> Script;
    bool Trace = false;
    bool Json = false; // the trace (and the summary) as JSON lines
    // Where the preferences store lives; a fresh temporary folder, removed afterwards, when empty.
    std::optional<std::filesystem::path> DataFolder;
    // A bot that plays through the pointer input (empty: none).
    std::string Bot;
    // Play these levels one after the other with the bot instead of one run of frames (with a
    // level file, the file as each of them).
    struct LevelRange
    {
        std::int32_t First = 1;
        std::int32_t Last = 1;
    };
    std::optional<LevelRange> Levels;
    // With --levels: each level from its own fresh boot instead of one session.
    bool FreshLevels = false;
    // A rewarded video counts as loaded (a development override of the ads configuration).
    bool DummyAds = false;
    // Mix the sound into this file through SDL's disk driver, the frames paced in real time.
    std::optional<std::filesystem::path> AudioFile;
    // With --levels: wins are claimed with the rewarded video and its multiplier arrow.
    bool ClaimVideo = false;

    // --frames, or --seconds in whole frames (rounded up), or the default.
    std::int64_t FrameCount() const;
    // --frames or --seconds in whole frames, when either was given.
    std::optional<std::int64_t> GivenFrameCount() const;
};

// The options, or the one-sentence problem with the command line.
std::variant<SimOptions, std::string> ParseSimArguments(std::span<const std::string_view> i_Arguments);

struct SimSummary
{
    std::int64_t Frames = 0;
    double SimulatedSeconds = 0.0;
    double GameSeconds = 0.0;
    std::uint64_t PhysicsSteps = 0;
    std::int32_t Level = 0;
    std::string GameState;
    std::string ExtraGameState;
    double MicrosecondsPerFrame = 0.0;
};

struct SimRunResult
{
    bool Succeeded = false;
    std::string Problem; // one sentence, when the run failed
    SimSummary Summary;
};

SimRunResult RunSim(const SimOptions& i_Options, const SimTracer::Sink& i_Trace);

std::string FormatSummaryText(const SimSummary& i_Summary);
std::string FormatSummaryJson(const SimSummary& i_Summary);

} // namespace Lumo::App::Sim
