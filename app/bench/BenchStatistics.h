#pragma once
// The summary `lumo bench` gives of a set of timings: median, 99th percentile and maximum. The
// percentiles are nearest-rank ones, so every figure reported is a time that was measured.

#include <span>

namespace Lumo::App::Sim
{

struct Spread
{
    double Median = 0.0;
    double P99 = 0.0;
    double Max = 0.0;
};

// All zero for no samples.
Spread SpreadOf(std::span<const double> i_Samples);

} // namespace Lumo::App::Sim
