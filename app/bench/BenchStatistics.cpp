#include "app/bench/BenchStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Lumo::App::Sim
{

namespace
{
// The smallest sample that at least the fraction of all samples do not exceed.
double NearestRank(const std::vector<double>& i_Sorted, const double i_Fraction)
{
    const auto rank = static_cast<std::size_t>(std::ceil(i_Fraction * static_cast<double>(i_Sorted.size())));
    return i_Sorted[std::clamp<std::size_t>(rank, 1, i_Sorted.size()) - 1];
}
} // namespace

Spread SpreadOf(const std::span<const double> i_Samples)
{
    if (i_Samples.empty())
        return {};
    std::vector<double> sorted(i_Samples.begin(), i_Samples.end());
    std::sort(sorted.begin(), sorted.end());
    return {NearestRank(sorted, 0.5), NearestRank(sorted, 0.99), sorted.back()};
}

} // namespace Lumo::App::Sim
