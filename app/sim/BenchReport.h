#pragma once
// What `lumo bench` found: the cost of a played frame by phase, the peak resident memory and the
// cost of rebuilding the level, with the run that measured them; as a small aligned table or as
// one JSON object.

#include "app/sim/BenchPhases.h"
#include "app/sim/BenchStatistics.h"

#include <array>
#include <cstdint>
#include <string>

namespace Lumo::App::Sim
{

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
    double PeakResidentMegabytes = 0.0;
    std::int32_t Rebuilds = 0;
    Spread RebuildMilliseconds;     // the frames from the teardown to the new level's first frame
    std::int32_t RebuildFrames = 0; // the most frames one rebuild spanned
};

std::string FormatBenchText(const BenchReport& i_Report);
// One object on one line.
std::string FormatBenchJson(const BenchReport& i_Report);

} // namespace Lumo::App::Sim
