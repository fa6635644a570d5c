#pragma once
// `lumo bench --render WxH`: the bench run with every played frame also drawn by the game's
// renderer into an off-screen window of that size (the screen takes the size for the run).

#include "app/bench/BenchRun.h"

namespace Lumo::App::Sim
{

// Fails with one sentence when no off-screen window can be opened here. Without a render size in
// the options it is the plain run.
BenchRunResult RunRenderedBench(const BenchOptions& i_Options);

} // namespace Lumo::App::Sim
