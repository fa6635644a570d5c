#pragma once
// What `lumo bench` found: the cost of a played frame by phase, the cost of drawing it when asked,
// the peak resident memory and the cost of rebuilding the level, with the run that measured them;
// as a small aligned table or as one JSON object.

#include "app/bench/BenchPhases.h"
#include "app/bench/BenchStatistics.h"
#include "app/bench/ProcessMemory.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>

namespace Lumo::App::Sim
{

// The played frames drawn off-screen, each timed from the call until the picture is complete.
struct BenchDrawReport
{
    glm::ivec2 Size{0};
    Spread Microseconds;
    // The processor time of every thread of the process while drawing (a software rasteriser's
    // threads too): what the drawing would cost a machine with fewer cores free.
    Spread CpuMicroseconds;
    Spread DrawCalls;
    Spread Triangles;
    Spread ShadowCasters;
};

struct BenchReport
{
    std::string Level; // "level N" or the level file's path
    std::string Bot;
    std::uint32_t Seed = 0;
    std::int64_t Frames = 0;                      // played frames measured
    std::int32_t Restarts = 0;                    // times the level ended and was built again within them
    std::uint64_t PhysicsSteps = 0;               // within the played frames
    std::array<Spread, BenchPhaseCount> Phases{}; // microseconds per frame
    // The processor time the frames took on their thread: beside the wall-clock frame, it tells a
    // slow frame from one the machine took the processor away from.
    Spread FrameCpuMicroseconds;
    std::optional<BenchDrawReport> Drawing;
    double PeakResidentMegabytes = 0.0;
    // At the end of play, the session still up (nothing where the kernel does not tell).
    std::optional<ProcessMemory> Memory;
    std::int32_t Rebuilds = 0;
    Spread RebuildMilliseconds;     // the frames from the teardown to the new level's first frame
    std::int32_t RebuildFrames = 0; // the most frames one rebuild spanned
};

std::string FormatBenchText(const BenchReport& i_Report);

// One level's rebuilds in `lumo bench --levels`.
struct LevelRebuilds
{
    std::int32_t Level = 0;
    Spread Milliseconds;
    std::int32_t Count = 0;
};
std::string FormatRebuildRow(const LevelRebuilds& i_Level);
// The closing line over every level measured: the spread of their medians and the worst maximum.
std::string FormatRebuildSummary(std::span<const LevelRebuilds> i_Levels);
// One object on one line.
std::string FormatBenchJson(const BenchReport& i_Report);

} // namespace Lumo::App::Sim
