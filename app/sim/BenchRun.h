#pragma once
// `lumo bench`: boots the game headless on one level, lets a bot play it with the frame loop's
// profile switched on, and measures the played frames only: when the level ends before enough
// frames were played, the game manager rebuilds it and play goes on. Then it times a few more
// rebuilds (the game's own restart: tear the level down, build it again) and reads the peak
// resident memory.

#include "app/sim/BenchOptions.h"
#include "app/sim/BenchReport.h"

#include <string>

namespace Lumo::App::Sim
{

struct BenchRunResult
{
    bool Succeeded = false;
    std::string Problem; // one sentence, when the level could not be played
    BenchReport Report;
};

BenchRunResult RunBench(const BenchOptions& i_Options);

} // namespace Lumo::App::Sim
